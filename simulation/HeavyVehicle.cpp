/*
 * Drives a four-wheeled body from its ground sensors. For each wheel that touches, ApplyForces
 * adds a spring force, a sideways grip and, at the rear, the drive, and sums their torques about
 * the body's position. Drag is added once, and the totals go to the controller together at the
 * end.
 */
#include "simulation/HeavyVehicle.h"

#include <algorithm>
#include <iterator>

#include "simulation/CarForceModel.h"

// The order matters: IsFront takes indices 0 and 1 as the front pair, and ApplyForces counts the
// body's sensors in the same order.
const neV3 k_HeavyVehicleWheelPositions[k_HeavyVehicleWheelCount] = {
    {4.0f, 0.0f, 1.4f}, {4.0f, 0.0f, -1.4f}, {-4.0f, 0.0f, 1.4f}, {-4.0f, 0.0f, -1.4f}};
static_assert(std::size(k_HeavyVehicleWheelPositions) == k_HeavyVehicleWheelCount);

namespace {

constexpr float k_FrontSpringRate = 7000.0f;
constexpr float k_RearSpringRate = 8500.0f;
constexpr float k_DamperRate = 1050.0f;
constexpr float k_DeepestCompression = 0.6f;
constexpr float k_LowestOffset = 0.6f;
constexpr float k_SensorReach = 1.0f;
constexpr float k_GripRate = 450.0f;
constexpr ResistanceModel k_Resistance{0.05f, 2.0f, 1.5f, 100.0f, k_HeavyVehicleMass};
constexpr float k_QuarterTurn = 1.570796f;

bool IsFront(int wheel) { return wheel < 2; }

}  // namespace

HeavyVehicle::HeavyVehicle() = default;

HeavyVehicle::~HeavyVehicle() {
  slot = -1;
  driveForce = 0.0f;
}

void HeavyVehicle::ApplyForces(neRigidBodyController* controller) {
  neRigidBody* const vehicleBody = controller->GetRigidBody();
  const neT3 transform = vehicleBody->GetTransform();
  const neM3& rotation = transform.rot;
  const neV3 position = transform.pos;
  const neV3 forward = Normalized(rotation[0]);
  // Set before the wheel loop, because the front wheels' grip below is measured against it.
  frontHeading = TurnedForward(rotation, steer);

  neV3 force, torque;
  vehicleBody->BeginIterateSensor();
  int wheel = 0;
  for (neSensor* sensor = vehicleBody->GetNextSensor(); sensor && wheel < k_HeavyVehicleWheelCount;
       sensor = vehicleBody->GetNextSensor(), ++wheel) {
    const float depth = sensor->GetDetectDepth();
    // Stored before the airborne test, so a hanging wheel is still drawn at full reach. A depth of
    // 0.25 gives 0.75; a depth of 0.7 would give 0.3 and is held at 0.6.
    wheelOffset[wheel] = std::clamp(k_SensorReach - depth, k_LowestOffset, k_SensorReach);
    if (depth <= 0.0f) continue;
    const bool front = IsFront(wheel);
    const neV3 arm = transform * sensor->GetLinePos() - position;
    const neV3 velocity = vehicleBody->GetVelocityAtPoint(arm);
    // Along the ground's normal, as the car's springs push: along the tilted
    // sensor line a pitched body would creep forward while standing.
    const neV3 normal = sensor->GetDetectNormal();

    const neV3 suspension =
        SuspensionForce(normal, std::min(depth, k_DeepestCompression),
                        front ? k_FrontSpringRate : k_RearSpringRate, k_DamperRate, velocity);
    force += suspension;
    torque += arm.Cross(suspension);

    const neV3 contactArm = sensor->GetDetectContactPoint() - position;
    // Removing the part along the normal and then the part along the wheel's rolling direction
    // leaves only the slip that grip resists.
    const neV3 sideways =
        WithoutComponent(WithoutComponent(velocity, normal), front ? Normalized(frontHeading) : forward);
    const neV3 grip = SlideGrip(sideways, k_GripRate, k_GripRate);
    force += grip;
    torque += contactArm.Cross(grip);

    if (!front) {
      // Each touching rear wheel adds the full driveForce, so two push twice as hard as one, and
      // none push when both hang in the air.
      const neV3 drive = forward * driveForce;
      force += drive;
      torque += contactArm.Cross(drive);
    }
  }
  force += DragAndRollingResistance(vehicleBody->GetVelocity(), k_Resistance);
  controller->SetControllerForce(force);
  controller->SetControllerTorque(torque);

  for (wheel = 0; wheel < k_HeavyVehicleWheelCount; ++wheel)
    wheelRotation[wheel].RotateXYZ(neV3(k_QuarterTurn, IsFront(wheel) ? steer : 0.0f, 0.0f));
}
