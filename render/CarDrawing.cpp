/*
 * Draws the race cars from poses built out of the frame's render copies. The colour passes test a
 * car's bounding sphere, let PlaceCar turn the pose into part matrices, then draw the parts with
 * the Light program; the depth pass places cars the same way and sends positions alone. The opaque
 * pass also collects glowing rims in a shared array and draws them once the cars are done. Blob
 * shadows bypass the placement and use the car matrix and wheel offsets directly. BeginLitPart
 * pushes a matrix that its caller must pop.
 */
#include "render/CarDrawing.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "core/CarModels.h"
#include "core/DrawStats.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Settings.h"
#include "core/UiTextures.h"
#include "core/Worker.h"
#include "render/CarEffects.h"
#include "render/CourseMarkers.h"
#include "render/LightFlares.h"
#include "render/RaceScene.h"
#include "render/RenderTargets.h"
#include "render/Shaders.h"
#include "render/TracksideDraw.h"
#include "render/View.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/RaceFinish.h"
#include "simulation/SimulationTick.h"

namespace {

constexpr int32_t k_DriverTexture = 10;
constexpr int32_t k_BlobShadowTexture = 44;
constexpr int32_t k_BrakeGlowTexture = 53;
constexpr int32_t k_PlaceholderTexture = 0;
constexpr float k_DefaultSpecular = 0.35f;
constexpr float k_BlobLift = 0.05f;
constexpr int32_t k_SmallShadowMapSize = 1024;

// The body parts the depth pass sends, in order.
constexpr CarPartRow k_DepthBodyParts[] = {CarPartRow::Body,   CarPartRow::Hood,   CarPartRow::BodyKit,
                                           CarPartRow::Spoiler, CarPartRow::Frame, CarPartRow::Optics,
                                           CarPartRow::OpticsGlass, CarPartRow::Glass};

const MeshModel* Part(CarPartRow row, int32_t slot) {
  const MeshModel* model = g_CarModels[static_cast<int>(row)][slot];
  return model && model->numGroups > 0 ? model : nullptr;
}

// Pushes the part's model matrix onto the view and loads the Light
// program's defaults with its light and eye.
void BeginLitPart(const Matrix4& model) {
  // The Light program must already be bound, and uniform overrides belong after this call, which
  // would reset them.
  UseModelSpaceLight(model);
  glPushMatrix();
  glMultMatrixf(model.m);
  SetShaderUniforms(ShaderProgramId::Light);
}

// Scales in the model's own frame, as the scale is applied before m; the position held in m stays.
// The entries not set here must come out of Matrix4's constructor as the identity's.
Matrix4 Scaled(const Matrix4& m, float scale) {
  Matrix4 s;
  s.At(0, 0) = s.At(1, 1) = s.At(2, 2) = scale;
  return MultiplyMatrices(m, s);
}

bool CarInView(const float planes[6][4], const CarPose& pose) {
  return SphereInFrustum(planes, {pose.body.m[12], pose.body.m[13], pose.body.m[14]}, k_CarBoundingRadius);
}

// Rims whose brake discs glow, kept for one Trees binding after the cars.
struct GlowingRim {
  // The rim's matrix without rimScale, so the glow quad keeps one size whatever the rim's scale.
  Matrix4 rim;
  float glow;
};
// Room for every wheel of every car, so the collecting index cannot run past the end. Entries
// beyond the current frame's count are left over from earlier frames.
GlowingRim g_GlowingRims[k_CarCount * k_PlacedWheelCount];

bool HasGroups(const MeshModel* model) { return model && model->numGroups > 0; }

}  // namespace

void BindCarUnits(int32_t normalMapTexture) {
  BindShadowLookup(3, 4);
  glActiveTexture(GL_TEXTURE2);
  glDisable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, UiTextureName(normalMapTexture));
  glActiveTexture(GL_TEXTURE1);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_CUBE_MAP_ARB);
  glBindTexture(GL_TEXTURE_CUBE_MAP_ARB, g_ReflectionCubeMap);
  // Unit 0 is left active because later texture binds go to the active unit.
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
}

void DrawCarWheels(const PlacedCar& placed, int32_t slot, const MeshModel* brakeDisk) {
  const MeshModel* rim = Part(CarPartRow::Rim, slot);
  for (const PlacedWheel& wheel : placed.wheels) {
    if (rim) {
      BeginLitPart(Scaled(wheel.rim, wheel.rimScale));
      rim->DrawBumpMapped(k_MaterialOwnTexture);
      glPopMatrix();
    }
    // The cast gives both entries one type, which the braced list needs. In the race brakeDisk is
    // null and the support alone is drawn.
    for (const MeshModel* seat : {brakeDisk, static_cast<const MeshModel*>(g_WheelSupportModel)}) {
      if (!HasGroups(seat)) continue;
      BeginLitPart(wheel.support);
      seat->DrawBumpMapped(k_MaterialOwnTexture);
      glPopMatrix();
    }
  }
}

void DrawCarBody(const PlacedCar& placed, int32_t slot, const CarLamps& lamps, bool driverShown) {
  // The body parts share one matrix, so one light step and one push serve them all; DrawCarWheels
  // needs one per part.
  BeginLitPart(placed.body);
  const struct {
    CarPartRow row;
    uint32_t texture;
  } painted[] = {{CarPartRow::Body, g_CarBodyPaintTex[slot]},
                 {CarPartRow::Hood, g_CarHoodPaintTex[slot]},
                 {CarPartRow::BodyKit, g_CarKitPaintTex[slot]},
                 {CarPartRow::Spoiler, k_MaterialOwnTexture},
                 {CarPartRow::Frame, k_MaterialOwnTexture}};
  for (const auto& part : painted)
    if (const MeshModel* model = Part(part.row, slot)) model->DrawBumpMapped(part.texture);
  if (const MeshModel* optics = Part(CarPartRow::Optics, slot))
    optics->DrawLampMeshes(lamps.front, lamps.brake, lamps.reverse, LightProgramLampUniforms());
  if (const MeshModel* driver = Part(CarPartRow::Driver, slot); driver && driverShown) {
    // Uniform values outlast the draw, so the driver's zero specular is put back at once.
    glUniform1fARB(g_LightProgram.matSpecular, 0.0f);
    driver->DrawBumpMapped(UiTextureName(k_DriverTexture));
    glUniform1fARB(g_LightProgram.matSpecular, k_DefaultSpecular);
  }
  glPopMatrix();
}

void DrawCarGlassParts(const PlacedCar& placed, int32_t slot) {
  BeginLitPart(placed.body);
  glUniform1fARB(g_LightProgram.lightNow, 0.0f);
  glUniform1fARB(g_LightProgram.refInt, 0.4f);
  glUniform1fARB(g_LightProgram.glassNow, 1.0f);
  glUniform1fARB(g_LightProgram.glassAlpha, 1.0f);
  for (CarPartRow row : {CarPartRow::OpticsGlass, CarPartRow::Glass})
    if (const MeshModel* model = Part(row, slot)) model->DrawBumpMapped(k_MaterialOwnTexture);
  glUniform1fARB(g_LightProgram.glassNow, 0.0f);
  glUniform1fARB(g_LightProgram.glassAlpha, 0.0f);
  glUniform1fARB(g_LightProgram.refInt, 0.0f);
  glPopMatrix();
}

namespace {

// The glow quads of the rims collected by the opaque pass: opaque and depth
// tested, so drawing them after the cars changes nothing in the image.
void DrawBrakeDiscGlows(int32_t glowing) {
  if (glowing == 0) return;
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, UiTextureName(k_BrakeGlowTexture));
  glUseProgramObjectARB(g_TreesProgram.program);
  for (int32_t i = 0; i < glowing; ++i) {
    const GlowingRim& rim = g_GlowingRims[i];
    UseModelSpaceLight(rim.rim);
    SetShaderUniforms(ShaderProgramId::Trees);
    glUniform1fARB(g_TreesProgram.matAmbient, 0.1f);
    glUniform1fARB(g_TreesProgram.matDiffuse, 0.2f);
    // A glow of 0.5 gives an emissive value of 1.
    glUniform1fARB(g_TreesProgram.emissive, 2.0f * rim.glow);
    glPushMatrix();
    glMultMatrixf(rim.rim.m);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f(0, 0);
    glVertex3f(-0.25f, -0.25f, 0.075f);
    glTexCoord2f(1, 0);
    glVertex3f(0.25f, -0.25f, 0.075f);
    glTexCoord2f(1, 1);
    glVertex3f(0.25f, 0.25f, 0.075f);
    glTexCoord2f(0, 1);
    glVertex3f(-0.25f, 0.25f, 0.075f);
    glEnd();
    glPopMatrix();
  }
  glUseProgramObjectARB(0);
  glEnable(GL_CULL_FACE);
}

// The Light program as the opaque models want it, with the car units.
void BeginOpaqueLitPass() {
  glColor4f(1, 1, 1, 1);
  glUseProgramObjectARB(g_LightProgram.program);
  glUniform1fARB(g_LightProgram.glassNow, 0.0f);
  glUniform1fARB(g_LightProgram.glassAlpha, 0.0f);
  glUniform1fARB(g_LightProgram.lightNow, 0.0f);
  BindCarUnits(k_PlaceholderTexture);
}

}  // namespace

void DrawOpaqueCarModels() {
  BeginOpaqueLitPass();
  float planes[6][4];
  // Taken before a part's matrix is pushed, while the modelview matrix still holds the view alone.
  CurrentFrustumPlanes(planes);
  const float raceTimer = g_RaceTimer.load(std::memory_order_relaxed);
  int32_t glowing = 0;
  for (int32_t slot = 0; slot < k_CarCount; ++slot) {
    const CarPose pose = RaceCarPose(slot);
    PlacedCar placed;
    // The sphere test comes first and spares a car out of view the placement; placed may be used
    // only when PlaceCar returns true.
    if (!CarInView(planes, pose) || !PlaceCar(pose, CarPlacementMode::Colour, placed)) continue;
    const Car& car = g_Cars[slot];
    // The body first: the rims' parts inside it then fail the depth test
    // before they are shaded.
    DrawCarBody(placed, slot, {1.0f, car.brakeLamp, car.reverseLamp}, DriverShown(slot, raceTimer));
    DrawCarWheels(placed, slot, nullptr);
    // Zero glow adds nothing. Drawing the glows together after the loop needs one change of
    // program instead of one per car.
    if (car.brakeGlow > 0.0f)
      for (const PlacedWheel& wheel : placed.wheels) g_GlowingRims[glowing++] = {wheel.rim, car.brakeGlow};
  }
  DrawBrakeDiscGlows(glowing);
  ResetTextureUnits();
}

namespace {

void DrawGlassPass() {
  glUseProgramObjectARB(g_LightProgram.program);
  BindCarUnits(k_PlaceholderTexture);
  float planes[6][4];
  CurrentFrustumPlanes(planes);
  for (int32_t slot = 0; slot < k_CarCount; ++slot) {
    const CarPose pose = RaceCarPose(slot);
    PlacedCar placed;
    if (!CarInView(planes, pose) || !PlaceCar(pose, CarPlacementMode::Colour, placed)) continue;
    DrawCarGlassParts(placed, slot);
  }
  ResetTextureUnits();
}

void DrawCarEffectsPass() {
  // With particles off the count is zeroed, or it would keep the last drawn frame's number.
  if (g_ParticlesOn != 0)
    DrawCarEffects();
  else
    g_CarEffectParticlesDrawn = 0;
  MarkFrameStep("car_effects");
  const bool notStarted = g_RaceNotStarted.load(std::memory_order_relaxed) != 0;
  if (!notStarted && g_RaceFinished.load(std::memory_order_acquire) == 0) DrawCourseMarkers();
  MarkFrameStep("course_markers");
  for (int32_t slot = 0; slot < k_CarCount; ++slot) {
    g_FlareVehicleMatrix = g_RenderCarMatrix[slot];
    // The first column is the car's own x axis, its forward direction. It is normalised, so (0, 0,
    // 2) gives (0, 0, 1); an all-zero column falls back to (1, 0, 0) instead of dividing by zero.
    const float* m = g_FlareVehicleMatrix.m;
    const float length = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    const Vector3 forward = length > 0.0f ? Vector3(m[0] / length, m[1] / length, m[2] / length) : Vector3(1, 0, 0);
    DrawVehicleLightFlares(forward, slot);
  }
  DrawLightFlareBatch();
  MarkFrameStep("light_flares");
}

void DrawPartPositions(const MeshModel* model, const Matrix4& placement) {
  if (!model) return;
  glPushMatrix();
  glMultMatrixf(placement.m);
  model->DrawPositions();
  glPopMatrix();
}

}  // namespace

void DrawOpaqueTracksideObjects() {
  BeginOpaqueLitPass();
  DrawTracksideObjects();
  ResetTextureUnits();
}

// Each pass builds the pose anew from the same copies, so a car's body, glass and shadow line up
// as long as these do not change within the frame.
CarPose RaceCarPose(int32_t slot) {
  const Car& car = g_Cars[slot];
  CarPose pose;
  pose.body = g_RenderCarMatrix[slot];
  pose.carId = car.carId;
  for (int32_t w = 0; w < k_PlacedWheelCount; ++w) {
    pose.wheelOffset[w] = car.wheelOffsetRender[w];
    pose.wheelRoll[w] = car.wheelRollRender[w];
  }
  pose.steerShown = car.steerShown;
  return pose;
}

void DrawRaceCars(int32_t pass) {
  switch (pass) {
    case k_CarPassOpaque:
      DrawOpaqueCarModels();
      DrawOpaqueTracksideObjects();
      break;
    case k_CarPassGlass: DrawGlassPass(); break;
    case k_CarPassEffects: DrawCarEffectsPass(); break;
    default: break;
  }
}

void DrawCarsDepthOnly() {
  // No view test: a car outside the camera's view can still throw its shadow into it.
  for (int32_t slot = 0; slot < k_CarCount; ++slot) {
    PlacedCar placed;
    if (PlaceCar(RaceCarPose(slot), CarPlacementMode::DepthOnly, placed)) DrawPlacedCarPositions(placed, slot, false);
  }
}

void DrawPlacedCarPositions(const PlacedCar& placed, int32_t slot, bool hubs) {
  for (const PlacedWheel& wheel : placed.wheels) {
    DrawPartPositions(Part(CarPartRow::Rim, slot), Scaled(wheel.rim, wheel.rimScale));
    if (!hubs) continue;
    for (const MeshModel* hub : {g_BrakeDiskModel, g_WheelSupportModel})
      if (hub && hub->numGroups > 0) DrawPartPositions(hub, wheel.support);
  }
  for (CarPartRow row : k_DepthBodyParts) DrawPartPositions(Part(row, slot), placed.body);
}

void BlobQuadCorners(const float wheelOffset[4], float rearX, float frontX, float halfWidth,
                     BlobCorner out[4]) {
  // Corners run rear, front, rear, front for a triangle strip. Wheels 0 and 1 are the front pair,
  // 2 and 3 the rear, with 0 and 2 on the +z side. Height is 0.03 minus the offset: an offset of
  // 0.1 puts the corner at -0.07, and DrawBlobQuad's lift brings it to -0.02.
  out[0] = {0, 0, rearX, 0.03f - wheelOffset[2], halfWidth};
  out[1] = {1, 0, frontX, 0.03f - wheelOffset[0], halfWidth};
  out[2] = {0, 1, rearX, 0.03f - wheelOffset[3], -halfWidth};
  out[3] = {1, 1, frontX, 0.03f - wheelOffset[1], -halfWidth};
}

void BlobShadowCorners(const float wheelOffset[4], BlobCorner out[4]) {
  BlobQuadCorners(wheelOffset, -4.3f, 4.3f, 2.05f, out);
}

bool HeavyBlobShadowCorners(const HeavyVehicleView& view, BlobCorner out[4]) {
  // out is left unwritten for other types. Type 0 gets a strip from -8.1 to 8.75, 16.85 long, and
  // type 1 one of 11.6; both are 4.4 wide.
  if (view.bodyType != 0 && view.bodyType != 1) return false;
  const bool long_ = view.bodyType == 0;
  BlobQuadCorners(view.wheelOffset, long_ ? -8.1f : -5.4f, long_ ? 8.75f : 6.2f, 2.2f, out);
  return true;
}

bool BlobShadowsDrawn(int32_t shadowMapSize) {
  return shadowMapSize <= k_ShadowsOffSize || shadowMapSize == k_SmallShadowMapSize;
}

namespace {

void DrawBlobQuad(const Matrix4& placement, const BlobCorner corners[4]) {
  glPushMatrix();
  glMultMatrixf(placement.m);
  // The lift runs along the placement's own y axis, so it tilts with the vehicle.
  glTranslatef(0.0f, k_BlobLift, 0.0f);
  glBegin(GL_TRIANGLE_STRIP);
  for (int32_t i = 0; i < 4; ++i) {
    glTexCoord2f(corners[i].s, corners[i].t);
    glVertex3f(corners[i].x, corners[i].y, corners[i].z);
  }
  glEnd();
  glPopMatrix();
}

}  // namespace

void DrawBlobShadows() {
  // The quads write no depth, so they cannot hide what is drawn later.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The image is multiplied by the texture: a texel of 0.5 halves it, white leaves it, and two
  // overlapping quads darken twice. The white colour keeps the texel untinted.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glColor4f(1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, UiTextureName(k_BlobShadowTexture));
  for (int32_t slot = 0; slot < k_CarCount; ++slot) {
    if (!IsPlaceableCar(g_Cars[slot].carId)) continue;
    BlobCorner corners[4];
    BlobShadowCorners(g_Cars[slot].wheelOffsetRender, corners);
    DrawBlobQuad(g_RenderCarMatrix[slot], corners);
  }
  // ShownHeavyVehicles fills the front of the array with slot numbers and returns how many; a
  // vehicle whose type has no shadow is skipped below.
  int32_t heavy[k_HeavyVehicleSlots];
  const int32_t heavyShown = ShownHeavyVehicles(heavy);
  for (int32_t i = 0; i < heavyShown; ++i) {
    BlobCorner corners[4];
    if (HeavyBlobShadowCorners(g_RenderHeavyVehicleView[heavy[i]], corners))
      DrawBlobQuad(g_RenderHeavyVehicleMatrix[heavy[i]], corners);
  }
  glBlendFunc(GL_ONE, GL_ZERO);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}
