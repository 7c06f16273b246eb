// Body kits: side skirts between the arches, a front lip under the nose and a
// rear valance under the tail, from stock to racing.
#include <cmath>
#include <numbers>

#include "tools/gen/cars/CarParts.h"
#include "tools/gen/cars/PaintLayout.h"

namespace {

// The measures of one kit, in model units, applied to what the profile gives at each place. The
// lip fields serve both ends, but the splitter and canards are built only at the nose and the
// diffuser fins only at the tail.
struct KitDesign {
  float skirtOut, skirtHeight, skirtDrop;
  float lipOut, lipDrop;
  bool splitter, canards;
  int diffuserFins;
};

// A row's place is its kit number, which is also the number of its obves file.
constexpr KitDesign k_KitDesigns[k_BodyKitFiles] = {
    {0.03f, 0.14f, 0.02f, 0.04f, 0.03f, false, false, 0},
    {0.06f, 0.18f, 0.04f, 0.10f, 0.06f, false, false, 0},
    {0.08f, 0.20f, 0.06f, 0.12f, 0.08f, true, true, 4},
    {0.10f, 0.24f, 0.03f, 0.16f, 0.05f, false, false, 2},
    {0.12f, 0.22f, 0.08f, 0.18f, 0.10f, true, true, 6},
    {0.05f, 0.16f, 0.08f, 0.08f, 0.10f, true, false, 3},
};

// Station i of `steps` along a part that is straight in its middle and
// bends toward both ends (0 and 1): the stations crowd where it bends.
float EndBentStation(int i, int steps) {
  // With 4 steps the stations are 0, 0.146, 0.5, 0.854 and 1.
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * float(i) / float(steps));
}

void AddSkirts(MeshBuilder& mesh, const CarProfile& profile, const KitDesign& d) {
  const CarWheelPlace& w = profile.Wheels();
  // +x is forward, so the skirt runs from 0.13 ahead of the rear wheel's radius to 0.13 behind the
  // front one's.
  const float x0 = w.rearX + w.rearRadius + 0.13f, x1 = w.frontX - w.frontRadius - 0.13f;
  constexpr int steps = 4, loop = 6;
  for (int side = -1; side <= 1; side += 2) {
    SurfaceGrid grid(steps + 1, loop, true);
    for (int i = 0; i <= steps; ++i) {
      const float along = EndBentStation(i, steps);
      const float x = LerpF(x0, x1, along);
      const float hw = profile.HalfWidth(x), yb = profile.Shape().bottom;
      // Full reach in the middle, 0.4 of it at the ends. The sixth power keeps the change close to
      // the ends: at station 0.146 the taper is still 0.925.
      const float taper = 1.0f - 0.6f * std::pow(std::fabs(2.0f * along - 1.0f), 6.0f);
      const float out = d.skirtOut * taper;
      // The loop starts at the inner lower edge, goes out and up the outer face and returns
      // inside. Its first point and last two lie within the half-width, so the skirt reaches in
      // past the body's side instead of ending at it.
      const GenVec section[loop] = {{x, yb - d.skirtDrop, 0.86f * hw},
                                    {x, yb - d.skirtDrop, hw + 0.7f * out},
                                    {x, yb + 0.45f * d.skirtHeight, hw + out},
                                    {x, yb + d.skirtHeight, hw + 0.4f * out},
                                    {x, yb + d.skirtHeight + 0.04f, 0.97f * hw},
                                    {x, yb + 0.05f, 0.9f * hw}};
      for (int c = 0; c < loop; ++c)
        grid.At(i, c) = side > 0 ? section[c] : MirrorZ(section[c]);
    }
    const KitRegion region = side > 0 ? KitRegion::RightSkirt : KitRegion::LeftSkirt;
    // Mirroring reverses the winding of the left skirt. The loft tests the winding against these
    // reference points, which change side with the skirt, and so turns both skirts outward.
    AddClosedLoft(
        mesh, grid,
        [&](int i) {
          return GenVec{grid.At(i, 0).x, profile.Shape().bottom + 0.08f,
                        float(side) * 0.9f * profile.HalfWidth(grid.At(i, 0).x)};
        },
        [&](const GridCorner& k) {
          return KitUv(region, EndBentStation(k.row, steps), float(k.column) / float(loop));
        });
    for (int end = 0; end <= steps; end += steps) {
      std::vector<GenVec> ring(grid.points.begin() + end * loop, grid.points.begin() + (end + 1) * loop);
      AddCap(mesh, ring, {end == 0 ? -1.0f : 1.0f, 0.0f, 0.0f},
             [&](GenVec p) {
               // The caps reuse strips 0.15 wide at the two ends of the region's first coordinate,
               // which the loft also covers.
               return KitUv(region, (end == 0 ? 0.0f : 0.85f) + 0.15f * Clamp01((std::fabs(p.z) - 1.2f) * 1.5f),
                            Clamp01((p.y - profile.Shape().bottom + 0.1f) * 2.0f));
             });
    }
  }
}

// A lip across one end: `direction` +1 at the nose, -1 at the tail.
void AddLip(MeshBuilder& mesh, const CarProfile& profile, const KitDesign& d, float direction) {
  const CarShape& s = profile.Shape();
  const float endX = direction > 0 ? s.front : s.rear;
  const float yb = profile.Bottom(endX - direction * 0.02f);
  const float halfSpan = 0.86f * profile.HalfWidth(endX - direction * 0.1f);
  const KitRegion region = direction > 0 ? KitRegion::Front : KitRegion::Rear;
  constexpr int steps = 6, loop = 5;
  const float out = direction > 0 ? d.lipOut : 0.6f * d.lipOut;
  SurfaceGrid grid(steps + 1, loop, true);
  for (int i = 0; i <= steps; ++i) {
    const float a = EndBentStation(i, steps);
    const float z = LerpF(-halfSpan, halfSpan, a);
    // The lip sweeps back toward its corners: 0 in the middle, 0.0175 halfway out and 0.28 at the
    // ends. With a lipOut of 0.04 the nose lip's tip thus ends 0.24 behind the nose.
    const float back = 0.28f * std::pow(std::fabs(z / halfSpan), 4.0f);
    const float tip = endX + direction * (out - back);
    const GenVec section[loop] = {{endX - direction * 0.45f, yb + 0.02f, z},
                                  {endX - direction * (0.02f + back), yb + 0.12f, z},
                                  {tip, yb - d.lipDrop + 0.05f, z},
                                  {tip - direction * 0.03f, yb - d.lipDrop, z},
                                  {endX - direction * 0.5f, yb - 0.5f * d.lipDrop - 0.02f, z}};
    for (int c = 0; c < loop; ++c) grid.At(i, c) = section[c];
  }
  // `direction` mirrors the section in x, so nose and tail wind opposite ways; the loft's test
  // settles this as it does for the skirts.
  AddClosedLoft(
      mesh, grid, [&](int i) { return GenVec{endX - direction * 0.2f, yb + 0.02f, grid.At(i, 0).z}; },
      [&](const GridCorner& k) { return KitUv(region, EndBentStation(k.row, steps), float(k.column) / float(loop)); });
  for (int end = 0; end <= steps; end += steps) {
    std::vector<GenVec> ring(grid.points.begin() + end * loop, grid.points.begin() + (end + 1) * loop);
    AddCap(mesh, ring, {0.0f, 0.0f, end == 0 ? -1.0f : 1.0f}, [&](GenVec p) {
      return KitUv(region, (end == 0 ? 0.0f : 0.85f) + 0.15f * Clamp01((p.y - yb + 0.2f) * 2.0f),
                   Clamp01(0.5f + direction * (p.x - endX)));
    });
  }
  const MeshUv dark0 = KitUv(region, 0.4f, 0.02f), dark1 = KitUv(region, 0.6f, 0.08f);
  if (d.splitter && direction > 0) {
    AddBox(mesh, {endX - 0.4f, yb - d.lipDrop - 0.035f, -halfSpan * 0.95f},
           {endX + out + 0.18f, yb - d.lipDrop - 0.005f, halfSpan * 0.95f}, dark0, dark1);
  }
  if (d.canards && direction > 0) {
    for (int side = -1; side <= 1; side += 2) {
      const float z = float(side) * (profile.HalfWidth(endX - 0.25f) * 0.98f);
      // min and max keep the corners in order on both sides: AddBox would face inward if low and
      // high were swapped on one axis.
      AddBox(mesh, {endX - 0.45f, yb + 0.1f, std::min(z, z + side * 0.12f)},
             {endX - 0.12f, yb + 0.135f, std::max(z, z + side * 0.12f)}, dark0, dark1);
    }
  }
  if (d.diffuserFins > 0 && direction < 0) {
    for (int f = 0; f < d.diffuserFins; ++f) {
      // Even spacing with a fin at both limits: four fins stand at -0.6, -0.2, 0.2 and 0.6. A
      // single fin takes the middle, which also avoids dividing by zero.
      const float z = LerpF(-0.6f, 0.6f, d.diffuserFins == 1 ? 0.5f : float(f) / float(d.diffuserFins - 1));
      AddBox(mesh, {endX + 0.02f, yb - d.lipDrop - 0.06f, z - 0.018f},
             {endX + 0.6f, yb + 0.02f, z + 0.018f}, dark0, dark1);
    }
  }
}

}  // namespace

Ms3dModelOut BuildBodyKit(const CarProfile& profile, int kit) {
  // `kit` indexes the table directly, so it must be from 0 to k_BodyKitFiles - 1.
  const KitDesign& d = k_KitDesigns[kit];
  MeshBuilder mesh;
  mesh.BeginGroup("kit", mesh.AddMaterial(BumpMaterial("kit", k_KitTexture, k_FlatNormalMap, 50.0f)));
  AddSkirts(mesh, profile, d);
  AddLip(mesh, profile, d, 1.0f);
  AddLip(mesh, profile, d, -1.0f);
  return mesh.Take();
}
