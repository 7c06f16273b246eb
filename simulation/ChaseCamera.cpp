/*
 * Moves the chase camera behind the player's car, circles it once the race is finished, and hands
 * the view to OpenGL. An update loads the camera globals into a state, steps it from the car's
 * motion and stores it back, then places the listener and the race sounds. Within a step the order
 * matters: the heading target feeds the eased heading, that feeds the pose, and the pose's
 * direction feeds the roll of the up vector. Applying the view is a separate path that reads only
 * the render copies and advances nothing.
 */
#include "simulation/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/ChasePose.h"
#include "simulation/Handover.h"
#include "simulation/RaceFinish.h"
#include "simulation/RaceSounds.h"
#include "simulation/SimulationTick.h"

neV3 g_ChaseEye;
neV3 g_ChaseCentre(1.0f, 0.0f, 0.0f);
neV3 g_ChaseDir(1.0f, 0.0f, 0.0f);
neV3 g_ChaseUp(0.0f, 1.0f, 0.0f);
neV3 g_ChaseUpTarget(0.0f, 1.0f, 0.0f);
float g_ChaseHeadingTargetX = 1.0f;
float g_ChaseHeadingTargetZ = 0.0f;
float g_ChaseHeadingX = 1.0f;
float g_ChaseHeadingZ = 0.0f;
float g_OrbitAngle = 0.0f;

namespace {

constexpr float k_TwoPi = 6.2831853f;
constexpr float k_OrbitRate = 0.0105f;      // radians per hundredth of a second
constexpr float k_HeadingRate = 0.025f;     // share of the gap closed per hundredth
constexpr float k_HeadingDeadZone = 0.01f;
constexpr float k_HeadingSlowTick = 9.5f;   // ticks this long leave the heading
constexpr float k_UpRate = 0.01f;
constexpr float k_FinishRaise = 0.5f;
constexpr float k_MaxRoll = 0.2f;           // radians
constexpr float k_RollSteer = 0.1f;         // steering below this does not roll
constexpr float k_MinFlatForward = 1e-3f;

// Moves `current` toward `target` by the gap times `rate`, outside a dead zone.
float Ease(float current, float target, float rate) {
  // Closes a share of the gap: from 0 toward 1 at rate 0.025 the result is 0.025. Within 0.01 of
  // the target the value rests, so the heading does not creep or jitter.
  if (target - current > k_HeadingDeadZone) return current + std::fabs(target - current) * rate;
  if (current - target > k_HeadingDeadZone) return current - std::fabs(target - current) * rate;
  return current;
}

// Rises when below, then, compared again, falls when above.
float Follow(float current, float target, float rate) {
  if (current < target) current += std::fabs(target - current) * rate;
  if (current > target) current -= std::fabs(target - current) * rate;
  return current;
}

neV3 RolledUp(float speed, float steer, const neV3& dir) {
  const float rollSpeed = std::clamp(speed, 10.0f, 30.0f);
  const float side = steer > k_RollSteer ? 1.0f : (steer < -k_RollSteer ? -1.0f : 0.0f);
  // No roll up to speed 10; the limit of 0.2 is already reached at about 23.3, since 0.2 * 13.3 *
  // 0.075 is 0.2.
  const float roll = std::clamp(k_MaxRoll * (rollSpeed - 10.0f) * 0.075f * side, -k_MaxRoll, k_MaxRoll);
  // Splitting the roll by the view direction tilts the camera about its line of sight: looking
  // along x, only the turn about x remains.
  const float aboutX = roll * dir.x, aboutZ = roll * dir.z;
  // (0, 1, 0) turned about x, then about z.
  const float y = std::cos(aboutX), z = std::sin(aboutX);
  neV3 up(-y * std::sin(aboutZ), y * std::cos(aboutZ), z);
  up.Normalize();
  return up;
}

}  // namespace

void StepChaseCamera(ChaseCameraState& s, const ChaseCameraInputs& in) {
  neV3 position = in.position;
  neV3 flat(in.forward.x, 0.0f, in.forward.z);
  const float flatLength = flat.Length();

  // The angle runs on during the race too, so the circling starts from wherever it stands at the
  // finish. One turn takes about 598 ticks, roughly six seconds.
  s.orbitAngle = std::fmod(s.orbitAngle + k_OrbitRate * in.tick, k_TwoPi);
  if (in.finished) {
    flat.Set(std::cos(s.orbitAngle), 0.0f, std::sin(s.orbitAngle));
    position.y += k_FinishRaise;
    s.headingTargetX = flat.x;
    s.headingTargetZ = flat.z;
  } else if (flatLength >= k_MinFlatForward) {
    // Dividing by the length makes the target a unit heading. A car pointing almost straight up or
    // down skips this and keeps the last target, which avoids dividing by nearly zero.
    s.headingTargetX = flat.x / flatLength;
    s.headingTargetZ = flat.z / flatLength;
  }

  // Below 9.5 ticks the share closed stays under 0.24, so easing cannot overshoot; a longer frame
  // leaves the heading where it was.
  if (in.tick < k_HeadingSlowTick) {
    s.headingX = Ease(s.headingX, s.headingTargetX, k_HeadingRate * in.tick);
    s.headingZ = Ease(s.headingZ, s.headingTargetZ, k_HeadingRate * in.tick);
  }

  // The two heading parts are eased separately, so the pair passed here is not kept at unit length
  // while the car turns.
  const ChasePose pose =
      in.finished ? FinishChasePose(position, s.headingX, s.headingZ)
                  : RaceChasePose(position, s.headingX, s.headingZ,
                                  ChaseDistance(in.speedFactor,
                                                GearShiftKick(in.shiftJolt, in.speed, in.speedFactor)));
  s.eye = pose.eye;
  s.centre = pose.centre;
  // A pose without a usable direction leaves the previous one in place, so the roll below still
  // has an axis.
  if (pose.dir.Length() > 0.5f) s.dir = pose.dir;

  s.upTarget = RolledUp(in.speed, in.steer, s.dir);
  // Each component follows on its own and the result is not normalised; gluLookAt needs only an up
  // vector that is not parallel to the view.
  for (int i = 0; i < 3; ++i) s.up[i] = Follow(s.up[i], s.upTarget[i], k_UpRate * in.tick);
}

ChaseCameraState LoadChaseCamera() {
  ChaseCameraState s;
  s.eye = g_ChaseEye;
  s.centre = g_ChaseCentre;
  s.dir = g_ChaseDir;
  s.up = g_ChaseUp;
  s.upTarget = g_ChaseUpTarget;
  s.headingTargetX = g_ChaseHeadingTargetX;
  s.headingTargetZ = g_ChaseHeadingTargetZ;
  s.headingX = g_ChaseHeadingX;
  s.headingZ = g_ChaseHeadingZ;
  s.orbitAngle = g_OrbitAngle;
  return s;
}

// Must mirror LoadChaseCamera field by field: a field missing from either would lose its progress
// between updates.
void StoreChaseCamera(const ChaseCameraState& s) {
  g_ChaseEye = s.eye;
  g_ChaseCentre = s.centre;
  g_ChaseDir = s.dir;
  g_ChaseUp = s.up;
  g_ChaseUpTarget = s.upTarget;
  g_ChaseHeadingTargetX = s.headingTargetX;
  g_ChaseHeadingTargetZ = s.headingTargetZ;
  g_ChaseHeadingX = s.headingX;
  g_ChaseHeadingZ = s.headingZ;
  g_OrbitAngle = s.orbitAngle;
}

// With apply set, car is ignored and only the current OpenGL matrix changes. Otherwise car selects
// the body that is followed and heard, while heading, speed, steering and shift jolt come from
// slot 0.
void UpdateChaseCamera(int car, bool apply) {
  if (apply) {
    gluLookAt(g_RenderCamEye.x, g_RenderCamEye.y, g_RenderCamEye.z, g_RenderCamCentre.x, g_RenderCamCentre.y,
              g_RenderCamCentre.z, g_RenderCamUp.x, g_RenderCamUp.y, g_RenderCamUp.z);
    return;
  }
  const neRigidBody* body = g_Cars[car].body;
  const Car& player = g_Cars[0];
  const Matrix4& playerMatrix = g_RenderCarMatrix[0];
  ChaseCameraInputs in;
  in.position = body ? body->GetPos() : neV3();
  // The matrix's first column is the car's forward axis.
  in.forward.Set(playerMatrix.At(0, 0), playerMatrix.At(1, 0), playerMatrix.At(2, 0));
  in.speed = player.speed;
  in.steer = player.steer;
  in.shiftJolt = player.shiftJolt;
  in.speedFactor = g_SpeedFovFactor;
  in.finished = PlayerFinished();
  in.tick = g_FrameTicks.load(std::memory_order_relaxed);
  ChaseCameraState state = LoadChaseCamera();
  StepChaseCamera(state, in);
  StoreChaseCamera(state);

  // The listener takes the render copies of eye and direction, not the state just stored; without
  // a body its velocity is zero.
  PlaceListener(g_RenderCamEye, body ? body->GetVelocity() : neV3(), g_RenderCamDir);
  PlaceRaceSounds();
  FollowImpactSounds();
}
