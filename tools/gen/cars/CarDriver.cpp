// The driver in the seat on the -z side, hands on the wheel. The game draws
// the driver with its interface texture 10 in place of this model's, so the
// model maps into that texture's quarters: helmet shell upper left, suit lower
// left, gloves and the steering wheel lower right.
#include <cmath>
#include <numbers>

#include "tools/gen/cars/CarParts.h"

Ms3dModelOut BuildDriver(const CarProfile& profile) {
  const CarShape& s = profile.Shape();
  const GenVec seat = DriverSeat(profile);
  MeshBuilder mesh;
  mesh.BeginGroup("driver", mesh.AddMaterial(BumpMaterial("driver", k_DriverTexture, k_FlatNormalMap, 20.0f)));
  const MeshUv suit0{0.02f, 0.02f}, suit1{0.48f, 0.48f};
  const MeshUv dark0{0.52f, 0.02f}, dark1{0.98f, 0.48f};
  // The driver is seen small, through glass: the round parts take few sides,
  // and a limb's ends, which lie in the body, the next limb or under the
  // dashboard, stay open.
  const GenVec hip{seat.x - 0.1f, seat.y + 0.08f, seat.z};
  const GenVec shoulder{seat.x - 0.22f, seat.y + 0.58f, seat.z};
  AddTube(mesh, hip, shoulder, 0.2f, 8, suit0, suit1);
  AddTube(mesh, shoulder, shoulder + GenVec{0.03f, 0.1f, 0.0f}, 0.08f, 4, suit0, suit1, TubeEnds::Open);

  // The wheel in front of the chest, tilted back toward the driver: a ring
  // of four sides around its rim.
  const float wheelX = std::min(seat.x + 0.62f, s.wsBase - 0.4f);
  const GenVec wheelCentre{wheelX, profile.Belt(s.wsBase) + 0.05f, seat.z};
  constexpr int rim = 8, rimSides = 4;
  const float radius = 0.19f, grip = 0.022f;
  auto rimPoint = [&](int i) {
    const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(rim);
    return wheelCentre + GenVec{0.35f * radius * std::sin(a), radius * std::sin(a), radius * std::cos(a)};
  };
  SurfaceGrid ring(rim + 1, rimSides, true);
  for (int i = 0; i <= rim; ++i) {
    const GenVec out = Normalized(rimPoint(i) - wheelCentre);
    const GenVec along = Normalized(rimPoint(i + 1) - rimPoint(i > 0 ? i - 1 : rim - 1));
    const GenVec side = Cross(along, out);
    for (int c = 0; c < rimSides; ++c) {
      const float a = 2.0f * std::numbers::pi_v<float> * float(c) / float(rimSides);
      ring.At(i, c) = rimPoint(i) + (out * std::cos(a) + side * std::sin(a)) * grip;
    }
  }
  AddClosedLoft(mesh, ring, rimPoint, [&](const GridCorner& k) {
    return MeshUv{LerpF(dark0.s, dark1.s, float(k.row) / float(rim)),
                  LerpF(dark0.t, dark1.t, float(k.column) / float(rimSides))};
  });
  AddTube(mesh, wheelCentre, wheelCentre + GenVec{0.25f, -0.12f, 0.0f}, 0.03f, 4, dark0, dark1);
  for (int side = -1; side <= 1; side += 2) {
    const GenVec arm{shoulder.x + 0.02f, shoulder.y - 0.05f, seat.z + float(side) * 0.2f};
    const GenVec elbow{LerpF(arm.x, wheelX, 0.55f), shoulder.y - 0.22f, seat.z + float(side) * 0.27f};
    const GenVec hand = rimPoint(side > 0 ? 2 : 6);
    AddTube(mesh, arm, elbow, 0.055f, 4, suit0, suit1, TubeEnds::Open);
    AddTube(mesh, elbow, hand, 0.05f, 4, dark0, dark1, TubeEnds::Open);
    const GenVec knee{seat.x + 0.45f, seat.y + 0.12f, seat.z + float(side) * 0.12f};
    AddTube(mesh, hip + GenVec{0.05f, -0.02f, float(side) * 0.12f}, knee, 0.08f, 4, suit0, suit1, TubeEnds::Open);
    AddTube(mesh, knee, {wheelX + 0.4f, s.bottom + 0.25f, knee.z}, 0.07f, 4, suit0, suit1, TubeEnds::Open);
  }

  // Helmet: a sphere with the visor toward +x.
  std::vector<std::pair<float, float>> profileRing;
  constexpr int steps = 6;
  const float helmet = 0.17f;
  for (int i = 0; i <= steps; ++i) {
    const float a = std::numbers::pi_v<float> * float(i) / float(steps);
    profileRing.push_back({std::max(helmet * std::sin(a), 0.001f), -helmet * std::cos(a)});
  }
  const GenVec head = shoulder + GenVec{0.06f, 0.27f, 0.0f};
  // The lathe turns about z; the helmet's poles point sideways, which a sphere allows.
  AddLathe(
      mesh, profileRing, 8,
      [&](int i, float a, GenVec) {
        return MeshUv{0.02f + 0.46f * a / (2.0f * std::numbers::pi_v<float>), 0.52f + 0.46f * float(i) / float(steps)};
      },
      head);
  return mesh.Take();
}
