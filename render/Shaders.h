// The renderer's eight GLSL programs (ARB shader objects), each kept with the
// locations of its uniforms, and the standard values loaded before a model is
// drawn. The sources are data files in base/shaders/.
//
// Main thread only, main context current. The records are written once by
// BuildShaderPrograms; the passes read them and set their per-draw uniforms
// through the locations.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/Gl.h"

// The number by which the renderer names a program; 1 names none.
enum class ShaderProgramId : int32_t {
  Light = 0,       // cars, trackside objects, garage models
  Blur = 2,        // glow blur of the post passes
  Hdr = 3,         // bright pass of the post passes
  RadialBlur = 4,  // speed blur
  Trees = 5,       // alpha-tested world layers, brake-disc glow
  Map = 6,         // world layers with the projected shadow map
  RoadBump = 7,    // built, never bound
  ReflMap = 8,     // world layers inside the reflection cube map
};

// One program: its objects, then one location per uniform name. A program
// holds only the names of its own list (ShaderUniformNames); every other
// location stays -1, and setting -1 is a no-op in GL.
struct ShaderProgram {
  GLhandleARB program = 0;
  GLhandleARB vertexShader = 0;
  GLhandleARB fragmentShader = 0;
  GLint lightPos = -1;   // vec4, object space
  GLint cameraPos = -1;  // vec3, object space
  GLint matAmbient = -1;
  GLint matDiffuse = -1;
  GLint matSpecular = -1;
  GLint emissive = -1;
  GLint shininess = -1;  // 0 picks the programs' fixed specular exponent
  GLint decal = -1;      // samplers, set to their texture unit
  GLint decal2 = -1;
  GLint decal3 = -1;
  GLint decal4 = -1;
  GLint decal5 = -1;
  GLint normalMap = -1;
  GLint refInt = -1;              // "RefInt"
  GLint glassNow = -1;            // "GlassNow"
  GLint glassAlpha = -1;          // "GlassAlpha"
  GLint lightNow = -1;            // "LightNow"
  GLint distortShadowTexel = -1;  // "DistortShadowTexel"
  GLint t0 = -1;                  // "T0", "T1": distance fade
  GLint t1 = -1;
  GLint texOffset = -1;
  GLint intensity = -1;
  GLint exposure = -1;
  GLint gamma = -1;
  GLint texSize = -1;  // "TexSize"
  GLint speed = -1;    // "Speed"
};

extern ShaderProgram g_LightProgram;
extern ShaderProgram g_BlurProgram;
extern ShaderProgram g_HdrProgram;
extern ShaderProgram g_RadialBlurProgram;
extern ShaderProgram g_TreesProgram;
extern ShaderProgram g_MapProgram;
extern ShaderProgram g_RoadBumpProgram;
extern ShaderProgram g_ReflMapProgram;

// The record of a program; null for a number that names none.
ShaderProgram* ShaderProgramRecord(ShaderProgramId id);

struct ShaderUniformName {
  const char* name;
  GLint ShaderProgram::*location;
};
// A program's uniform names in lookup order (empty for a number that names none).
std::span<const ShaderUniformName> ShaderUniformNames(ShaderProgramId id);

struct ShaderSourceFiles {
  ShaderProgramId id;
  const char* vertexFile;
  const char* fragmentFile;
};
// The eight programs in building order, with their source file names.
extern const std::array<ShaderSourceFiles, 8> k_ShaderSources;

constexpr const char* k_ShaderLinkErrorCaption = "Error linking shaders...";

// Builds the eight programs from folder (ending in a slash) in building order.
// False without a message when the driver has no GLSL or a source file is
// missing; false after a message box captioned k_ShaderLinkErrorCaption, with
// the compile logs and the link log, when a program does not link. The
// programs built before a failure remain.
bool BuildShaderPrograms(const std::string& folder = "base/shaders/");

// Loads the standard material, light and sampler values into the bound
// program: defined for Light, Trees, Map and ReflMap; the post programs get
// theirs from the post passes. lightPos and cameraPos come from
// g_ObjectLightPos and g_ObjectEyePos, computed by the caller for the model.
void SetShaderUniforms(ShaderProgramId id);
// Only lightPos and cameraPos of the bound program p, from g_ObjectLightPos and
// g_ObjectEyePos: for models drawn one after another under values that
// SetShaderUniforms loaded once.
void SetObjectLightAndEye(const ShaderProgram& p);

// The Light program's lamp settings, for MeshModel::DrawLampMeshes.
struct LampUniforms;
LampUniforms LightProgramLampUniforms();

// "DistortShadowTexel": the screen in tiles of the random-vector texture, then
// one shadow-map texel in texture coordinates.
std::array<float, 4> DistortShadowTexel(int screenWidth, int screenHeight, int shadowMapSize);
