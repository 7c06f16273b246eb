// Time of one race tick of the physics: Advance(step, 4) on a world the size
// of a race. A terrain of about 50,000 triangles, four car-shaped bodies with
// four line sensors and a controller each, and 1,000 parked five-box objects
// of which 20 are awake near the cars' path. Prints the median and the
// maximum microseconds per tick over 10,000 ticks.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "physics/neSimulator.h"

namespace {

// The grid's 158 quads at 4 units span 632 units, enough to hold the parked ring, whose radius
// reaches 279.
constexpr int k_GridQuads = 158;  // 158 x 158 quads: 49,928 triangles
constexpr float k_GridSpacing = 4.0f;
constexpr int k_ObjectCount = 1000;
constexpr int k_AwakeObjects = 20;
constexpr int k_Ticks = 10000;
constexpr float k_Step = 2.5f / 60.0f;  // the race runs the physics 2.5 times faster than the frame
constexpr float k_CircleRadius = 40.0f;

float Height(float x, float z) { return 0.6f * std::sin(x * 0.05f) * std::cos(z * 0.04f); }

// Builds a height field centred on the origin: 159 x 159 vertices, from -316 to 316 on x and z.
// Vertices go in row by row, which the index arithmetic below depends on.
void BuildTerrain(neSimulator* sim) {
  std::vector<neV3> vertices;
  int side = k_GridQuads + 1;
  float half = 0.5f * k_GridQuads * k_GridSpacing;
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      float x = i * k_GridSpacing - half, z = j * k_GridSpacing - half;
      vertices.emplace_back(x, Height(x, z), z);
    }
  std::vector<neTriangle> triangles;
  for (int j = 0; j < k_GridQuads; ++j)
    for (int i = 0; i < k_GridQuads; ++i) {
      int a = j * side + i, b = a + 1, c = a + side, d = c + 1;
      // c is one row further in z than a. Both triangles list their corners so that (second -
      // first) x (third - first) points up; swapping two corners would turn a face over.
      const int corners[2][3] = {{a, c, b}, {b, c, d}};
      for (const auto& triangle : corners) {
        neTriangle t;
        std::copy(triangle, triangle + 3, t.indices);
        triangles.push_back(t);
      }
    }
  neTriangleMesh mesh{vertices.data(), static_cast<int32_t>(vertices.size()), triangles.data(),
                      static_cast<int32_t>(triangles.size())};
  sim->SetTerrainMesh(&mesh);
  std::printf("terrain: %zu triangles\n", triangles.size());
}

// Springs on the four sensors hold the car up; a horizontal push keeps it
// running round a circle at 15 units a second.
class CircleDriver : public neRigidBodyControllerCallback {
 public:
  // Keeps nothing between calls, so one driver can serve all four cars: everything is read from
  // the controller's own body. The sensor forces add to both force and torque, while the push
  // along the circle adds force alone and so does not itself turn the car.
  void RigidBodyControllerCallback(neRigidBodyController* controller, float) override {
    neRigidBody* body = controller->GetRigidBody();
    neV3 force, torque;
    neT3 pose = body->GetTransform();
    body->BeginIterateSensor();
    while (neSensor* sensor = body->GetNextSensor()) {
      float depth = sensor->GetDetectDepth();
      if (depth <= 0.0f) continue;
      neV3 offset = pose.rot * sensor->GetLinePos();
      // The first 0.15 of depth gives no spring force; a depth of 0.25 gives 3000 x 0.10 = 300
      // along the normal. The damper acts at any positive depth, against the speed along that
      // normal.
      neV3 spring = sensor->GetDetectNormal() * (3000.0f * std::max(depth - 0.15f, 0.0f));
      neV3 damper = sensor->GetDetectNormal() * (-250.0f * body->GetVelocityAtPoint(offset).Dot(sensor->GetDetectNormal()));
      force += spring + damper;
      torque += offset.Cross(spring + damper);
    }
    neV3 p = body->GetPos();
    // A quarter turn from the radius: at (40, 0, 0) it points to +z, so the cars circle toward
    // growing angles.
    neV3 tangent(-p.z, 0.0f, p.x);
    tangent.Normalize();
    neV3 v = body->GetVelocity();
    // Proportional to the missing horizontal velocity, with the vertical part left to the springs.
    // A standing car gets 15 x 200 = 3000, or 30 units a second squared on its mass of 100.
    neV3 push = (tangent * 15.0f - neV3(v.x, 0.0f, v.z)) * 200.0f;
    controller->SetControllerForce(force + push);
    controller->SetControllerTorque(torque);
  }
};

CircleDriver g_Driver;

void AddCar(neSimulator* sim, float angle) {
  float x = k_CircleRadius * std::cos(angle), z = k_CircleRadius * std::sin(angle);
  neRigidBody* body = sim->CreateRigidBody();
  body->SetSleepingParameter(0.01f);
  neGeometry* chassis = body->AddGeometry();
  chassis->SetBoxSize(6.5f, 1.5f, 2.9f);
  chassis->SetTransform({neM3{neV3(1, 0, 0), neV3(0, 1, 0), neV3(0, 0, 1)}, neV3(0, 0.1f, 0)});
  chassis->SetMaterialIndex(1);
  for (int w = 0; w < 4; ++w) {
    // Wheels 0 and 1 sit at +x, 2 and 3 at -x; even ones at +z, odd ones at -z.
    float wx = w < 2 ? 2.1f : -2.1f, wz = w % 2 == 0 ? 1.25f : -1.25f;
    neGeometry* wheel = body->AddGeometry();
    wheel->SetSphereDiameter(0.4f);
    wheel->SetTransform({neM3{neV3(1, 0, 0), neV3(0, 1, 0), neV3(0, 0, 1)}, neV3(wx, -0.65f, wz)});
    wheel->SetMaterialIndex(3);
    body->AddSensor()->SetLineSensor({wx, -0.25f, w % 2 == 0 ? 1.35f : -1.35f}, {0, -1, 0});
  }
  body->UpdateBoundingInfo();
  body->AddController(&g_Driver, 0);
  // The box is three quarters of the chassis size, so its inertia is 0.75 squared, about 0.56, of
  // the full box's at the same mass.
  body->SetInertiaTensor(neBoxInertiaTensor(6.5f * 0.75f, 1.5f * 0.75f, 2.9f * 0.75f, 100.0f));
  body->SetMass(100.0f);
  body->SetCollisionID(0);
  // The sensor lines end 1.25 below the origin, so on level ground they start 0.15 deep, just
  // where the springs begin to push.
  body->SetPos({x, Height(x, z) + 1.1f, z});
}

void AddObject(neSimulator* sim, int index) {
  bool awake = index < k_AwakeObjects;
  // The awake objects stand 18 degrees apart, 1.5 units outside the cars' circle. The rest spread
  // over radii 80 to 279, well away from the cars.
  float angle = awake ? index * (6.2831853f / k_AwakeObjects) : index * 0.37f;
  float radius = awake ? k_CircleRadius + 1.5f : 80.0f + (index % 200);
  float x = radius * std::cos(angle), z = radius * std::sin(angle);
  neRigidBody* body = sim->CreateRigidBody();
  for (int b = 0; b < 5; ++b) {
    neGeometry* box = body->AddGeometry();
    box->SetBoxSize(1.15f, 2.0f, 1.15f);
    // Centres at 1, 3, 5, 7 and 9 make a tower 10 high with the body's origin at its foot, so the
    // body can be placed at terrain height.
    box->SetTransform({neM3{neV3(1, 0, 0), neV3(0, 1, 0), neV3(0, 0, 1)}, neV3(0, 1.0f + 2.0f * b, 0)});
    box->SetMaterialIndex(2);
  }
  body->UpdateBoundingInfo();
  body->SetInertiaTensor(neBoxInertiaTensor(1.15f, 10.0f, 1.15f, 15.0f));
  body->SetMass(15.0f);
  body->SetSleepingParameter(0.0f);
  body->SetUserData(static_cast<uintptr_t>(index));
  body->SetPos({x, Height(x, z), z});
  body->Active(false);
  if (awake) {
    body->Active(true);
    // Without gravity an awake tower is not pulled over by its own weight.
    body->GravityEnable(false);
  }
}

int g_ContactCount = 0;
void CountContact(neCollisionInfo&) { ++g_ContactCount; }

}  // namespace

int main() {
  neSimulatorSizeInfo sizes;
  sizes.rigidBodiesCount = 5005;
  sizes.geometriesCount = 5005;
  neSimulator* sim = neSimulator::CreateSimulator(sizes);
  sim->SetMaterial(0, 0.8f, 0.25f);
  sim->SetMaterial(1, 0.25f, 0.1f);
  sim->SetMaterial(2, 0.2f, 0.85f);
  sim->SetMaterial(3, 0.0f, 0.1f);
  BuildTerrain(sim);
  for (int car = 0; car < 4; ++car) AddCar(sim, car * 1.5707963f);
  for (int i = 0; i < k_ObjectCount; ++i) AddObject(sim, i);
  neCollisionTable* table = sim->GetCollisionTable();
  table->Set(0, neCollisionTable::k_TerrainId, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
  table->Set(0, 0, neCollisionTable::RESPONSE_IMPULSE_CALLBACK);
  sim->SetCollisionCallback(&CountContact);

  std::vector<double> micros;
  micros.reserve(k_Ticks);
  for (int tick = 0; tick < k_Ticks; ++tick) {
    auto start = std::chrono::steady_clock::now();
    sim->Advance(k_Step, 4);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  // Sorting works on a copy because the position of the maximum in micros is printed as its tick
  // number.
  std::vector<double> sorted = micros;
  std::nth_element(sorted.begin(), sorted.begin() + k_Ticks / 2, sorted.end());
  double median = sorted[k_Ticks / 2];
  auto worst = std::max_element(micros.begin(), micros.end());
  std::printf("Advance(%.4f, 4) over %d ticks: median %.1f us, max %.1f us (tick %d), %d contacts reported\n",
              k_Step, k_Ticks, median, *worst, static_cast<int>(worst - micros.begin()), g_ContactCount);
  neSimulator::DestroySimulator(sim);
  return 0;
}
