// The garage's own textures: cladding, steel, roller doors, tyres, the
// concrete floor, the turntable's plate and ring with their normal maps, and
// the cut-out mesh and truss.
#include <cmath>

#include "tools/gen/garage/Garage.h"
#include "tools/gen/objects/ObjectSurface.h"

namespace {

// Paints the garage's surfaces procedurally: for each texture a function maps a point, in metres
// or in fractions of the image, to a colour, and the finished picture is saved as a TGA. The
// opaque surfaces go through a SurfaceCanvas, while the two cut-outs are painted straight into an
// Image because their alpha matters. Only the turntable plate and its ring give real heights; they
// derive a normal map from the canvas after filling it, and the others leave the height at 0. The
// painters share no state, so their order matters only inside each one, where later shapes and
// lettering cover the fill.
float Fract(float v) { return v - std::floor(v); }

// The whole image as a frame of width x height metres.
Frame Metres(int pw, int ph, float width, float height) { return {0, 0, pw, ph, 0, 0, width, height}; }

bool Save(SurfaceCanvas& canvas, const std::string& path, int channels = 3) {
  return SaveTga(canvas.Colour(), path, channels);
}

// 4 m of wall, full height: block plinth, a red band, ribbed cladding with a high window.
bool Wall(const std::string& folder) {
  SurfaceCanvas c(512, 1024);
  const float h = k_GarageWallHeight;
  c.Fill(Metres(512, 1024, 4, h), [&](Vec2 p) {
    const float g = Grime(p, 0.6f, 401), fine = Grime(p, 0.05f, 403);
    if (p.y < 1.2f) {
      // Blocks are 0.4 m by 0.2 m, and odd courses shift by half a block. At (0.5, 0.3) row is 1.5
      // and col is 1.25 + 0.5 = 1.75. Ten whole blocks fit in the 4 m, so the bond continues
      // across the image's side edges.
      const float row = p.y / 0.2f, col = p.x / 0.4f + (int(row) % 2 ? 0.5f : 0);
      // Both fractions are scaled back to metres before they are compared, so upright and level
      // joints come out equally wide: 6 mm on each side of the edge.
      const float joint = std::min(std::min(Fract(row), 1 - Fract(row)) * 0.2f, std::min(Fract(col), 1 - Fract(col)) * 0.4f);
      const float k = (0.55f + 0.12f * g + 0.08f * fine) * (joint < 0.006f ? 0.75f : 1.0f);
      return Surface{{k, k * 0.99f, k * 0.96f, 1}, 0};
    }
    // Needs no lower bound, because the plinth has already returned for everything below 1.2 m.
    if (p.y < 1.5f) return Surface{Scale({0.7f, 0.1f, 0.08f, 1}, 0.9f + 0.15f * g), 0};
    // A strip of high windows, one per bay.
    const float window = SdBox(p, {2, 3.9f}, {1.3f, 0.45f});
    // The distance is negative inside the pane, so 0 to 0.06 is the frame around it; the second
    // test adds a 6 cm bar down the middle.
    if (window < 0.06f) {
      if (window > 0 || std::fabs(p.x - 2) < 0.03f) return Surface{{0.3f, 0.32f, 0.35f, 1}, 0};
      // The glass brightens from its lower edge at 3.45 m upwards. The comparison counts as 0 or 1
      // and adds a diagonal glint over one fifth of every 1.25 m of x + y.
      const float sheen = SmoothStep(0.0f, 0.9f, p.y - 3.45f) * 0.25f + 0.15f * (Fract((p.x + p.y) * 0.8f) < 0.2f);
      return Surface{{0.16f + sheen, 0.24f + sheen, 0.32f + sheen, 1}, 0};
    }
    // A rib every 0.25 m gives 16 whole ribs in 4 m, so repeats of the image meet without a step.
    const float rib = 0.5f + 0.5f * std::cos(p.x * 2 * 3.14159265f / 0.25f);
    const float k = (0.62f + 0.08f * g + 0.04f * fine) * (0.86f + 0.14f * rib);
    // The noise varies 20 times faster across than up, which draws it out into vertical streaks.
    const float streak = SmoothStep(0.6f, 0.9f, TileNoise(p.x * 12, p.y * 0.6f, 4096, 405)) * 0.12f;
    return Surface{{k * 0.92f - streak, k * 0.95f - streak, k - streak, 1}, 0};
  });
  return Save(c, folder + "wall.tga");
}

bool Steel(const std::string& folder) {
  SurfaceCanvas c(256, 256);
  c.Fill(Metres(256, 256, 1, 1), [](Vec2 p) {
    const float g = Grime(p, 0.3f, 411), fine = Grime(p, 0.03f, 413);
    return Surface{Scale({0.12f, 0.3f, 0.6f, 1}, 0.8f + 0.25f * g - 0.06f * fine), 0};
  });
  return Save(c, folder + "steel.tga");
}

bool Shutter(const std::string& folder) {
  SurfaceCanvas c(512, 512);
  c.Fill(Metres(512, 512, 6, 4.2f), [](Vec2 p) {
    // Slats are 0.1 m high: the sine rounds each one and its lowest 8% is a dark groove. At slat
    // 0.04 the rounding gives about 0.825, and the groove takes that to about 0.495.
    const float slat = Fract(p.y / 0.1f), g = Grime(p, 0.5f, 421);
    float k = (0.6f + 0.1f * g) * (0.8f + 0.2f * std::sin(slat * 3.14159265f)) * (slat < 0.08f ? 0.6f : 1.0f);
    if (std::fabs(p.x - 3) > 2.85f || p.y < 0.15f) k *= 0.55f;  // guide rails and bottom bar
    // The edges are given in reverse, so the dirt is strongest at the floor and gone 1 m up.
    k *= 1.0f - 0.3f * SmoothStep(1.0f, 0.0f, p.y) * Grime(p, 0.15f, 423);
    return Surface{{k, k * 1.01f, k * 1.03f, 1}, 0};
  });
  // Panel and lettering use the fill's 6 x 4.2 m frame, so the square image's unequal scales are
  // undone once it is stretched over a door of that shape. The panel must come before the text it
  // backs.
  c.Shape(Metres(512, 512, 6, 4.2f), [](Vec2 p) { return SdBox(p, {3, 2.9f}, {1.6f, 0.28f}, 0.05f); },
          {0.95f, 0.75f, 0.05f, 1}, 0);
  c.Text(Metres(512, 512, 6, 4.2f), "WORKSHOP", {3, 2.76f}, 0.36f, 0.5f, FontFace::SansBold, {0.08f, 0.08f, 0.08f, 1}, 0);
  return Save(c, folder + "shutter.tga");
}

// One turn of tread round the tyre (four turns per wrap), the sidewall above and below.
bool Tyre(const std::string& folder) {
  SurfaceCanvas c(256, 128);
  c.Fill(Metres(256, 128, 1, 1), [](Vec2 p) {
    const float side = std::fabs(p.y - 0.5f);
    float k = 0.07f + 0.03f * Grime(p, 0.1f, 431);
    if (side < 0.22f) {
      // The upper half of the tread is shifted by half a block. Twelve whole blocks fit across, so
      // the pattern closes on itself round the tyre.
      const float block = Fract(p.x * 12 + (p.y > 0.5f ? 0.5f : 0));
      k *= block < 0.2f ? 0.5f : 1.3f;
    } else if (std::fabs(side - 0.36f) < 0.03f) {
      k = 0.5f;  // a painted line on the sidewall
    }
    return Surface{{k, k, k * 1.05f, 1}, 0};
  });
  return Save(c, folder + "tyre.tga");
}

// Sealed concrete with saw-cut joints every 4 m.
bool Floor(const std::string& folder) {
  SurfaceCanvas c(1024, 1024);
  c.Fill(Metres(1024, 1024, 4, 4), [](Vec2 p) {
    const float g = Grime(p, 0.8f, 441), fine = Grime(p, 0.04f, 443), spot = Grime(p, 0.15f, 445);
    float k = 0.42f + 0.1f * g + 0.05f * fine - 0.08f * SmoothStep(0.65f, 0.8f, spot);
    // The distance is to the image's own edge, so each copy carries half a joint: 12 mm here and
    // 12 mm on its neighbour make one 24 mm cut.
    const float joint = std::min(std::min(p.x, 4 - p.x), std::min(p.y, 4 - p.y));
    if (joint < 0.012f) k *= 0.55f;
    return Surface{{k, k * 0.98f, k * 0.95f, 1}, 0};
  });
  return Save(c, folder + "floor.tga");
}

// Chequer plate: raised diagonal bars in alternating directions, polished steel.
bool Turntable(const std::string& folder) {
  SurfaceCanvas c(512, 512);
  const Frame f = Metres(512, 512, 2, 2);
  c.Fill(f, [](Vec2 p) {
    const float cell = 0.1f;
    const Vec2 q{Fract(p.x / cell) - 0.5f, Fract(p.y / cell) - 0.5f};
    // Parity of column plus row turns neighbouring bars at right angles. Twenty cells fit in 2 m,
    // and because that is even the alternation also holds across the image's edges.
    const bool flip = (int(std::floor(p.x / cell)) + int(std::floor(p.y / cell))) % 2;
    const Vec2 r = Rotate(q, flip ? 45.0f : -45.0f);
    const float bar = SdBox(r, {}, {0.28f, 0.07f}, 0.06f);
    // Sizes here are in cells of 0.1 m, so the bar's flank slopes over 5 mm. A hard step would
    // leave the normal map no slope to show.
    const float raised = 1.0f - SmoothStep(-0.03f, 0.02f, bar);
    const float g = Grime(p, 0.3f, 451), brush = TileNoise(p.x * 200, p.y * 4, 4096, 453);
    const float k = 0.36f + 0.08f * g + 0.05f * brush + 0.14f * raised;
    return Surface{{k, k * 1.01f, k * 1.03f, 1}, 0.0025f * raised};
  });
  Image normals = c.Normals(f);
  return Save(c, folder + "turntable.tga") && SaveTga(normals, folder + "turntable_n.tga", 3);
}

bool Ring(const std::string& folder) {
  SurfaceCanvas c(256, 64);
  const Frame f = Metres(256, 64, 2, 0.5f);
  c.Fill(f, [](Vec2 p) {
    const float brush = TileNoise(p.x * 300, p.y * 2, 4096, 461);
    const float k = 0.58f + 0.1f * brush + 0.08f * std::sin(p.y * 20);
    // Folding x into 0.5 m repeats one circle at 0.25, 0.75, 1.25 and 1.75 m. At x = 1.3 the
    // folded value is 0.3, which is 3 cm outside the bolt.
    const float bolt = SdCircle({Fract(p.x / 0.5f) * 0.5f, p.y}, {0.25f, 0.25f}, 0.02f);
    // The bolts change only the height, so they show in the normal map and not in the colour.
    return Surface{{k, k, k * 1.02f, 1}, bolt < 0 ? 0.002f : 0.0f};
  });
  Image normals = c.Normals(f);
  return Save(c, folder + "ring.tga") && SaveTga(normals, folder + "ring_n.tga", 3);
}

// Welded mesh: alpha 0 between the wires, which the cut-out drawing discards.
bool Mesh(const std::string& folder) {
  Image image(256, 256);
  Paint(image, WholeFrame(image, 0, 0, 1, 1), [](Vec2 p, float upp) {
    const float cell = 1.0f / 10, wire = 0.006f;
    const float d = std::min(std::fabs(Fract(p.x / cell) - 0.5f), std::fabs(Fract(p.y / cell) - 0.5f)) * cell;
    const float frame = std::min(std::min(p.x, 1 - p.x), std::min(p.y, 1 - p.y));
    // Returning before the wires are looked at keeps a solid 25 mm border on all four sides.
    if (frame < 0.025f) return Rgba{0.3f, 0.32f, 0.35f, 1};
    const float cover = Coverage(cell * 0.5f - d - wire, upp) > 0.5f ? 1.0f : 0.0f;
    return Rgba{0.55f, 0.57f, 0.6f, cover};
  });
  return SaveTga(image, folder + "mesh.tga", 4);
}

// A lattice truss two metres long: chords top and bottom, diagonals between.
bool Truss(const std::string& folder) {
  Image image(512, 256);
  Paint(image, WholeFrame(image, 0, 0, 2, 1), [](Vec2 p, float upp) {
    float d = std::min(std::fabs(p.y - 0.06f), std::fabs(p.y - 0.94f)) - 0.05f;
    // Folds the two metres into two equal bays, so the diagonals and the post below are described
    // once.
    const float x = Fract(p.x / 1.0f);
    d = std::min(d, SdSegment({x, p.y}, {0, 0.06f}, {0.5f, 0.94f}, 0.025f));
    d = std::min(d, SdSegment({x, p.y}, {0.5f, 0.94f}, {1, 0.06f}, 0.025f));
    d = std::min(d, std::fabs(x - 0.5f) - 0.02f);
    const float shade = 0.85f + 0.15f * std::sin(p.y * 9);
    return Rgba{0.85f * shade, 0.55f * shade, 0.08f, d < upp ? 1.0f : 0.0f};
  });
  return SaveTga(image, folder + "truss.tga", 4);
}

}  // namespace

// Stops at the first failure and leaves the files already written in place. The folder is joined
// directly to the file names, so it must end with a separator.
bool WriteGarageTextures(const std::string& folder) {
  return Wall(folder) && Steel(folder) && Shutter(folder) && Tyre(folder) && Floor(folder) && Turntable(folder) &&
         Ring(folder) && Mesh(folder) && Truss(folder);
}
