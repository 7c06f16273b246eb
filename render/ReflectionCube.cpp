/*
 * Draws the surroundings of the player's car, or of the garage, into a few faces of a cube map per
 * call. UpdateCarReflectionCubeMap picks the faces through the shared cursor, sets the world-space
 * light, unbinds the cube map from unit 1 and then takes the faces in turn: attach, clear, sky,
 * world. The faces go through g_SceneFbo and one depth buffer, so the scene passes have to attach
 * their own images again afterwards. The sky goes first with a far plane of its own; in a race the
 * world then gets a much nearer one.
 */
#include "render/ReflectionCube.h"

#include <limits>

#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Settings.h"
#include "core/WorldModels.h"
#include "render/RaceCulling.h"
#include "render/RaceScene.h"
#include "render/RenderTargets.h"
#include "render/Shaders.h"
#include "render/SkyDome.h"
#include "render/View.h"
#include "simulation/Handover.h"

int32_t g_CubeFaceCursor = 0;
int32_t g_CubeFacesPerFrame = 1;

namespace {

// A cell is drawn while its distSq is below the limit, so infinity lets every finite distance
// through.
constexpr float k_NoLimit = std::numeric_limits<float>::infinity();
constexpr float k_FaceFov = 90.0f, k_FaceNear = 0.05f;
constexpr float k_SkyFar = 25000.0f;
// A face corner at this depth is 55 x sqrt(3), about 95, from the eye, so the layer fades from 400
// to 420 start beyond anything drawn here.
constexpr float k_RaceWorldFar = 55.0f;  // the culling's far plane for the faces
constexpr float k_RaceSkyBrightness = 0.55f, k_GarageSkyBrightness = 0.85f;
constexpr int32_t k_GarageHall = 0, k_GarageSpecial = 1, k_GarageGround = 2;

// The race harness times each face by these names.
constexpr const char* k_CubeFaceStepNames[] = {"cube_face_0", "cube_face_1", "cube_face_2",
                                               "cube_face_3", "cube_face_4", "cube_face_5"};
// The names are indexed by face number, so a missing one would be read past the end of the array.
static_assert(sizeof(k_CubeFaceStepNames) / sizeof(k_CubeFaceStepNames[0]) == k_CubeFaceCount);

// The opaque layers seen in a face, in drawing order: main_map, add_map with
// main_map's materials, main_road. The cells are the face's own culling, so
// no distance limit applies.
constexpr WorldLayer k_FaceOpaqueLayers[] = {
    {1, 1, ShaderProgramId::ReflMap, 400.0f, 420.0f, k_NoLimit, true},
    {3, 1, ShaderProgramId::ReflMap, 400.0f, 420.0f, k_NoLimit, true},
    {0, 0, ShaderProgramId::ReflMap, 400.0f, 420.0f, k_NoLimit, true},
};
// The cut-out layers: main_transparency, add_transparency with its materials.
constexpr WorldLayer k_FaceCutOutLayers[] = {
    {2, 2, ShaderProgramId::Trees, 400.0f, 420.0f, k_NoLimit, false},
    {4, 2, ShaderProgramId::Trees, 400.0f, 420.0f, k_NoLimit, false},
};

// Six square views of 90 degrees meet edge to edge and cover every direction. Leaves the modelview
// mode selected, because the callers load the view with glLoadMatrixf straight after.
void LoadFaceProjection(float farZ) {
  Matrix4 projection;
  projection.SetPerspective(k_FaceFov, 1.0f, k_FaceNear, farZ);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(projection.m);
  glMatrixMode(GL_MODELVIEW);
}

// The EXT framebuffer rules want all attachments of one size, hence a depth buffer of the face's
// own size. The stencil attachment is not touched here, so one of another size must be detached
// before.
void AttachFace(int32_t face) {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_SceneFbo);
  ++g_DrawStats.targetSwitches;
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, g_CubeFaceTargets[face],
                            g_ReflectionCubeMap, 0);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, g_CubeDepthRb);
  glViewport(0, 0, k_CubeFaceSize, k_CubeFaceSize);
}

// The sky in white light, leaving alpha to what the world draws.
void DrawFaceSky(const Matrix4& view, float brightness) {
  LoadFaceProjection(k_SkyFar);
  glLoadMatrixf(view.m);
  glColor4f(1, 1, 1, 1);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  DrawSkyDome(brightness);
  // Needed before the next face too: glClear obeys the colour mask and would leave that face's
  // alpha uncleared.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void DrawRaceFace(int32_t face) {
  const Matrix4 view = RaceCubeFaceView(face, g_RenderCarMatrix[0]);
  DrawFaceSky(view, k_RaceSkyBrightness);
  // Replaces the sky's far plane with the one the face's cells were culled for. The view is loaded
  // again so that the world does not depend on the matrix the sky dome leaves.
  LoadFaceProjection(k_RaceWorldFar);
  glLoadMatrixf(view.m);
  const CellList& cells = g_RenderCubeFaceCells[face];
  if (const ShaderProgram* program = ShaderProgramRecord(ShaderProgramId::ReflMap)) {
    glUseProgramObjectARB(program->program);
    SetShaderUniforms(ShaderProgramId::ReflMap);
    // Set after SetShaderUniforms, so that this zero is what the draw uses. Without a program
    // record the opaque layers are still drawn, unlike the garage models.
    glUniform1fARB(program->lightNow, 0.0f);
  }
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  for (const WorldLayer& layer : k_FaceOpaqueLayers) DrawWorldLayer(layer, cells, WorldLayerMode::Textured);
  glUseProgramObjectARB(0);
  // The cut-out layers are seen from both sides. They use the Lit mode, which binds and unbinds
  // each layer's program, so none has to be bound here.
  glDisable(GL_CULL_FACE);
  for (const WorldLayer& layer : k_FaceCutOutLayers) DrawWorldLayer(layer, cells, WorldLayerMode::Lit);
  glEnable(GL_CULL_FACE);
}

// The view only turns, so the eye stays at the garage's origin. No second projection is loaded:
// the models are drawn with the sky's far plane. A model or program that is absent is skipped.
void DrawGarageFace(int32_t face) {
  const Matrix4 view = CubeFaceTurn(face);
  DrawFaceSky(view, k_GarageSkyBrightness);
  glLoadMatrixf(view.m);
  if (const ShaderProgram* map = ShaderProgramRecord(ShaderProgramId::Map)) {
    glUseProgramObjectARB(map->program);
    SetShaderUniforms(ShaderProgramId::Map);
    for (int32_t m : {k_GarageHall, k_GarageGround})
      if (g_GarageModels[m]) g_GarageModels[m]->DrawTextured();
  }
  if (const ShaderProgram* light = ShaderProgramRecord(ShaderProgramId::Light)) {
    glUseProgramObjectARB(light->program);
    SetShaderUniforms(ShaderProgramId::Light);
    glUniform1fARB(light->refInt, 0.0f);
    if (g_GarageModels[k_GarageSpecial]) g_GarageModels[k_GarageSpecial]->DrawBumpMapped(k_MaterialOwnTexture);
  }
  glUseProgramObjectARB(0);
}

}  // namespace

int32_t CubeFacesOfCall(int32_t reflectionQuality, bool inRace, int32_t& cursor,
                        int32_t faces[k_CubeFaceCount]) {
  // Outside a race the quality is replaced by 0, the one-face step, whatever the setting says.
  return NextCubeFaces(inRace ? reflectionQuality : 0, cursor, faces);
}

Matrix4 RaceCubeFaceView(int32_t face, const Matrix4& car) {
  neM3 rotation;
  // Columns 0 to 2 of the body matrix are the car's axes and column 3 is its position. The view
  // comes from the culling's own function, so that it fits the culled cells.
  for (int c = 0; c < 3; ++c) rotation.M[c].Set(car.At(0, c), car.At(1, c), car.At(2, c));
  return CubeFaceCullingView(face, rotation, neV3(car.At(0, 3), car.At(1, 3), car.At(2, 3)));
}

void UpdateCarReflectionCubeMap(bool inRace) {
  int32_t faces[k_CubeFaceCount];
  // Done before the test for missing targets, so the cursor and the face count move on even when
  // nothing is drawn.
  g_CubeFacesPerFrame = CubeFacesOfCall(g_ReflectionQuality, inRace, g_CubeFaceCursor, faces);
  if (g_SceneFbo == 0 || g_ReflectionCubeMap == 0) return;
  // The world and garage are lit in world space; a car part's light and eye
  // may still be set from the last frame.
  ResetLightPosition();
  UseWorldSpaceLight();
  // The garage's Light program reads the reflections on unit 1, which must
  // not be the face being drawn.
  glActiveTexture(GL_TEXTURE1);
  // Remembered to be bound again after the loop, since the caller's binding on unit 1 may be in
  // use by later draws.
  GLint unitCube = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP_ARB, &unitCube);
  glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, 0);
  glActiveTexture(GL_TEXTURE0);
  glMatrixMode(GL_PROJECTION);
  // The faces overwrite the projection, so it is saved here and popped after the loop. The early
  // return lies above, which keeps the stack balanced.
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  for (int32_t i = 0; i < g_CubeFacesPerFrame; ++i) {
    AttachFace(faces[i]);
    LoadFaceProjection(k_SkyFar);
    // The depth buffer is shared by the faces, so the depth of the face before would hide parts of
    // this one.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (inRace)
      DrawRaceFace(faces[i]);
    else
      DrawGarageFace(faces[i]);
    MarkFrameStep(k_CubeFaceStepNames[faces[i]]);
  }
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, static_cast<GLuint>(unitCube));
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  ++g_DrawStats.targetSwitches;
  // AttachFace shrank the viewport to a face; later drawing to the window needs the whole screen
  // again.
  glViewport(0, 0, g_ScreenMode.width, g_ScreenMode.height);
}
