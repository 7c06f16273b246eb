#include "tools/gen/cars/Wheels.h"

#include <cmath>
#include <numbers>

#include "tools/gen/cars/CarMesh.h"

namespace {

constexpr float k_Pi = std::numbers::pi_v<float>;

struct RimDesign {
  int spokes;
  float width;      // spoke width at the rim, as a fraction of the gap between spokes
  float hubWidth;   // the same at the hub
  float dish;       // how far the spokes sink from hub to rim
  float twist;      // turn of each spoke from hub to rim, radians
  bool paired;      // spokes in close pairs
  int finish;
};

constexpr RimDesign k_RimDesigns[k_WheelCount] = {
    {5, 0.42f, 0.65f, 0.02f, 0.0f, false, 0},   {6, 0.16f, 0.3f, 0.03f, 0.0f, true, 1},
    {10, 0.30f, 0.55f, 0.015f, 0.0f, false, 2}, {7, 0.35f, 0.6f, 0.03f, 0.35f, false, 3},
    {16, 0.14f, 0.3f, 0.01f, 0.5f, false, 4},   {5, 0.38f, 0.6f, 0.09f, 0.0f, false, 5},
    {8, 0.62f, 0.8f, 0.02f, 0.0f, false, 6},    {3, 0.5f, 0.8f, 0.03f, 0.0f, false, 7},
    {20, 0.22f, 0.45f, 0.015f, 0.0f, false, 0}, {6, 0.5f, 0.7f, 0.04f, 0.0f, false, 2},
    {12, 0.40f, 0.6f, 0.025f, 0.6f, false, 1},
};

constexpr float k_RimRadius = 0.33f, k_HubRadius = 0.085f, k_FaceZ = 0.19f;

MeshUv RimUv(int finish, float a, float b) {
  const float strip = 1.0f / float(k_RimFinishes);
  return {Clamp01(a), (float(finish) + 0.05f + 0.9f * Clamp01(b)) * strip};
}

// A wheel is a few dozen pixels across at the race camera's distance: the
// round parts take as many segments as keep their outline round there, and
// the profiles a point where they bend.
constexpr int k_TyreSegments = 12;
constexpr int k_RimSegments = 12;
constexpr int k_HubSegments = 6;

void AddTyre(MeshBuilder& mesh) {
  const std::vector<std::pair<float, float>> profile = {
      {0.33f, -0.2f}, {0.455f, -0.218f}, {0.49f, -0.16f}, {0.49f, 0.16f}, {0.455f, 0.218f}, {0.33f, 0.2f}};
  AddLathe(mesh, profile, k_TyreSegments, [&](int i, float a, GenVec) {
    return MeshUv{a / (2.0f * k_Pi) * 4.0f, float(i) / float(profile.size() - 1)};
  });
}

void AddRimBody(MeshBuilder& mesh, int finish) {
  // Barrel (seen through the spokes), then the outer flange.
  const std::vector<std::pair<float, float>> barrel = {{0.318f, 0.17f}, {0.316f, -0.17f}};
  AddLathe(mesh, barrel, k_RimSegments, [&](int i, float a, GenVec) {
    return RimUv(finish, a / (2.0f * k_Pi), 0.2f + 0.6f * float(i));
  });
  const std::vector<std::pair<float, float>> flange = {{0.35f, 0.19f}, {0.34f, 0.224f}, {0.318f, 0.206f}};
  AddLathe(mesh, flange, k_RimSegments, [&](int i, float a, GenVec) {
    return RimUv(finish, a / (2.0f * k_Pi), 0.9f + 0.045f * float(i));
  });
  const std::vector<std::pair<float, float>> hub = {
      {k_HubRadius + 0.01f, k_FaceZ - 0.01f}, {k_HubRadius - 0.02f, k_FaceZ + 0.015f}, {0.001f, k_FaceZ + 0.028f}};
  AddLathe(mesh, hub, k_HubSegments, [&](int i, float a, GenVec) {
    const float ring = (2.5f - float(i)) / 2.5f;  // the cap's centre keeps a small circle of texture
    return RimUv(finish, 0.5f + 0.1f * std::cos(a) * ring, 0.6f + 0.1f * std::sin(a) * ring);
  });
}

// One spoke as a loft from hub to rim, in one step: a twisted spoke runs
// straight from its hub end to its rim end. Its face and its two sides: the
// back faces the car, where nothing looks at it.
void AddSpoke(MeshBuilder& mesh, const RimDesign& d, float centreAngle, float halfAngleHub, float halfAngleRim) {
  constexpr int steps = 1;
  SurfaceGrid grid(steps + 1, 4, false);
  for (int i = 0; i <= steps; ++i) {
    const float f = float(i) / float(steps);
    const float r = LerpF(k_HubRadius, k_RimRadius - 0.005f, f);
    const float half = LerpF(halfAngleHub, halfAngleRim, f) * (k_HubRadius + 0.02f) / r * (0.4f + 0.6f * f) +
                       (1.0f - f) * halfAngleHub * 0.3f;
    const float a = centreAngle + d.twist * f;
    const float z = k_FaceZ - d.dish * f - 0.012f * (1.0f - f) * (1.0f - f);
    const float depth = 0.045f;
    const float a0 = a - half, a1 = a + half;
    grid.At(i, 0) = {r * std::cos(a0), r * std::sin(a0), z - depth};
    grid.At(i, 1) = {r * std::cos(a0), r * std::sin(a0), z};
    grid.At(i, 2) = {r * std::cos(a1), r * std::sin(a1), z};
    grid.At(i, 3) = {r * std::cos(a1), r * std::sin(a1), z - depth};
  }
  AddClosedLoft(
      mesh, grid,
      [&](int i) {
        const float f = float(i) / float(steps);
        const float r = LerpF(k_HubRadius, k_RimRadius, f), a = centreAngle + d.twist * f;
        return GenVec{r * std::cos(a), r * std::sin(a), k_FaceZ - d.dish * f - 0.02f};
      },
      [&](const GridCorner& k) {
        return RimUv(d.finish, 0.1f + 0.8f * float(k.row) / float(steps), 0.45f + 0.1f * float(k.column));
      });
}

}  // namespace

Ms3dModelOut BuildWheel(int design) {
  const RimDesign& d = k_RimDesigns[design];
  MeshBuilder mesh;
  mesh.BeginGroup("tyre", mesh.AddMaterial(BumpMaterial("tyre", k_TyreTexture, k_TyreNormalMap, 8.0f)));
  AddTyre(mesh);
  mesh.BeginGroup("rim", mesh.AddMaterial(BumpMaterial("rim", k_RimTexture, k_WheelFlatNormalMap, 90.0f)));
  AddRimBody(mesh, d.finish);
  const float gap = 2.0f * k_Pi / float(d.spokes);
  for (int i = 0; i < d.spokes; ++i) {
    const float a = float(i) * gap + 0.5f * k_Pi;
    if (d.paired) {
      for (float side : {-1.0f, 1.0f})
        AddSpoke(mesh, d, a + side * 0.16f * gap, 0.5f * d.hubWidth * gap * 0.5f, 0.5f * d.width * gap);
    } else {
      AddSpoke(mesh, d, a, 0.5f * d.hubWidth * gap, 0.5f * d.width * gap);
    }
  }
  return mesh.Take();
}

Ms3dModelOut BuildWheelSupport() {
  MeshBuilder mesh;
  mesh.BeginGroup("support", mesh.AddMaterial(BumpMaterial("support", k_SupportTexture, k_WheelFlatNormalMap, 40.0f)));
  // Calliper behind the axle, astride the disc's edge.
  AddBox(mesh, {-0.30f, -0.13f, -0.07f}, {-0.19f, 0.13f, 0.055f}, {0.0f, 0.5f}, {1.0f, 1.0f});
  AddBox(mesh, {-0.31f, -0.09f, -0.05f}, {-0.17f, 0.09f, 0.035f}, {0.0f, 0.5f}, {1.0f, 1.0f});
  // Hub carrier: the stub axle reaching in toward the car.
  AddTube(mesh, {0.0f, 0.0f, 0.02f}, {0.0f, 0.0f, -0.3f}, 0.07f, 6, {0.0f, 0.0f}, {1.0f, 0.45f});
  AddBox(mesh, {-0.06f, -0.2f, -0.3f}, {0.06f, 0.2f, -0.22f}, {0.0f, 0.0f}, {1.0f, 0.45f});
  return mesh.Take();
}

Ms3dModelOut BuildBrakeDisc() {
  MeshBuilder mesh;
  mesh.BeginGroup("disc", mesh.AddMaterial(BumpMaterial("disc", k_DiscTexture, k_DiscNormalMap, 60.0f)));
  const std::vector<std::pair<float, float>> profile = {
      {0.09f, -0.04f}, {0.27f, -0.035f}, {0.275f, -0.02f}, {0.275f, 0.02f}, {0.27f, 0.035f},
      {0.12f, 0.035f}, {0.1f, 0.07f},   {0.06f, 0.075f},  {0.001f, 0.075f}};
  AddLathe(mesh, profile, 32, [](int, float a, GenVec p) {
    const float r = std::sqrt(p.x * p.x + p.y * p.y) / 0.28f;
    return MeshUv{0.5f + 0.45f * r * std::cos(a) + 0.3f * p.z, 0.5f + 0.45f * r * std::sin(a)};
  });
  return mesh.Take();
}
