// Spoilers on the rear deck (or on the roof's trailing edge of a hatchback)
// and the rigid frames: roll cages inside the cabin.
#include <cmath>
#include <numbers>

#include "tools/gen/cars/CarParts.h"

namespace {

// The wing table is indexed by the spoiler number itself, so its first two rows stay empty: 0
// builds nothing and 1 is made by AddDucktail, which never reads the table.
struct WingDesign {
  // Height runs from the mount up to the wing's leading edge, and plate is how far the end plates
  // rise above that edge. A plate of 0 leaves them out, as in wing 7.
  float height, chord, angleDegrees, plate;
  bool doubleElement, swanNeck;
};

// Spoiler 1 is a ducktail lip; 2..8 are wings.
constexpr WingDesign k_Wings[k_SpoilerFiles] = {
    {}, {},
    {0.22f, 0.42f, 6.0f, 0.10f, false, false},
    {0.38f, 0.50f, 8.0f, 0.16f, false, false},
    {0.52f, 0.55f, 10.0f, 0.22f, false, false},
    {0.34f, 0.68f, 12.0f, 0.24f, true, false},
    {0.58f, 0.60f, 10.0f, 0.20f, false, true},
    {0.26f, 0.34f, 4.0f, 0.0f, false, false},
    {0.68f, 0.74f, 13.0f, 0.30f, true, true},
};

// Where the wing stands: the trailing edge of the deck, or of the roof.
struct WingMount {
  float x, y, halfSpan;
};

// With less than 0.4 between the rear window's foot and the tail there is no deck to stand on, so
// the wing moves to the roof, 0.1 behind the rear window's head. Both mounts lie 0.02 under the
// surface height they sample.
WingMount Mount(const CarProfile& profile) {
  const CarShape& s = profile.Shape();
  if (s.rwBase - s.rear < 0.4f) return {s.roofRear - 0.1f, profile.TopCentre(s.roofRear - 0.1f) - 0.02f, s.roofHalfWidth};
  const float x = s.rear + s.tailRound + 0.3f;
  return {x, profile.DeckCentre(x) - 0.02f, 0.84f * profile.HalfWidth(x)};
}

// A symmetric section turned nose-down so the wing presses the car down. The
// wing runs straight across, so one step spans it.
void AddAirfoil(MeshBuilder& mesh, float leadX, float y, float chord, float angleDegrees, float halfSpan) {
  constexpr int around = 14, span = 1;
  // The slope lifts points in proportion to their distance behind the leading edge, which itself
  // stays at y. At 10 degrees the trailing edge of a 0.6 chord ends up about 0.106 higher.
  const float tilt = std::tan(angleDegrees / 57.2958f);
  SurfaceGrid grid(span + 1, around, true);
  for (int i = 0; i <= span; ++i) {
    const float z = LerpF(-halfSpan, halfSpan, float(i) / float(span));
    // The loop starts at the trailing edge (c = 0, u = 1), goes forward over the top to the
    // leading edge (c = 7, u = 0) and returns underneath. Both edges are therefore single points
    // shared by the two surfaces.
    for (int c = 0; c < around; ++c) {
      const float a = float(c) / float(around);
      const bool upper = a < 0.5f;
      const float u = upper ? 1.0f - 2.0f * a : 2.0f * a - 1.0f;  // 1 at the trailing edge
      // NACA four-digit thickness at 12% of the chord. The coefficients sum to zero at u = 1, so
      // the section closes there to a sharp edge and the single trailing point fits both sides.
      const float thick = 5.0f * 0.12f * chord *
                          (0.2969f * std::sqrt(u) - 0.126f * u - 0.3516f * u * u + 0.2843f * u * u * u -
                           0.1036f * u * u * u * u);
      const float x = leadX - u * chord;
      grid.At(i, c) = {x, y + (upper ? thick : -thick) + (leadX - x) * tilt, z};
    }
  }
  AddClosedLoft(
      mesh, grid, [&](int i) { return GenVec{leadX - 0.4f * chord, y + 0.4f * chord * tilt, grid.At(i, 0).z}; },
      [&](const GridCorner& k) { return MeshUv{float(k.column) / float(around), 0.5f + 0.5f * float(k.row) / float(span)}; });
  // Stepping by span visits just the first and last rows, the open tips. The points are stored row
  // by row, so each tip's ring is one run of around points. The caps' v starts at 0.3, below the
  // weave that the skin uses from 0.5 up.
  for (int end = 0; end <= span; end += span) {
    std::vector<GenVec> ring(grid.points.begin() + end * around, grid.points.begin() + (end + 1) * around);
    AddCap(mesh, ring, {0.0f, 0.0f, end == 0 ? -1.0f : 1.0f}, [&](GenVec p) {
      return MeshUv{Clamp01((leadX - p.x) / chord), 0.3f + 0.2f * Clamp01((p.y - y) / chord + 0.5f)};
    });
  }
}

void AddDucktail(MeshBuilder& mesh, const CarProfile& profile) {
  const CarShape& s = profile.Shape();
  const float x0 = s.rear + s.tailRound * 0.3f, x1 = x0 + 0.55f;
  constexpr int steps = 16, loop = 4;
  SurfaceGrid grid(steps + 1, loop, true);
  const float halfSpan = 0.9f * profile.HalfWidth(x1);
  for (int i = 0; i <= steps; ++i) {
    const float z = LerpF(-halfSpan, halfSpan, float(i) / float(steps));
    // The droop grows with the cube of the distance from the middle, so the lip stays nearly level
    // and falls off close to its ends. The two upper points subtract it twice: 0.10 above the deck
    // line in the middle, 0.06 below it at the tips, where the lip sinks into the body.
    const float drop = 0.08f * std::pow(std::fabs(z / halfSpan), 3.0f);
    const float y0 = profile.DeckCentre(x0) - drop - 0.03f, y1 = profile.DeckCentre(x1) - drop - 0.03f;
    grid.At(i, 0) = {x1, y1, z};
    grid.At(i, 1) = {x0 + 0.05f, y0 + 0.13f - drop, z};
    grid.At(i, 2) = {x0 - 0.02f, y0 + 0.11f - drop, z};
    grid.At(i, 3) = {x0, y0, z};
  }
  AddClosedLoft(
      mesh, grid, [&](int i) { return GenVec{x0 + 0.1f, profile.DeckCentre(x0) - 0.05f, grid.At(i, 0).z}; },
      [&](const GridCorner& k) { return MeshUv{float(k.column) / float(loop), 0.5f + 0.5f * float(k.row) / float(steps)}; });
  for (int end = 0; end <= steps; end += steps) {
    std::vector<GenVec> ring(grid.points.begin() + end * loop, grid.points.begin() + (end + 1) * loop);
    AddCap(mesh, ring, {0.0f, 0.0f, end == 0 ? -1.0f : 1.0f}, [&](GenVec p) {
      return MeshUv{Clamp01((p.x - x0) / 0.6f), 0.3f + Clamp01(p.y - profile.DeckCentre(x0) + 0.1f) * 0.2f};
    });
  }
}

}  // namespace

Ms3dModelOut BuildSpoiler(const CarProfile& profile, int spoiler) {
  MeshBuilder mesh;
  // Number 0 and numbers past the table give an empty model with no group or material; this check
  // also guards the index into k_Wings.
  if (spoiler <= 0 || spoiler >= k_SpoilerFiles) return mesh.Take();
  mesh.BeginGroup("spoiler", mesh.AddMaterial(BumpMaterial("spoiler", k_SpoilerTexture, k_SpoilerNormalMap, 50.0f)));
  if (spoiler == 1) {
    AddDucktail(mesh, profile);
    return mesh.Take();
  }
  const WingDesign& w = k_Wings[spoiler];
  const WingMount m = Mount(profile);
  // Puts 35% of the chord ahead of the mount and 65% behind it.
  const float lead = m.x + 0.35f * w.chord, y = m.y + w.height;
  AddAirfoil(mesh, lead, y, w.chord, w.angleDegrees, m.halfSpan);
  // The flap's leading edge starts 0.75 of the main chord back and its own chord is 0.45 of it, so
  // it ends 1.2 chords behind the lead, overlapping the main wing in x. It stands 14 degrees
  // steeper.
  if (w.doubleElement)
    AddAirfoil(mesh, lead - 0.75f * w.chord, y + 0.55f * w.chord * std::tan(w.angleDegrees / 57.3f) + 0.1f,
               0.45f * w.chord, w.angleDegrees + 14.0f, m.halfSpan);
  if (w.plate > 0.0f)
    for (int side = -1; side <= 1; side += 2) {
      // The plate is 0.03 thick and centred 0.015 outside the tip, so its inner face meets the tip
      // cap without cutting into the wing.
      const float z = float(side) * (m.halfSpan + 0.015f);
      AddBox(mesh, {lead - 1.15f * w.chord, y - 0.6f * w.plate, z - 0.015f},
             {lead + 0.08f, y + w.plate, z + 0.015f}, {0.0f, 0.0f}, {1.0f, 0.45f});
    }
  for (int side = -1; side <= 1; side += 2) {
    const float z = float(side) * 0.55f * m.halfSpan;
    // Together with the mount's own 0.02 this buries the foot 0.07 under the sampled height, a
    // margin for a surface that curves away from that point.
    const float foot = m.y - 0.05f;
    const float standTop = w.swanNeck ? y + 0.08f * w.chord + 0.03f : y - 0.01f;
    const float standX = w.swanNeck ? lead - 0.45f * w.chord : lead - 0.5f * w.chord;
    AddBox(mesh, {standX - 0.12f, foot, z - 0.025f}, {standX + 0.12f, standTop, z + 0.025f}, {0.0f, 0.0f},
           {0.5f, 0.45f});
  }
  return mesh.Take();
}

// Designs build on one another: 1 is the main hoop with rear stays, 2 adds a diagonal, windscreen
// pillars and roof bars, and 3 adds the second diagonal and crossed door bars.
Ms3dModelOut BuildFrame(const CarProfile& profile, int frame) {
  MeshBuilder mesh;
  if (frame <= 0 || frame >= k_FrameFiles) return mesh.Take();
  mesh.BeginGroup("frame", mesh.AddMaterial(BumpMaterial("frame", k_FrameTexture, k_FlatNormalMap, 70.0f)));
  const CarShape& s = profile.Shape();
  const GenVec seat = DriverSeat(profile);
  const float floorY = s.bottom + 0.18f;
  const float hoopX = seat.x - 0.5f;
  // An open car has no roof to follow, so the hoop rises a fixed 0.75 above the belt line; under a
  // roof it keeps 0.12 below the centre line.
  const float topY = s.openTop ? profile.Belt(hoopX) + 0.75f : profile.TopCentre(hoopX) - 0.12f;
  const float topZ = s.openTop ? 0.75f : s.roofHalfWidth - 0.18f;
  const float footZ = 0.82f * s.halfWidth;
  // Each frame design colours its tubes from its own strip of the texture.
  const float strip = float(frame - 1) / 3.0f;
  const MeshUv uv0{0.0f, strip}, uv1{1.0f, strip + 0.33f};
  // A bar 7 cm thick is a few pixels wide even in the garage: four sides.
  auto tube = [&](GenVec a, GenVec b) { AddTube(mesh, a, b, 0.035f, 4, uv0, uv1); };
  const GenVec hoop[4] = {{hoopX, floorY, -footZ}, {hoopX, topY, -topZ}, {hoopX, topY, topZ}, {hoopX, floorY, footZ}};
  for (int i = 0; i < 3; ++i) tube(hoop[i], hoop[i + 1]);
  // As x points forward, the maximum picks the foot nearer the hoop: at most 1.3 behind it, and no
  // further back than 0.2 ahead of the rear window's foot.
  const float rearX = std::max(s.rwBase + 0.2f, hoopX - 1.3f);
  for (int side = -1; side <= 1; side += 2)
    tube({hoopX, topY, float(side) * topZ}, {rearX, floorY + 0.2f, float(side) * (footZ - 0.1f)});
  if (frame >= 2) {
    // Corners run left floor, left top, right top, right floor, so this joins left top to right
    // floor; design 3 crosses it with the opposite pair.
    tube(hoop[1], hoop[3]);
    const float frontX = s.wsBase - 0.35f;
    const float frontTopX = s.openTop ? s.wsTop - 0.15f : s.wsTop - 0.12f;
    const float frontTopY = s.openTop ? profile.CabinTop(s.wsTop) - 0.08f : topY;
    for (int side = -1; side <= 1; side += 2) {
      const GenVec foot{frontX, profile.Belt(frontX) - 0.05f, float(side) * footZ};
      const GenVec head{frontTopX, frontTopY, float(side) * topZ};
      tube(foot, head);
      tube(head, {hoopX, topY, float(side) * topZ});
    }
  }
  if (frame >= 3) {
    tube(hoop[0], hoop[2]);
    for (int side = -1; side <= 1; side += 2) {
      const float z = float(side) * (footZ - 0.02f);
      const float frontX = s.wsBase - 0.35f;
      tube({hoopX, floorY + 0.05f, z}, {frontX, profile.Belt(frontX) - 0.1f, z});
      tube({hoopX, profile.Belt(hoopX) - 0.05f, z}, {frontX, floorY + 0.1f, z});
    }
  }
  return mesh.Take();
}
