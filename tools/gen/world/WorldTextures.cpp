/*
 * Paints the world's textures procedurally and describes the materials that use them. Each painter
 * is a pure function from a texture coordinate to a colour, built on hashed lattice noise plus
 * hard-edged bands and ribs. Three constant tables tie a name, size and alpha flag to a painter.
 * One path through a table yields material records that name the image files; the other samples
 * the painters pixel by pixel and writes those files. Both derive the file name from the same
 * table entry, so they agree without sharing any mutable state. Seeds are fixed, so repeated runs
 * paint the same picture.
 */
#include "tools/gen/world/WorldTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "tools/datawrite/TgaWriter.h"

namespace {

// Components are nominally 0..1, but painters may scale them past 1; they are clamped only when
// the pixels are written.
struct Rgba {
  float r, g, b, a = 1.0f;
};

// Tileable value noise: lattice of `period` cells over the image, so the
// texture repeats without a seam.
float Hash(int x, int y, int seed) {
  // Unsigned arithmetic makes the overflow wrap in a defined way, and lets negative coordinates
  // hash too.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The low 16 bits are divided by 65535, so both 0 and 1 can come out.
  return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Blends the hashes of the four lattice corners round the point, first along u and then along v.
float ValueNoise(float u, float v, int period, int seed) {
  float x = u * period, y = v * period;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  // Smoothstep flattens the blend at the lattice lines, so cell borders do not show as creases:
  // 0.25 becomes 0.156, while 0 and 1 stay put.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) {
    // The double modulo wraps negative indices as well: with period 8, -1 becomes 7 and 8 becomes
    // 0, so the last cell blends back into the first.
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return a + (b - a) * fy;
}

// Several octaves, 0..1.
float Fractal(float u, float v, int period, int seed, int octaves = 4) {
  float sum = 0, weight = 0, amp = 1;
  for (int o = 0; o < octaves; ++o) {
    // Doubling the period keeps it a whole number, so each octave still wraps at the edge. A
    // period of 8 gives lattices of 8, 16, 32 and 64 cells.
    sum += ValueNoise(u, v, period << o, seed + o * 31) * amp;
    weight += amp;
    amp *= 0.5f;
  }
  // Dividing by the summed weights (1.875 for four octaves) brings the result back to 0..1,
  // whatever the octave count.
  return sum / weight;
}

Rgba Mix(Rgba a, Rgba b, float t) {
  // Callers rely on this clamp: Weeds passes a ratio that exceeds 1 above a blade's tip.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Alpha is left alone, so darkening a cut-out texture does not make it partly transparent.
Rgba Scale(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

using Painter = std::function<Rgba(float u, float v)>;  // u, v in 0..1, v = 0 the bottom row

// Shares its name with the road paint painter below; the arguments, or the pointer type in the
// table, pick the overload.
bool Paint(const std::string& path, int width, int height, bool alpha, const Painter& painter) {
  const int channels = alpha ? 4 : 3;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Sampling at pixel centres keeps u and v strictly inside 0..1. Rows are stored from v = 0
      // upward, so the bottom row comes first in the buffer.
      Rgba c = painter((x + 0.5f) / width, (y + 0.5f) / height);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
      const float values[4] = {c.r, c.g, c.b, c.a};
      for (int i = 0; i < channels; ++i)
        p[i] = static_cast<uint8_t>(std::lround(std::clamp(values[i], 0.0f, 1.0f) * 255.0f));
    }
  return WriteTga(path, width, height, channels, pixels);
}

// Uses floor rather than truncation, so negative input also lands in 0..1: -0.25 gives 0.75. Fence
// depends on this.
float Frac(float x) { return x - std::floor(x); }
// Half-open, so bands that share an edge never both claim a point.
float Band(float x, float lo, float hi) { return x >= lo && x < hi ? 1.0f : 0.0f; }

Rgba Asphalt(float u, float v, int seed) {
  float n = Fractal(u, v, 8, seed);
  // The cells are no larger than a pixel at the sizes in the tables, so the grain varies from
  // pixel to pixel, unlike the smooth noise above.
  float grain = Hash(static_cast<int>(u * 512), static_cast<int>(v * 512), seed + 7);
  float g = 0.24f + 0.08f * n + 0.06f * (grain - 0.5f);
  return {g, g, g * 1.04f};
}

Rgba Road(float u, float v) {
  // The image is twice as tall as it is wide, so doubling v keeps the asphalt's noise cells square
  // in pixels.
  Rgba c = Asphalt(u, v * 2, 11);
  float wear = Fractal(u, v, 4, 5);
  Rgba paint{0.92f, 0.92f, 0.88f};
  float line = Band(u, 0.04f, 0.065f) + Band(u, 0.935f, 0.96f);      // edge lines
  line += Band(u, 0.488f, 0.512f) * Band(Frac(v * 2), 0.0f, 0.45f);  // dashed centre line
  // The line bands do not overlap, so line is 0 or 1. Wear lowers the paint's cover from 0.9 to
  // 0.55, letting asphalt show through.
  if (line > 0) c = Mix(c, paint, 0.9f - 0.35f * wear);
  // A darker band where the tyres run.
  float track = Band(u, 0.2f, 0.32f) + Band(u, 0.68f, 0.8f);
  return Scale(c, 1.0f - 0.06f * track);
}

Rgba Junction(float u, float v) {
  Rgba c = Asphalt(u, v, 23);
  float patch = Fractal(u, v, 3, 41);
  return patch > 0.62f ? Scale(c, 0.82f) : c;
}

Rgba Kerb(float u, float v) {
  bool red = Frac(u * 2) < 0.5f;
  Rgba c = red ? Rgba{0.72f, 0.12f, 0.1f} : Rgba{0.9f, 0.9f, 0.88f};
  float n = Fractal(u, v, 4, 3);
  return Scale(c, 0.85f + 0.2f * n);
}

Rgba KerbStone(float u, float v) {
  float n = Fractal(u, v, 4, 13), g = 0.6f + 0.12f * n;
  Rgba c{g, g * 0.98f, g * 0.95f};
  return Frac(u * 2) < 0.04f ? Scale(c, 0.6f) : c;  // joints between the stones
}

Rgba Paint(float u, float v) {
  float wear = Fractal(u, v, 4, 17);
  // Paint is whole up to a wear of 0.6, then fades into asphalt: 0.7 gives 0.2, and the most is
  // 0.8.
  Rgba c = Mix({0.93f, 0.93f, 0.9f}, Asphalt(u, v, 19), wear > 0.6f ? (wear - 0.6f) * 2.0f : 0.0f);
  return c;
}

Rgba Grass(float u, float v) {
  float n = Fractal(u, v, 6, 101), blades = Hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 9);
  Rgba c = Mix({0.23f, 0.33f, 0.13f}, {0.42f, 0.45f, 0.2f}, n);
  c = Mix(c, {0.45f, 0.4f, 0.27f}, Fractal(u, v, 2, 77) > 0.68f ? 0.5f : 0.0f);  // worn, dry patches
  return Scale(c, 0.85f + 0.3f * blades);
}

Rgba Concrete(float u, float v) {
  float n = Fractal(u, v, 8, 201), grain = Hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 3);
  float g = 0.55f + 0.12f * n + 0.05f * (grain - 0.5f);
  Rgba c{g, g * 0.98f, g * 0.94f};
  if (Frac(u * 2) < 0.012f || Frac(v * 2) < 0.012f) c = Scale(c, 0.6f);  // slab joints
  if (Fractal(u, v, 3, 9) > 0.7f) c = Scale(c, 0.8f);                    // oil stains
  return c;
}

Rgba Gravel(float u, float v) {
  float stones = Fractal(u, v, 32, 301, 2), n = Fractal(u, v, 4, 302);
  float g = 0.38f + 0.3f * stones;
  return Mix({g, g * 0.95f, g * 0.88f}, {0.42f, 0.36f, 0.28f}, n * 0.6f);
}

Rgba Pavement(float u, float v) {
  float n = Fractal(u, v, 8, 401);
  float g = 0.6f + 0.1f * n;
  Rgba c{g, g * 0.97f, g * 0.93f};
  // Odd columns shift by half a slab. The even number of columns keeps that alternation intact
  // where the tile repeats.
  float su = Frac(u * 4), sv = Frac(v * 8 + (static_cast<int>(u * 4) % 2) * 0.5f);
  if (su < 0.04f || sv < 0.06f) c = Scale(c, 0.7f);
  return c;
}

Rgba Cladding(float u, float v) {
  float rib = 0.5f + 0.5f * std::sin(u * 6.2831853f * 16);
  Rgba base = Mix({0.55f, 0.6f, 0.64f}, {0.7f, 0.73f, 0.75f}, rib);
  // Scaling u up and v down stretches the noise into tall, narrow streaks. Below, the factor (1 -
  // v) makes the rust strongest near the foot.
  float streak = Fractal(u * 4, v * 0.25f, 8, 501, 3);
  base = Mix(base, {0.45f, 0.32f, 0.22f}, streak > 0.66f ? (streak - 0.66f) * 2.5f * (1 - v) : 0);
  // Plinth and band come after the rust and replace it, so neither shows streaks.
  if (Band(v, 0.0f, 0.08f) > 0) base = {0.3f, 0.32f, 0.34f};   // dark plinth
  if (Band(v, 0.9f, 0.94f) > 0) base = {0.18f, 0.33f, 0.55f};  // company band
  return base;
}

Rgba Brick(float u, float v) {
  float rows = v * 32, row = std::floor(rows);
  float cols = u * 16 + (static_cast<int>(row) % 2) * 0.5f;
  float mortar = (Frac(rows) < 0.12f || Frac(cols) < 0.06f) ? 1.0f : 0.0f;
  float tone = Hash(static_cast<int>(std::floor(cols)), static_cast<int>(row), 601);
  Rgba brick = Mix({0.5f, 0.2f, 0.14f}, {0.66f, 0.33f, 0.22f}, tone);
  Rgba c = mortar > 0 ? Rgba{0.62f, 0.6f, 0.55f} : brick;
  // A row of windows in the upper half.
  float wu = Frac(u * 4), wv = v;
  // Windows overwrite bricks and mortar alike; the final noise scale then weathers both together.
  if (wv > 0.55f && wv < 0.8f && wu > 0.2f && wu < 0.8f) {
    c = Mix({0.15f, 0.2f, 0.26f}, {0.45f, 0.55f, 0.62f}, (wv - 0.55f) * 3);
    if (std::fabs(wu - 0.5f) < 0.015f || std::fabs(wv - 0.67f) < 0.01f) c = {0.2f, 0.2f, 0.2f};
  }
  return Scale(c, 0.9f + 0.2f * Fractal(u, v, 4, 602));
}

Rgba Roof(float u, float v) {
  float rib = 0.5f + 0.5f * std::sin(u * 6.2831853f * 12);
  float n = Fractal(u, v, 6, 701);
  Rgba c = Mix({0.36f, 0.38f, 0.4f}, {0.5f, 0.52f, 0.53f}, rib * 0.6f + n * 0.4f);
  if (Fractal(u, v, 3, 702) > 0.7f) c = Mix(c, {0.42f, 0.3f, 0.2f}, 0.5f);
  return c;
}

Rgba Container(float u, float v) {
  static const Rgba colours[k_ContainerColours] = {
      {0.68f, 0.18f, 0.12f}, {0.15f, 0.3f, 0.55f}, {0.2f, 0.45f, 0.25f}, {0.8f, 0.55f, 0.15f}};
  // The image stacks one band per colour, with array order running from the bottom up. With four
  // colours, v = 0.3 falls in band 1 at local 0.2. Changing the order or count moves each band's v
  // range.
  int band = std::clamp(static_cast<int>(v * k_ContainerColours), 0, k_ContainerColours - 1);
  float local = v * k_ContainerColours - band;
  float rib = 0.5f + 0.5f * std::sin(u * 6.2831853f * 24);
  Rgba c = Scale(colours[band], 0.8f + 0.25f * rib);
  if (local < 0.06f || local > 0.94f) c = Scale(colours[band], 0.55f);  // top and bottom rails
  float rust = Fractal(u, v, 8, 801 + band);
  return Mix(c, {0.4f, 0.25f, 0.15f}, rust > 0.7f ? (rust - 0.7f) * 2.0f : 0);
}

Rgba Tank(float u, float v) {
  float n = Fractal(u, v, 8, 901);
  Rgba c = Mix({0.78f, 0.79f, 0.78f}, {0.88f, 0.88f, 0.86f}, n);
  if (Frac(v * 6) < 0.02f || Frac(u * 12) < 0.008f) c = Scale(c, 0.75f);  // weld seams
  if (v < 0.1f) c = Mix(c, {0.5f, 0.38f, 0.28f}, (0.1f - v) * 6);         // splash at the foot
  return c;
}

Rgba ConcreteWall(float u, float v) {
  float n = Fractal(u, v, 6, 1001);
  float g = 0.6f + 0.12f * n;
  Rgba c{g, g * 0.98f, g * 0.95f};
  if (Frac(u * 2) < 0.015f) c = Scale(c, 0.55f);  // panel joints
  // The factor reaches 1 exactly at v = 0.15, so the dirt at the foot fades out without a visible
  // step.
  if (v < 0.15f) c = Scale(c, 0.85f + v);
  return c;
}

Rgba Metal(float u, float v) {
  float n = Fractal(u, v, 8, 1101);
  float g = 0.55f + 0.2f * n;
  return {g, g * 1.01f, g * 1.03f};
}

Rgba Door(float u, float v) {
  // A ramp that drops back at each slat, which reads as overlapping slats.
  float slat = Frac(v * 24);
  Rgba c = Mix({0.55f, 0.56f, 0.52f}, {0.72f, 0.72f, 0.68f}, slat);
  // The gantry crane in the container lots uses the door material too, so changes here show on its
  // legs and beams.
  if (u < 0.04f || u > 0.96f || v > 0.95f) c = {0.9f, 0.7f, 0.1f};  // yellow frame
  return Scale(c, 0.9f + 0.15f * Fractal(u, v, 4, 1201));
}

Rgba Wood(float u, float v) {
  float plank = Frac(u * 5);
  float grain = Fractal(u * 0.5f, v * 4, 8, 1301, 3);
  Rgba c = Mix({0.52f, 0.38f, 0.22f}, {0.7f, 0.55f, 0.35f}, grain);
  if (plank < 0.08f) c = Scale(c, 0.5f);
  return c;
}

Rgba Windows(float u, float v) {
  float wu = Frac(u * 4), wv = Frac(v * 2);
  Rgba frame{0.82f, 0.82f, 0.8f};
  // Only the left edge has a frame; the next pane's left edge closes the right side. Two rows of
  // panes give two storeys per tile.
  if (wu < 0.08f || wv < 0.12f || wv > 0.9f) return Scale(frame, 0.9f + 0.1f * Fractal(u, v, 4, 1401));
  float sky = Fractal(u, v, 2, 1402);
  return Mix({0.12f, 0.18f, 0.26f}, {0.45f, 0.58f, 0.68f}, wv * 0.6f + sky * 0.4f);
}

Rgba Tree(float u, float v) {
  // A trunk below, a ragged canopy above; alpha cuts the outline.
  float dx = (u - 0.5f) * 2, dy = (v - 0.58f) / 0.42f;
  // 1 at the canopy's centre, 0 on an ellipse touching the image's sides and top, and negative
  // beyond.
  float canopy = 1.0f - (dx * dx + dy * dy);
  float leaves = Fractal(u, v, 12, 1501, 3);
  // Noise moves the outline by up to 0.45 either way. On the ellipse itself, leaves of 0.6 give
  // 0.09 and stay, while 0.5 gives 0 and is cut.
  float edge = canopy + (leaves - 0.5f) * 0.9f;
  bool trunk = std::fabs(u - 0.5f) < 0.035f + 0.02f * (0.3f - v) && v < 0.45f;
  if (edge > 0.05f) {
    float shade = 0.55f + 0.45f * v + 0.3f * (leaves - 0.5f);
    Rgba c = Mix({0.12f, 0.24f, 0.08f}, {0.3f, 0.42f, 0.14f}, leaves);
    return {c.r * shade, c.g * shade, c.b * shade, 1.0f};
  }
  if (trunk) return {0.3f, 0.22f, 0.15f, 1.0f};
  // Clear pixels still carry green, so filtering across the cut edge blends in leaf colour rather
  // than black.
  return {0.2f, 0.3f, 0.12f, 0.0f};
}

Rgba Fence(float u, float v) {
  // Chain link diamonds between a post at the tile's left edge and a top rail.
  Rgba steel{0.62f, 0.64f, 0.64f, 1.0f};
  if (u < 0.03f || v > 0.95f) return Scale(steel, 0.8f);
  if (v < 0.03f) return Scale(steel, 0.7f);
  // Doubling u matches the 2:1 image, so the diamonds are as wide as they are high in pixels.
  // Whole wire counts along both axes make the mesh meet itself at the edges.
  float a = Frac((u * 2 + v) * 8), b = Frac((u * 2 - v) * 8);
  bool wire = a < 0.12f || b < 0.12f;
  return wire ? steel : Rgba{0.5f, 0.5f, 0.5f, 0.0f};
}

Rgba Weeds(float u, float v) {
  // Blades fanning out from the bottom centre.
  float angle = std::atan2(u - 0.5f, v + 0.05f);
  // Adding 20 keeps the value positive, so truncation acts as floor; otherwise the two cells
  // beside the middle would share a hash.
  float blade = Frac(angle * 9 + Hash(static_cast<int>(angle * 9 + 20), 0, 1601) * 0.3f);
  float height = 0.55f + 0.4f * Hash(static_cast<int>(angle * 9 + 20), 1, 1602);
  bool on = blade < 0.35f && v < height;
  Rgba c = Mix({0.22f, 0.3f, 0.1f}, {0.55f, 0.55f, 0.28f}, v / height);
  return {c.r, c.g, c.b, on ? 1.0f : 0.0f};
}

Ms3dMaterialOut Material(const std::string& name, const std::string& texture) {
  Ms3dMaterialOut m;
  m.name = name;
  // A bare file name, without the folder that WriteAll puts in front when writing.
  m.texture = texture;
  m.ambient = {0.45f, 0.45f, 0.45f, 1.0f};
  m.diffuse = {0.8f, 0.8f, 0.8f, 1.0f};
  // Stays opaque even for trees and fences; their cut-outs come from the texture's alpha channel.
  m.transparency = 1.0f;
  return m;
}

struct TextureSpec {
  const char* name;
  int width, height;
  bool alpha;
  Rgba (*painter)(float, float);
};

constexpr TextureSpec k_RoadTextures[] = {{"road", 128, 256, false, Road},
                                          {"junction", 256, 256, false, Junction},
                                          {"kerb", 64, 32, false, Kerb},
                                          {"kerb_stone", 64, 32, false, KerbStone},
                                          {"road_paint", 64, 64, false, Paint}};
// Checks only the count: two swapped entries would still compile, and the material list comes out
// in table order.
static_assert(std::size(k_RoadTextures) == RoadMat::Count);
constexpr TextureSpec k_MapTextures[] = {
    {"grass", 256, 256, false, Grass},       {"concrete", 256, 256, false, Concrete},
    {"gravel", 256, 256, false, Gravel},     {"pavement", 128, 128, false, Pavement},
    {"cladding", 256, 256, false, Cladding}, {"brick", 256, 256, false, Brick},
    {"roof", 256, 256, false, Roof},         {"container", 128, 256, false, Container},
    {"tank", 256, 256, false, Tank},         {"concrete_wall", 256, 128, false, ConcreteWall},
    {"metal", 64, 64, false, Metal},         {"door", 128, 128, false, Door},
    {"wood", 128, 128, false, Wood},         {"windows", 256, 128, false, Windows},
    {"tarmac", 128, 128, false, Junction}};
static_assert(std::size(k_MapTextures) == MapMat::Count);
// The alpha flag must be set here, since Paint drops a painter's fourth component otherwise and
// the cut-outs would turn solid.
constexpr TextureSpec k_SeeThroughTextures[] = {
    {"tree", 256, 256, true, Tree}, {"fence", 128, 64, true, Fence}, {"weeds", 128, 128, true, Weeds}};
static_assert(std::size(k_SeeThroughTextures) == SeeMat::Count);

template <size_t N>
std::vector<Ms3dMaterialOut> MaterialsOf(const TextureSpec (&specs)[N]) {
  std::vector<Ms3dMaterialOut> out;
  for (const TextureSpec& spec : specs) out.push_back(Material(spec.name, std::string(spec.name) + ".tga"));
  return out;
}

template <size_t N>
bool WriteAll(const std::string& folder, const TextureSpec (&specs)[N]) {
  // Stops at the first file that fails; those already written stay in the folder.
  for (const TextureSpec& spec : specs)
    if (!Paint(folder + "/" + spec.name + ".tga", spec.width, spec.height, spec.alpha, spec.painter)) return false;
  return true;
}

}  // namespace

std::vector<Ms3dMaterialOut> RoadMaterials() { return MaterialsOf(k_RoadTextures); }
std::vector<Ms3dMaterialOut> MapMaterials() { return MaterialsOf(k_MapTextures); }
std::vector<Ms3dMaterialOut> SeeThroughMaterials() { return MaterialsOf(k_SeeThroughTextures); }

bool WriteWorldTextures(const std::string& folder) {
  // A failure in one table skips the tables after it.
  return WriteAll(folder, k_RoadTextures) && WriteAll(folder, k_MapTextures) &&
         WriteAll(folder, k_SeeThroughTextures);
}
