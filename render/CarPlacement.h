// Where every part of a race car sits in the world: the rims (rolling with the
// wheel), the wheel supports (steering, never rolling) and the body parts,
// from the car's body transform, its catalogue model, the fixed wheel
// geometry of that model and its suspension, roll and steering values. Also
// the small rules of what a car pass draws. The race passes, the shadow pass
// and the garage all place cars through these, so they cannot disagree.
//
// Pure: any thread. g_CarWheelGeometry is read-only after start-up.
#pragma once

#include <cstdint>

#include "core/CarConfig.h"
#include "core/VecMath.h"

// The forward shift of every body part, by car model mod 6 (the models m,
// m + 6 and m + 12 share a body family).
extern const float k_CarBodyOffsetX[k_BodyFamilyCount];

inline constexpr int32_t k_PlacedWheelCount = 4;

// What places a car: the values of one car at one moment.
struct CarPose {
  Matrix4 body;  // the body transform (x forward, y up, z to the side)
  int32_t carId = -1;  // catalogue model; outside 0..17 no car is placed
  float wheelOffset[k_PlacedWheelCount] = {};  // suspension offset per wheel
  float wheelRoll[k_PlacedWheelCount] = {};    // degrees per wheel
  float steerShown = 0.0f;                     // radians, positive toward -z
  float frontCamber = 2.0f;                    // degrees; the rear wheels always lean 2
};

// The colour passes seat the wheels at 0.49 up and 1.09 out; the shadow map's
// depth pass 0.02 lower and further in, so a wheel's shadow never shows a
// rim's edge floating above the road.
enum class CarPlacementMode { Colour, DepthOnly };

struct PlacedWheel {
  int32_t wheel;      // 0 front +z, 1 front -z, 2 rear +z, 3 rear -z
  Matrix4 rim;        // with the roll, unscaled: the brake glow's frame
  float rimScale;     // the rim model is drawn scaled by this inside `rim`
  Matrix4 support;    // the same seat without the roll
};

struct PlacedCar {
  PlacedWheel wheels[k_PlacedWheelCount];  // in drawing order: rear +z, rear -z, front +z, front -z
  Matrix4 body;                            // every body part
};

// Whether a car model is one of the catalogue's 0..17 and so can be drawn.
constexpr bool IsPlaceableCar(int32_t carId) { return carId >= 0 && carId < k_CarModelCount; }

// False (and `out` untouched) for a model outside the catalogue, such as the
// -1 of a slot never loaded.
bool PlaceCar(const CarPose& pose, CarPlacementMode mode, PlacedCar& out);

// The car on its stand in the garage: at the origin, hubs 0.49 below it with
// no suspension travel or roll, the front wheels turned 25 degrees toward +z
// and cambered 5.
CarPose GarageCarPose(int32_t carId);

// The steering factor the wheels turn by: degrees per radian of the drawn angle.
inline constexpr float k_SteerDegreesPerRadian = 57.324f;

// The player's driver always sits in the car; an opponent's only while the
// race timer runs below 13 seconds (the start countdown, and after the
// player's finish), so an empty seat never shows during the race.
bool DriverShown(int32_t slot, float raceTimer);

// The centre and radius of a sphere around a placed car, wheels included.
inline constexpr float k_CarBoundingRadius = 3.6f;
// Whether a sphere lies at least partly inside the six planes (a x + b y + c z
// + d > 0 inside), as ExtractFrustumPlanes gives them.
bool SphereInFrustum(const float planes[6][4], const Vector3& centre, float radius);
