#include "render/GarageFrame.h"

#include "core/CarModels.h"
#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "core/WorldModels.h"
#include "render/CarDrawing.h"
#include "render/CarPlacement.h"
#include "render/RaceFrame.h"
#include "render/RaceScene.h"
#include "render/ReflectionCube.h"
#include "render/RenderTargets.h"
#include "render/ShadowMap.h"
#include "render/Shaders.h"
#include "render/SkyDome.h"
#include "render/View.h"
#include "simulation/Handover.h"

namespace {

constexpr int32_t k_GarageNormalMapTexture = 14;
constexpr float k_GarageFadeStart = 400.0f, k_GarageFadeEnd = 420.0f;

enum GarageModel : int32_t { k_GarageHall = 0, k_GarageTurntable = 1, k_GarageGround = 2, k_GarageGlass = 3 };

const MeshModel* Garage(GarageModel which) {
  const MeshModel* model = g_GarageModels[which];
  return model && model->numGroups > 0 ? model : nullptr;
}

Vector3 ToVector3(const neV3& v) { return {v.x, v.y, v.z}; }

// The camera's view on the identity: what "in the view" below pushes.
Matrix4 LookAt(const GarageView& view) {
  Matrix4 m;
  m.SetLookAt(ToVector3(view.eye), ToVector3(view.target), ToVector3(view.up));
  return m;
}

void PushView(const Matrix4& view) {
  glPushMatrix();
  glMultMatrixf(view.m);
}

void UseWorldProgram(ShaderProgramId id) {
  const ShaderProgram* program = ShaderProgramRecord(id);
  glUseProgramObjectARB(program->program);
  SetShaderUniforms(id);
  glUniform1fARB(program->t0, k_GarageFadeStart);
  glUniform1fARB(program->t1, k_GarageFadeEnd);
}

// The garage sun's shadow map, seen from the garage sun camera.
void RenderShadows() {
  float planes[6][4];
  SetupViewAndFrustum(k_CameraGarageSun, 0, planes);
  RenderGarageShadowMap();
}

// The car on its stand, the turntable under it with the body's light, the
// garage's see-through layer, then the hall, the ground and the sky behind.
void DrawOpaqueGarage(const Matrix4& view, const PlacedCar* car) {
  glUseProgramObjectARB(g_LightProgram.program);
  ResetLightPosition();
  glUniform1fARB(g_LightProgram.lightNow, 0.0f);
  glUniform1fARB(g_LightProgram.glassNow, 0.0f);
  glUniform1fARB(g_LightProgram.glassAlpha, 0.0f);
  BindCarUnits(k_GarageNormalMapTexture);
  PushView(view);
  if (car) DrawCarWheels(*car, 0, g_BrakeDiskModel);
  if (const MeshModel* turntable = Garage(k_GarageTurntable)) {
    UseModelSpaceLight(car ? car->body : Matrix4());
    SetShaderUniforms(ShaderProgramId::Light);
    turntable->DrawBumpMapped(k_MaterialOwnTexture);
  }
  if (car) DrawCarBody(*car, 0, {0.0f, 0.0f, 0.0f}, false);
  glPopMatrix();
  ResetTextureUnits();

  BindShadowLookup(1, 2);
  glDisable(GL_CULL_FACE);
  UseWorldSpaceLight();
  PushView(view);
  if (const MeshModel* glass = Garage(k_GarageGlass)) {
    UseWorldProgram(ShaderProgramId::Trees);
    glass->DrawTextured();
  }
  glUseProgramObjectARB(0);
  glEnable(GL_CULL_FACE);
  UseWorldProgram(ShaderProgramId::Map);
  for (GarageModel which : {k_GarageHall, k_GarageGround})
    if (const MeshModel* model = Garage(which)) model->DrawTextured();
  ResetTextureUnits();
  DrawSkyDome(1.0f);
  glPopMatrix();
}

void DrawGarageGlass(const Matrix4& view, const PlacedCar& car) {
  glUseProgramObjectARB(g_LightProgram.program);
  BindCarUnits(k_GarageNormalMapTexture);
  PushView(view);
  DrawCarGlassParts(car, 0);
  glPopMatrix();
  ResetTextureUnits();
}

}  // namespace

void DrawGarageFrame(const GarageCameraFrame& frame) {
  const Resolution& screen = g_ScreenMode;
  const bool antiAlias = g_AntiAliasSamples > 0 && g_MsaaFbo != 0;

  UpdateGarageCamera(frame);
  const GarageView camera = GarageCameraView();
  g_RenderCamEye = camera.eye;
  g_RenderCamDir = camera.target;
  const Matrix4 view = LookAt(camera);
  // A renderer that did not start has nothing to draw the scene with.
  if (g_SceneFbo == 0 || g_LightProgram.program == 0) return;

  UpdateCarReflectionCubeMap(false);
  // The shadow lookup's texture matrix needs the inverse view with shadows
  // off as well.
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(view.m);
  StoreInverseViewMatrix();
  glLoadIdentity();
  if (ShadowsOn()) RenderShadows();
  MarkFrameStep("reflections_shadow_map");

  PlacedCar placed;
  const bool carShown =
      PlaceCar(GarageCarPose(g_LoadedCarConfig[0].carModel), CarPlacementMode::Colour, placed);

  glEnable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
  // The opaque image goes straight into the final image: laid there
  // unblended, as the race's composite would, it would only be copied.
  BindScenePassTarget(antiAlias, g_FinalSceneTex);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  g_FarPlane = g_SkyFarPlane;
  SetViewportAndProjection(screen.width, screen.height);
  DrawOpaqueGarage(view, carShown ? &placed : nullptr);
  if (antiAlias) ResolveScenePass(g_FinalSceneTex, screen.width, screen.height);
  MarkFrameStep("opaque");

  BindScenePassTarget(antiAlias, g_AlphaSceneTex);
  glClear(GL_COLOR_BUFFER_BIT);
  if (carShown) DrawGarageGlass(view, placed);
  if (antiAlias) ResolveScenePass(g_AlphaSceneTex, screen.width, screen.height);
  MarkFrameStep("glass");

  AttachSceneTexture(g_FinalSceneTex);
  CompositeSceneImages(static_cast<float>(screen.width), static_cast<float>(screen.height), false);
  MarkFrameStep("composite");

  BrightPassAndGlow(g_FinalSceneTex);
  MarkFrameStep("post");

  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  SetViewportAndProjection(screen.width, screen.height);
  glClear(GL_COLOR_BUFFER_BIT);
}
