// The road model of a car, run by the simulator in every sub-step through the
// car controller: each wheel's line sensor gives a spring and damper, tyre
// grip and, on the rear axle, the drive; the body feels drag and rolling
// resistance. Allocates nothing.
#include <algorithm>
#include <cmath>

#include "core/CarWheelGeometry.h"
#include "core/FrameTimer.h"
#include "core/VecMath.h"
#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/CarForceModel.h"
#include "simulation/SkidMarks.h"

namespace {

constexpr float k_FrontSpringRate = 2000.0f;
constexpr float k_RearSpringRate = 3000.0f;
constexpr float k_DamperRate = 250.0f;
constexpr float k_SensorReach = 1.25f;  // body origin to the sensor line's end
constexpr float k_SpringFreeDepth = 0.15f;
constexpr float k_DriftTurnFactor = -2.35f;  // the drift direction turns the other way, further
constexpr float k_SkidInset = 0.2f;          // marks lie inside the wheels' contact points
constexpr float k_SkidLift = 0.05f;
constexpr float k_CrashSoundRecoveryPerTick = 0.005f;
constexpr float k_QuarterTurn = 1.570796f;

}  // namespace

void Car::ApplyForces(neRigidBodyController* controller) {
  // The controller's own body: the one the simulator is stepping.
  neRigidBody* const carBody = controller->GetRigidBody();
  // The ticks come from the frame timer; the sub-step length the physics passes to the callback
  // does not reach this method.
  const float ticks = g_FrameTicks.load(std::memory_order_relaxed);
  const float* geometry = WheelGeometryRow();
  // Dividing by the scale makes a larger wheel turn less over the same distance.
  const float frontTurnScale = k_WheelTurnPerDistance / geometry[int(WheelGeometry::FrontScale)];
  const float rearTurnScale = k_WheelTurnPerDistance / geometry[int(WheelGeometry::RearScale)];

  steerShown = EaseSteerShown(steerShown, steer, ticks);

  const neT3 transform = carBody->GetTransform();
  const neM3& rotation = transform.rot;
  const neV3 position = transform.pos;
  frontHeading = TurnedForward(rotation, steer);
  const NormalizedHeading frontAngle = HeadingOfNormalized(frontHeading);  // the same for every wheel
  // Steering 0.1 to the left turns this direction 0.235 radians to the right of the body's forward
  // axis.
  const neV3 drift = Normalized(TurnedForward(rotation, k_DriftTurnFactor * steer));
  flatForward = Normalized(neV3(rotation[0].x, 0.0f, rotation[0].z));
  const neV3 forward = Normalized(rotation[0]);
  const neV3 right = rotation[2];

  neV3 force, torque;
  // Restarts the sensor walk; the loop counter then matches the wheel numbers because
  // CreatePhysics adds the sensors in wheel order.
  carBody->BeginIterateSensor();
  int wheel = 0;
  for (neSensor* sensor = carBody->GetNextSensor(); sensor && wheel < k_CarWheelCount;
       sensor = carBody->GetNextSensor(), ++wheel) {
    const bool front = IsFrontWheel(wheel);
    const float depth = sensor->GetDetectDepth();
    wheelOffset[wheel] = k_SensorReach - depth;
    // A wheel off the ground adds no force and keeps its roll angle, but its offset above is still
    // written, at 1.25 or more.
    if (depth <= 0.0f) {
      skidActive[wheel] = 0;
      continue;
    }
    const neV3 normal = sensor->GetDetectNormal();
    const neV3 contact = sensor->GetDetectContactPoint();
    const neV3 arm = transform * sensor->GetLinePos() - position;

    const neV3 velocity = carBody->GetVelocityAtPoint(arm);
    // The spring works only on the depth beyond 0.15, while the damper acts from first contact. A
    // depth of 0.35 compresses by 0.2, which gives 400 on a front wheel and 600 on a rear one
    // before damping.
    const neV3 suspension =
        SuspensionForce(normal, std::max(depth - k_SpringFreeDepth, 0.0f),
                        front ? k_FrontSpringRate : k_RearSpringRate, k_DamperRate, velocity);
    force += suspension;
    torque += arm.Cross(suspension);
    // 1 while the wheel moves within a quarter turn of the front heading, otherwise -1. The
    // rolling distances below are taken without sign and get their direction from this.
    const float sign =
        std::fabs(HeadingTurn(HeadingOfNormalized(velocity), frontAngle)) < k_QuarterTurn ? 1.0f : -1.0f;

    // Only motion within the ground plane may cause grip; the part along the normal belongs to the
    // suspension.
    neV3 sideways = WithoutComponent(velocity, normal);
    if (front) {
      sideways = WithoutComponent(sideways, frontHeading);
      TurnWheel(wheel, -std::fabs(velocity.Dot(frontHeading)) * frontTurnScale * sign * ticks);
    } else {
      const float rolling = std::fabs(velocity.Dot(forward)) * rearTurnScale * sign * ticks;
      // RearWheelTurn counts forward as positive, whereas rolling forward lowers the stored angle,
      // hence the minus.
      TurnWheel(wheel, -RearWheelTurn(rolling, geometry[int(WheelGeometry::RearScale)], wheelspin,
                                      gear, ticks));
      // The length is taken before the assignment, so it still includes the forward motion; the
      // drive further down measures the reduced vector, and the two axes can differ.
      sideways = WithoutComponent(
          sideways, DriftAssistAxis(forward, drift, steer, sideways.Length(), ticks));
    }

    // The suspension acts at the sensor's start, but grip and drive act at the contact point, and
    // this longer arm lets them pitch and roll the body.
    const neV3 contactArm = contact - position;
    const neV3 grip = WheelGrip(sideways, front);
    force += grip;
    torque += contactArm.Cross(grip);

    if (!front) {
      const neV3 drive =
          DriftAssistAxis(forward, drift, steer, sideways.Length(), ticks) * driveForce;
      force += drive;
      torque += contactArm.Cross(drive);
    }

    const neV3 contactVelocity = carBody->GetVelocityAtPoint(contactArm);
    // Across the direction of travel on the ground; a wheel at rest gives a zero vector, as
    // Normalized leaves zero unchanged.
    const neV3 side = Normalized(normal.Cross(Normalized(contactVelocity)));
    // The right wheels sit at +z, so the inset is negative for them and positive for the left
    // ones, moving both toward the car's middle.
    neV3 centre = contact + right * (IsRightWheel(wheel) ? -k_SkidInset : k_SkidInset);
    centre.y += k_SkidLift;
    // Marks fade in between speed 1 and 2; 1.5 gives half strength.
    const float speedShare = std::clamp(contactVelocity.Length() - 1.0f, 0.0f, 1.0f);
    // Front wheels mark only from sliding, up to 0.5. Rear wheels add wheelspin: slideSkid 0.8
    // with spinSkid 0.3 gives 0.7.
    const float level =
        front ? std::min(slideSkid, 0.5f) : std::min(0.5f * slideSkid + spinSkid, 1.0f);
    LaySkidStrip(SkidStripOf(*this, wheel), SkidRingOf(slot, wheel), centre, side,
                 speedShare * level);
  }

  const neV3 bodyVelocity = carBody->GetVelocity();
  // The share of the speed that is not along the body's forward axis, 0 to 1; the floor of 0.001
  // avoids dividing by zero at rest.
  lateralSlip = WithoutComponent(bodyVelocity, rotation[0]).Length() /
                std::max(bodyVelocity.Length(), 0.001f);
  // Added to the force only, so resistance never turns the body.
  force += DragAndRollingResistance(bodyVelocity);

  controller->SetControllerForce(force);
  controller->SetControllerTorque(torque);
  crashSoundTimer += k_CrashSoundRecoveryPerTick * ticks;
}
