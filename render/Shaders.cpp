/*
 * Builds the eight shader programs from their source files and gives their uniforms starting
 * values. BuildShaderPrograms walks k_ShaderSources; for each entry BuildProgram compiles and
 * links the pair, then looks up the uniform locations listed for that program and stores them in
 * its global record. TableOf ties an id to its record and its name list, and the other functions
 * reach both through it or name the record directly. The functions that set uniforms write to
 * whichever program is in use, so the matching program has to be bound before they are called.
 */
#include "render/Shaders.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MeshModel.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"
#include "render/ShaderSource.h"
#include "render/View.h"

// BuildProgram resets and refills these records in place, so a pointer from ShaderProgramRecord
// still points at the right record after a rebuild.
ShaderProgram g_LightProgram;
ShaderProgram g_BlurProgram;
ShaderProgram g_HdrProgram;
ShaderProgram g_RadialBlurProgram;
ShaderProgram g_TreesProgram;
ShaderProgram g_MapProgram;
ShaderProgram g_RoadBumpProgram;
ShaderProgram g_ReflMapProgram;

// The programs are built in this order, and the first failure leaves the ones after it unbuilt.
const std::array<ShaderSourceFiles, 8> k_ShaderSources = {{
    {ShaderProgramId::Light, "LightVS.glsl", "LightPS.glsl"},
    {ShaderProgramId::Blur, "BlurVS.glsl", "BlurPS.glsl"},
    {ShaderProgramId::Hdr, "HDRVS.glsl", "HDRPS.glsl"},
    {ShaderProgramId::RadialBlur, "RadialBlurVS.glsl", "RadialBlurPS.glsl"},
    {ShaderProgramId::Trees, "TreesVS.glsl", "TreesPS.glsl"},
    {ShaderProgramId::Map, "MapVS.glsl", "MapPS.glsl"},
    {ShaderProgramId::RoadBump, "RoadBumpVS.glsl", "RoadBumpPS.glsl"},
    {ShaderProgramId::ReflMap, "ReflMapVS.glsl", "ReflMapPS.glsl"},
}};

namespace {

using P = ShaderProgram;

// Each entry pairs the name in the GLSL text with the record field that receives its location. The
// spelling has to match exactly, including case: "RefInt" fills refInt. A name the linked program
// does not use gets location -1, and GL silently ignores writes to that location.
constexpr ShaderUniformName k_LightUniforms[] = {{"lightPos", &P::lightPos},
                                                 {"matAmbient", &P::matAmbient},
                                                 {"matDiffuse", &P::matDiffuse},
                                                 {"matSpecular", &P::matSpecular},
                                                 {"emissive", &P::emissive},
                                                 {"shininess", &P::shininess},
                                                 {"cameraPos", &P::cameraPos},
                                                 {"decal", &P::decal},
                                                 {"decal2", &P::decal2},
                                                 {"decal3", &P::decal3},
                                                 {"decal4", &P::decal4},
                                                 {"decal5", &P::decal5},
                                                 {"RefInt", &P::refInt},
                                                 {"GlassNow", &P::glassNow},
                                                 {"GlassAlpha", &P::glassAlpha},
                                                 {"LightNow", &P::lightNow},
                                                 {"DistortShadowTexel", &P::distortShadowTexel}};
constexpr ShaderUniformName k_BlurUniforms[] = {
    {"texOffset", &P::texOffset}, {"intensity", &P::intensity}, {"decal", &P::decal}};
constexpr ShaderUniformName k_HdrUniforms[] = {
    {"exposure", &P::exposure}, {"gamma", &P::gamma}, {"decal", &P::decal}, {"decal2", &P::decal2}};
constexpr ShaderUniformName k_RadialBlurUniforms[] = {
    {"decal", &P::decal}, {"TexSize", &P::texSize}, {"Speed", &P::speed}};
// LightNow and matSpecular are not listed here, so for Trees those two fields keep the default of
// ShaderProgram, although the case shared with Map in SetShaderUniforms writes through them as
// well.
constexpr ShaderUniformName k_TreesUniforms[] = {{"lightPos", &P::lightPos},
                                                 {"cameraPos", &P::cameraPos},
                                                 {"T0", &P::t0},
                                                 {"T1", &P::t1},
                                                 {"matAmbient", &P::matAmbient},
                                                 {"matDiffuse", &P::matDiffuse},
                                                 {"emissive", &P::emissive},
                                                 {"shininess", &P::shininess},
                                                 {"decal", &P::decal},
                                                 {"decal2", &P::decal2},
                                                 {"decal3", &P::decal3},
                                                 {"DistortShadowTexel", &P::distortShadowTexel}};
constexpr ShaderUniformName k_MapUniforms[] = {{"LightNow", &P::lightNow},
                                               {"lightPos", &P::lightPos},
                                               {"T0", &P::t0},
                                               {"T1", &P::t1},
                                               {"matAmbient", &P::matAmbient},
                                               {"matDiffuse", &P::matDiffuse},
                                               {"matSpecular", &P::matSpecular},
                                               {"emissive", &P::emissive},
                                               {"shininess", &P::shininess},
                                               {"cameraPos", &P::cameraPos},
                                               {"decal", &P::decal},
                                               {"decal2", &P::decal2},
                                               {"decal3", &P::decal3},
                                               {"DistortShadowTexel", &P::distortShadowTexel}};
constexpr ShaderUniformName k_RoadBumpUniforms[] = {
    {"lightPos", &P::lightPos},     {"matAmbient", &P::matAmbient},
    {"matDiffuse", &P::matDiffuse}, {"matSpecular", &P::matSpecular},
    {"emissive", &P::emissive},     {"shininess", &P::shininess},
    {"cameraPos", &P::cameraPos},   {"decal", &P::decal},
    {"normalMap", &P::normalMap}};
constexpr ShaderUniformName k_ReflMapUniforms[] = {
    {"LightNow", &P::lightNow}, {"lightPos", &P::lightPos}, {"decal", &P::decal}};

// Longer logs are cut to fit this buffer.
constexpr int k_InfoLogBytes = 4096;

// A program's record and its uniform names.
struct ProgramTable {
  ShaderProgram* record;
  // A view of one of the constant arrays above, which exist for the whole run, so the span can be
  // handed out freely.
  std::span<const ShaderUniformName> uniforms;
};

// A new program needs a case here as well as an entry in k_ShaderSources. Leaving out a default
// lets the compiler warn about an enumerator without a case.
ProgramTable TableOf(ShaderProgramId id) {
  switch (id) {
    case ShaderProgramId::Light: return {&g_LightProgram, k_LightUniforms};
    case ShaderProgramId::Blur: return {&g_BlurProgram, k_BlurUniforms};
    case ShaderProgramId::Hdr: return {&g_HdrProgram, k_HdrUniforms};
    case ShaderProgramId::RadialBlur: return {&g_RadialBlurProgram, k_RadialBlurUniforms};
    case ShaderProgramId::Trees: return {&g_TreesProgram, k_TreesUniforms};
    case ShaderProgramId::Map: return {&g_MapProgram, k_MapUniforms};
    case ShaderProgramId::RoadBump: return {&g_RoadBumpProgram, k_RoadBumpUniforms};
    case ShaderProgramId::ReflMap: return {&g_ReflMapProgram, k_ReflMapUniforms};
  }
  // Reached only by a value that is no enumerator. ShaderProgramRecord then returns null, while
  // BuildProgram dereferences the record untested and so relies on a valid id.
  return {nullptr, {}};
}

std::string InfoLog(GLhandleARB object) {
  std::vector<char> log(k_InfoLogBytes, '\0');
  GLsizei length = 0;
  glGetInfoLogARB(object, k_InfoLogBytes - 1, &length, log.data());
  // A negative length would turn into a huge size_t, so it is raised to 0 before the cast.
  return std::string(log.data(), static_cast<size_t>(std::max<GLsizei>(length, 0)));
}

bool ObjectStatus(GLhandleARB object, GLenum status) {
  // Starting from 0 makes a query that writes nothing count as a failure.
  GLint value = 0;
  glGetObjectParameterivARB(object, status, &value);
  return value != 0;
}

// Creates, compiles and attaches one shader; false when its file or an
// include of it is missing.
bool AttachShader(GLhandleARB program, GLenum type, const std::string& path, GLhandleARB& shader) {
  // The text is loaded before a shader object is made, so a missing file leaves shader as the
  // caller set it.
  const std::optional<std::string> text = LoadShaderSource(path);
  if (!text) return false;
  shader = glCreateShaderObjectARB(type);
  const GLcharARB* source = text->c_str();
  // The null length array tells GL that the text is zero-terminated. GL copies the text during
  // this call, so it may go out of scope afterwards.
  glShaderSourceARB(shader, 1, &source, nullptr);
  // The compile result is not tested here: a shader that failed makes the link fail, and
  // LinkFailureText then asks each shader for its status.
  glCompileShaderARB(shader);
  glAttachObjectARB(program, shader);
  return true;
}

// The driver's reasons for a program that did not link: the log of each
// shader that failed to compile, then the link log.
std::string LinkFailureText(const ShaderProgram& record, const ShaderSourceFiles& files) {
  std::string text;
  const std::pair<GLhandleARB, const char*> shaders[] = {
      {record.vertexShader, files.vertexFile}, {record.fragmentShader, files.fragmentFile}};
  for (const auto& [shader, file] : shaders)
    if (!ObjectStatus(shader, GL_OBJECT_COMPILE_STATUS_ARB))
      text += std::string(file) + ":\n" + InfoLog(shader) + "\n";
  return text + InfoLog(record.program);
}

bool BuildProgram(const ShaderSourceFiles& files, const std::string& folder) {
  const ProgramTable table = TableOf(files.id);
  ShaderProgram& record = *table.record;
  // Clears handles and locations of an earlier build, so that a failure below cannot leave old
  // locations beside a new program.
  record = ShaderProgram{};
  record.program = glCreateProgramObjectARB();
  // The fragment shader is not attempted when the vertex shader's file is missing. That case
  // returns false without a message, unlike a failed link.
  if (!AttachShader(record.program, GL_VERTEX_SHADER_ARB, folder + files.vertexFile,
                    record.vertexShader) ||
      !AttachShader(record.program, GL_FRAGMENT_SHADER_ARB, folder + files.fragmentFile,
                    record.fragmentShader))
    return false;
  glLinkProgramARB(record.program);
  if (!ObjectStatus(record.program, GL_OBJECT_LINK_STATUS_ARB)) {
    PlatformMessageBox(LinkFailureText(record, files), k_ShaderLinkErrorCaption,
                       PlatformIcon::Information);
    return false;
  }
  // Locations are fixed by linking, so they are looked up only after it has succeeded. The pointer
  // to member in each table entry picks the field to fill.
  for (const ShaderUniformName& uniform : table.uniforms)
    record.*uniform.location = glGetUniformLocationARB(record.program, uniform.name);
  return true;
}

void SetObjectEye(const ShaderProgram& p) {
  glUniform3fARB(p.cameraPos, g_ObjectEyePos.x, g_ObjectEyePos.y, g_ObjectEyePos.z);
}

void SetObjectLight(const ShaderProgram& p) {
  // The fourth component is 1, as for a point rather than a direction in homogeneous coordinates.
  glUniform4fARB(p.lightPos, g_ObjectLightPos.x, g_ObjectLightPos.y, g_ObjectLightPos.z, 1.0f);
}

// Light, Map and Trees all start from these same values; ambient and diffuse add up to 1.0.
void SetMaterial(const ShaderProgram& p) {
  glUniform1fARB(p.matAmbient, 0.45f);
  glUniform1fARB(p.matDiffuse, 0.55f);
  glUniform1fARB(p.matSpecular, 0.35f);
  glUniform1fARB(p.emissive, 0.0f);
  glUniform1fARB(p.shininess, 0.0f);
}

void SetEyeAndShadowJitter(const ShaderProgram& p) {
  SetObjectEye(p);
  const Resolution& screen = g_ScreenMode;
  // Uses the shadow map size as it stands now. InitRenderer clamps that setting before building
  // the programs, so the texel step fits the texture really made.
  const std::array<float, 4> jitter =
      DistortShadowTexel(screen.width, screen.height, g_ShadowMapSize);
  glUniform4fARB(p.distortShadowTexel, jitter[0], jitter[1], jitter[2], jitter[3]);
}

}  // namespace

ShaderProgram* ShaderProgramRecord(ShaderProgramId id) { return TableOf(id).record; }

std::span<const ShaderUniformName> ShaderUniformNames(ShaderProgramId id) {
  return TableOf(id).uniforms;
}

bool BuildShaderPrograms(const std::string& folder) {
  const GlFeatures& gl = g_GlFeatures;
  // All four extensions are needed, and testing them first keeps the shader entry points from
  // being called on a driver without them. No message is shown here.
  if (!gl.shadingLanguage100 || !gl.shaderObjects || !gl.vertexShader || !gl.fragmentShader)
    return false;
  for (const ShaderSourceFiles& files : k_ShaderSources) {
    if (!BuildProgram(files, folder)) return false;
    // Samplers of different types must never share a unit, not even before
    // the first draw sets them.
    glUseProgramObjectARB(ShaderProgramRecord(files.id)->program);
    // GL keeps uniform values per program, so these outlast the unbinding below and hold until
    // they are written again or the program is relinked.
    SetShaderUniforms(files.id);
    glUseProgramObjectARB(0);
  }
  return true;
}

// The program of this id has to be in use. The light and eye positions are taken from the globals
// at the moment of the call, so they go stale when the object changes.
void SetShaderUniforms(ShaderProgramId id) {
  switch (id) {
    case ShaderProgramId::Light: {
      const ShaderProgram& p = g_LightProgram;
      // Units follow the order of the list: decal gets 0, decal2 gets 1, and so on up to decal5
      // with 4. The count advances even for a location of -1, so an unused sampler does not shift
      // the units of the others.
      for (int unit = 0; GLint location : {p.decal, p.decal2, p.decal3, p.decal4, p.decal5})
        glUniform1iARB(location, unit++);
      SetMaterial(p);
      glUniform1fARB(p.refInt, 1.0f);
      SetObjectLight(p);
      SetEyeAndShadowJitter(p);
      break;
    }
    case ShaderProgramId::Map:
    case ShaderProgramId::Trees: {
      // Both programs use the same field names for these inputs, so one body serves either record.
      const ShaderProgram& p = *ShaderProgramRecord(id);
      for (int unit = 0; GLint location : {p.decal, p.decal2, p.decal3})
        glUniform1iARB(location, unit++);
      glUniform1fARB(p.lightNow, 1.0f);
      SetMaterial(p);
      SetObjectLight(p);
      SetEyeAndShadowJitter(p);
      break;
    }
    case ShaderProgramId::ReflMap:
      glUniform1iARB(g_ReflMapProgram.decal, 0);
      glUniform1fARB(g_ReflMapProgram.lightNow, 1.0f);
      SetObjectLight(g_ReflMapProgram);
      break;
    // The remaining programs get nothing here; their uniforms keep the zeros that linking gives
    // them until a pass writes them.
    default: break;
  }
}

// The cheaper update when only the object changes: samplers, material and shadow jitter keep their
// values. The program p describes has to be in use.
void SetObjectLightAndEye(const ShaderProgram& p) {
  SetObjectLight(p);
  SetObjectEye(p);
}

LampUniforms LightProgramLampUniforms() {
  // These are uniform locations rather than values, so they mean something only after the Light
  // program has been built.
  return {g_LightProgram.refInt, g_LightProgram.glassAlpha, g_LightProgram.lightNow};
}

// The first two numbers say how often the random-vector tile fits across the screen, the last two
// the width of one shadow map texel in 0..1 coordinates. A 1280 x 720 screen with a 2048 shadow
// map gives 1280 / 64 = 20, 720 / 64 = 11.25 and twice 1 / 2048, about 0.00049.
std::array<float, 4> DistortShadowTexel(int screenWidth, int screenHeight, int shadowMapSize) {
  const float tile = static_cast<float>(k_RandomVectorTexSize);
  // A size of 0 or less gives a step of 0 instead of a division by zero.
  const float texel = shadowMapSize > 0 ? 1.0f / static_cast<float>(shadowMapSize) : 0.0f;
  return {static_cast<float>(screenWidth) / tile, static_cast<float>(screenHeight) / tile, texel,
          texel};
}
