// The car's body: one rigid body with a chassis box and four wheel spheres;
// the road is felt only through the four line sensors the driving model reads.
#include <algorithm>
#include <iterator>

#include "core/CarWheelGeometry.h"
#include "core/Random.h"
#include "core/VecMath.h"
#include "physics/neSimulator.h"
#include "simulation/Car.h"
#include "simulation/CarForceModel.h"

namespace {

// Sensor starts in wheel order; x is replaced by the model's axle.
const neV3 k_CarWheelSensorPositions[] = {
    {2.2f, -0.25f, 1.35f}, {2.2f, -0.25f, -1.35f}, {-2.2f, -0.25f, 1.35f}, {-2.2f, -0.25f, -1.35f}};
static_assert(std::size(k_CarWheelSensorPositions) == k_CarWheelCount);

const neV3 k_ChassisSize{6.5f, 1.5f, 2.9f};
const neV3 k_ChassisCentre{0.0f, 0.1f, 0.0f};
constexpr float k_WheelDiameter = 0.4f;
constexpr float k_WheelY = -0.65f;
constexpr float k_WheelZ = 1.25f;
constexpr float k_InertiaBoxScale = 0.75f;
constexpr float k_SleepingParameter = 0.01f;
constexpr int k_ChassisMaterial = 1;
constexpr int k_WheelMaterial = 3;
constexpr int k_CarCollisionId = 0;
// The drawn wheels' axle offsets are in model units; the body is 0.77/1.67 of them.
float BodyAxleX(float modelAxle) { return modelAxle / 1.67f * 0.77f; }

}  // namespace

void Car::CreatePhysics(neSimulator* sim, const neV3& position, const neV3& heading) {
  const float* geometry = WheelGeometryRow();
  const float frontAxle = BodyAxleX(geometry[int(WheelGeometry::FrontAxle)]);
  const float rearAxle = -BodyAxleX(geometry[int(WheelGeometry::RearAxle)]);

  body = sim->CreateRigidBody();
  body->SetSleepingParameter(k_SleepingParameter);

  neGeometry* chassis = body->AddGeometry();
  chassis->SetBoxSize(k_ChassisSize);
  chassis->SetTransform({neT3().rot, k_ChassisCentre});
  chassis->SetMaterialIndex(k_ChassisMaterial);

  for (int wheel = 0; wheel < k_CarWheelCount; ++wheel) {
    const float axle = IsFrontWheel(wheel) ? frontAxle : rearAxle;
    neGeometry* sphere = body->AddGeometry();
    sphere->SetSphereDiameter(k_WheelDiameter);
    sphere->SetTransform({neT3().rot, neV3(axle, k_WheelY, IsRightWheel(wheel) ? k_WheelZ : -k_WheelZ)});
    sphere->SetMaterialIndex(k_WheelMaterial);
  }
  body->UpdateBoundingInfo();

  // The driving model tells the sensors apart only by this order.
  for (int wheel = 0; wheel < k_CarWheelCount; ++wheel) {
    neV3 start = k_CarWheelSensorPositions[wheel];
    start.x = IsFrontWheel(wheel) ? frontAxle : rearAxle;
    body->AddSensor()->SetLineSensor(start, neV3(0.0f, -1.0f, 0.0f));
  }
  body->AddController(&g_CarControllerCallback, 0);

  body->UpdateBoundingInfo();
  body->SetInertiaTensor(neBoxInertiaTensor(k_ChassisSize * k_InertiaBoxScale, k_CarMass));
  body->SetMass(k_CarMass);
  body->SetUserData(reinterpret_cast<uintptr_t>(this));
  body->SetCollisionID(k_CarCollisionId);

  neM3 rotation;
  rotation.RotateXYZ(neV3(0.0f, float(HeadingDelta(neV3(1.0f, 0.0f, 0.0f), heading)), 0.0f));
  body->SetRotation(rotation);
  body->SetPos(position);

  nitro = 100.0f;
  // The opponents' revving on the grid starts after a random pause.
  startRevPhase = 1.0f + float(GameRand() % 200) * 0.01f;
  exhaustBoost = 1.0f;
  slideSkid = spinSkid = 0.0f;
  std::fill(std::begin(skidHead), std::end(skidHead), 0);
  std::fill(std::begin(skidHeadSim), std::end(skidHeadSim), 0);
  std::fill(std::begin(skidHeadRender), std::end(skidHeadRender), 0);
  std::fill(std::begin(skidActive), std::end(skidActive), uint8_t{0});
}
