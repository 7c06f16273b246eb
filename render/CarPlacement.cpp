/*
 * PlaceCar builds each wheel's matrix as a chain from the body transform: seat position, camber,
 * steering on the front wheels, then roll. The matrix before the roll becomes the support and the
 * one after it the rim. GarageCarPose only fills in a pose for that same chain, while DriverShown
 * and SphereInFrustum are separate yes-or-no rules for drawing.
 */
#include "render/CarPlacement.h"

#include "core/CarWheelGeometry.h"
#include "render/View.h"

// With x forward, the negative values move the body back; only the last family moves forward.
// ExhaustPipePoint adds the same shift.
const float k_CarBodyOffsetX[k_BodyFamilyCount] = {-0.2852f, -0.2829f, -0.3565f, -0.1863f, -0.2898f, 0.0276f};

namespace {

constexpr float k_RearCamberDegrees = 2.0f;
constexpr float k_GarageFrontCamberDegrees = 5.0f;
constexpr float k_GarageSteerDegrees = -25.0f;
// The garage hub sits 0.49 below the body's origin, where the colour seat
// puts it 0.49 above: a suspension offset of twice that.
constexpr float k_GarageWheelOffset = 0.98f;
// The wheel geometry's axle offsets are in catalogue units; 0.77 / 1.67 turns
// them into body units.
constexpr float k_AxleScale = 0.77f / 1.67f;

struct SeatRule {
  float hubHeight;
  float trackHalf;
};
// Picked by position in PlaceCar: row 0 for Colour, row 1 for DepthOnly.
constexpr SeatRule k_SeatRules[] = {{0.49f, 1.09f}, {0.47f, 1.07f}};
static_assert(sizeof(k_SeatRules) / sizeof(k_SeatRules[0]) == 2);

// The four wheels in drawing order, rear first.
struct WheelSeat {
  // Index into the pose's offset and roll arrays, which differs from the drawing slot.
  int32_t wheel;
  bool front;
  float side;  // +1 on the +z side, -1 mirrored onto -z
};
constexpr WheelSeat k_WheelSeats[] = {{2, false, 1.0f}, {3, false, -1.0f}, {0, true, 1.0f}, {1, true, -1.0f}};
static_assert(sizeof(k_WheelSeats) / sizeof(k_WheelSeats[0]) == k_PlacedWheelCount);

Matrix4 Translation(float x, float y, float z) {
  Matrix4 m;
  m.SetTranslation({x, y, z});
  return m;
}

Matrix4 RotationX(float degrees) {
  Matrix4 m;
  m.SetRotationX(degrees);
  return m;
}

Matrix4 RotationY(float degrees) {
  Matrix4 m;
  m.SetRotationY(degrees);
  return m;
}

Matrix4 RotationZ(float degrees) {
  Matrix4 m;
  m.SetRotationZ(degrees);
  return m;
}

}  // namespace

bool PlaceCar(const CarPose& pose, CarPlacementMode mode, PlacedCar& out) {
  if (!IsPlaceableCar(pose.carId)) return false;
  const float* g = g_CarWheelGeometry[pose.carId];
  const SeatRule& seat = k_SeatRules[mode == CarPlacementMode::Colour ? 0 : 1];
  // Half the growth in scale raises the hub: a scale of 1.2 lifts it by 0.1.
  const float frontLift = (g[static_cast<int>(WheelGeometry::FrontScale)] - 1.0f) / 2.0f;
  const float rearLift = (g[static_cast<int>(WheelGeometry::RearScale)] - 1.0f) / 2.0f;
  const float steerDegrees = pose.steerShown * k_SteerDegreesPerRadian;
  for (int32_t i = 0; i < k_PlacedWheelCount; ++i) {
    const WheelSeat& w = k_WheelSeats[i];
    const float x = w.front ? g[static_cast<int>(WheelGeometry::FrontAxle)] * k_AxleScale
                            : -g[static_cast<int>(WheelGeometry::RearAxle)] * k_AxleScale;
    const float lift = w.front ? frontLift : rearLift;
    const float track = g[static_cast<int>(w.front ? WheelGeometry::FrontTrackAdd : WheelGeometry::RearTrackAdd)];
    // Each later factor acts in the frame built so far, so camber and steering turn the wheel
    // about its own hub, not about the car's origin.
    Matrix4 seatMatrix = MultiplyMatrices(
        pose.body, Translation(x, seat.hubHeight - pose.wheelOffset[w.wheel] + lift, w.side * (seat.trackHalf + track)));
    // The sign follows the side, so both wheels of an axle lean as mirror images.
    seatMatrix = MultiplyMatrices(seatMatrix, RotationX(-w.side * (w.front ? pose.frontCamber : k_RearCamberDegrees)));
    if (w.front) seatMatrix = MultiplyMatrices(seatMatrix, RotationY(steerDegrees));
    // Kept apart from seatMatrix, which the support still needs without the roll.
    Matrix4 rim = MultiplyMatrices(seatMatrix, RotationZ(pose.wheelRoll[w.wheel]));
    PlacedWheel& placed = out.wheels[i];
    placed.wheel = w.wheel;
    placed.rimScale = g[static_cast<int>(w.front ? WheelGeometry::FrontScale : WheelGeometry::RearScale)];
    // The half turn comes after the roll in the product. Placed before it, the -z wheels would
    // roll backward.
    placed.rim = w.side < 0.0f ? MultiplyMatrices(rim, RotationX(-180.0f)) : rim;
    placed.support = w.side < 0.0f ? MultiplyMatrices(seatMatrix, RotationX(-180.0f)) : seatMatrix;
  }
  out.body = MultiplyMatrices(pose.body, Translation(k_CarBodyOffsetX[pose.carId % k_BodyFamilyCount], 0.0f, 0.0f));
  return true;
}

CarPose GarageCarPose(int32_t carId) {
  CarPose pose;
  pose.carId = carId;
  for (float& offset : pose.wheelOffset) offset = k_GarageWheelOffset;
  // Converted to radians because PlaceCar multiplies by the same factor, which gives -25 degrees
  // again.
  pose.steerShown = k_GarageSteerDegrees / k_SteerDegreesPerRadian;
  pose.frontCamber = k_GarageFrontCamberDegrees;
  return pose;
}

// Both bounds are strict, so at exactly 0 or 13 an opponent's driver is hidden.
bool DriverShown(int32_t slot, float raceTimer) { return slot == 0 || (raceTimer > 0.0f && raceTimer < 13.0f); }

// Needs planes with unit normals, so the sum is a true distance. With radius 3.6, a centre 3
// outside a plane passes and one 4 outside fails. A sphere near a corner can pass while wholly
// outside, which costs a draw but hides nothing.
bool SphereInFrustum(const float planes[6][4], const Vector3& centre, float radius) {
  for (int p = 0; p < 6; ++p) {
    const float* q = planes[p];
    if (q[0] * centre.x + q[1] * centre.y + q[2] * centre.z + q[3] < -radius) return false;
  }
  return true;
}
