// The pictures of the object atlas: billboard posters, road signs, the tall
// forecourt signs and the barrier boards.
#include <cmath>

#include "tools/gen/objects/ObjectTextures.h"

namespace {

// Using floor keeps negative input in 0 to 1 as well: -0.25 gives 0.75, so patterns repeat evenly
// across zero.
float Fract(float v) { return v - std::floor(v); }

constexpr Rgba k_White{0.95f, 0.95f, 0.93f, 1}, k_Black{0.06f, 0.06f, 0.07f, 1};
constexpr Rgba k_Red{0.78f, 0.07f, 0.05f, 1}, k_Yellow{0.98f, 0.76f, 0.05f, 1};

// Printed faces fade and weather a little.
Surface Printed(Vec2 p, Rgba colour, uint32_t seed) {
  // With grime in 0 to 1 the brightness runs from 0.9 to 1.02 of the given colour.
  const float g = Grime(p, 0.5f, seed);
  return {Scale(colour, 0.9f + 0.12f * g), 0.0f};
}

// A poster on a billboard: pasted sheets, a steel frame round the edge.
template <class Background>
Frame Poster(SurfaceCanvas& c, ObjectTile tile, Background&& background) {
  const Frame f = ObjectTileFrame(tile);
  // Fill replaces both colour and relief over the whole frame, so it has to run before any shape
  // or text on the same tile.
  c.Fill(f, [&](Vec2 p) {
    // Adding the tile number to the seed gives each poster its own weathering.
    Surface s = Printed(p, background(p), 200 + static_cast<int>(tile));
    // This is the distance in metres to the nearest multiple of 1.5. At x = 1.503 it is 0.003,
    // inside the 0.006 limit, so the pixel is darkened and sunk slightly.
    const float seam = std::fabs(Fract(p.x / 1.5f + 0.5f) - 0.5f) * 1.5f;
    if (seam < 0.006f) s = {Scale(s.colour, 0.85f), -0.0005f};
    return s;
  });
  return f;
}

void FramePoster(SurfaceCanvas& c, const Frame& f) {
  // Negating the box distance turns the shape inside out: it covers everything beyond x 0.1 to 5.9
  // and y 0.1 to 3.5, which leaves a raised border.
  c.Shape(f, [](Vec2 p) { return -SdBox(p, {3, 1.8f}, {2.9f, 1.7f}); }, {0.5f, 0.52f, 0.55f, 1}, 0.02f);
  // Dirt is strongest at the foot, up to 30% darker, and fades out by y = 0.5. It multiplies what
  // is already painted, so FramePoster is called after the lettering.
  c.Tint(f, [](Vec2 p) { return 1.0f - 0.3f * SmoothStep(0.5f, 0.0f, p.y) * Grime(p, 0.3f, 251); });
}

void Ads(SurfaceCanvas& c) {
  // Tyres: charcoal with an orange sweep and a tyre.
  Frame f = Poster(c, ObjectTile::AdTyres, [](Vec2 p) {
    // The sweep climbs 0.35 per metre: at x = 2 it covers y from 0.3 to 0.8.
    const float band = p.y - 0.35f * p.x;
    return band > -0.4f && band < 0.1f ? Rgba{1.0f, 0.45f, 0.05f, 1} : Mix(Rgba{0.08f, 0.08f, 0.1f, 1}, Rgba{0.2f, 0.2f, 0.24f, 1}, p.y / 3.6f);
  });
  c.Shape(f, [](Vec2 p) { return SdRing(p, {5.0f, 1.95f}, 0.62f, 0.26f); }, {0.04f, 0.04f, 0.05f, 1}, 0.0f);
  c.Shape(f, [](Vec2 p) {
    const Vec2 d = p - Vec2{5.0f, 1.95f};
    // A full turn spans 36 units, so there is one tread block every 10 degrees.
    const float a = std::atan2(d.y, d.x) * 18 / 3.14159265f;
    // max intersects a ring from 0.77 to 0.91 with wedges filling half of each step. The 0.2
    // brings the angular term near metres, as a step is about 0.15 long at that radius.
    return std::max(std::fabs(Length(d) - 0.84f) - 0.07f, (std::fabs(Fract(a) - 0.5f) - 0.25f) * 0.2f);
  }, {0.04f, 0.04f, 0.05f, 1}, 0.0f);
  c.Shape(f, [](Vec2 p) { return SdRing(p, {5.0f, 1.95f}, 0.3f, 0.06f); }, {0.75f, 0.76f, 0.8f, 1}, 0.0f);
  c.Shape(f, [](Vec2 p) { return SdCircle(p, {5.0f, 1.95f}, 0.09f); }, {0.75f, 0.76f, 0.8f, 1}, 0.0f);
  c.Text(f, "GRIPLINE", {0.35f, 2.35f}, 0.64f, 0, FontFace::SansBold, k_White, 0.0f);
  c.Text(f, "TYRES", {0.4f, 1.45f}, 0.6f, 0, FontFace::SansBold, {1.0f, 0.5f, 0.08f, 1}, 0.0f);
  c.Text(f, "GRIP THAT LASTS THE DISTANCE", {0.4f, 0.55f}, 0.2f, 0, FontFace::CondensedBold, k_White, 0.0f);
  FramePoster(c, f);

  // Oil: deep blue with a golden drop.
  f = Poster(c, ObjectTile::AdOil, [](Vec2 p) {
    // The gradient is centred behind the drop, so the background is brightest there and reaches
    // its darkest 4 metres away.
    const float r = Length(p - Vec2{5.05f, 1.9f});
    return Mix(Rgba{0.1f, 0.3f, 0.7f, 1}, Rgba{0.02f, 0.07f, 0.22f, 1}, std::min(1.0f, r / 4.0f));
  });
  const auto drop = [](Vec2 p) {
    // min joins the circle and the triangle. At y = 1.85 the circle is about 0.52 wide on each
    // side, the same as the triangle's base, so the outline has no step.
    return std::min(SdCircle(p, {5.05f, 1.55f}, 0.6f), SdPolygon(p, {{4.53f, 1.85f}, {5.57f, 1.85f}, {5.05f, 3.0f}}));
  };
  c.Shape(f, drop, {0.98f, 0.72f, 0.12f, 1}, 0.0f);
  c.Shape(f, [](Vec2 p) { return SdCircle(p, {4.85f, 1.4f}, 0.15f); }, {1.0f, 0.95f, 0.7f, 0.8f}, 0.0f);
  c.Text(f, "VELOCADE", {0.35f, 2.3f}, 0.6f, 0, FontFace::SansBold, k_White, 0.0f);
  c.Text(f, "RACING OIL", {0.4f, 1.5f}, 0.5f, 0, FontFace::SansBold, {0.98f, 0.78f, 0.15f, 1}, 0.0f);
  c.Text(f, "FULL SYNTHETIC  5W-40", {0.4f, 0.7f}, 0.22f, 0, FontFace::CondensedBold, {0.8f, 0.9f, 1, 1}, 0.0f);
  FramePoster(c, f);

  // Motors: red with white speed stripes and a chequered foot.
  f = Poster(c, ObjectTile::AdMotors, [](Vec2 p) {
    const float stripe = Fract((p.x * 0.5f - p.y) * 1.2f);
    // Two rows of 0.25 squares, tested first so the stripes never cross them. The point (0.3, 0.1)
    // is in column 1, row 0; the sum is odd, so it is black.
    if (p.y < 0.5f) return (int(std::floor(p.x / 0.25f)) + int(std::floor(p.y / 0.25f))) % 2 ? k_Black : k_White;
    if (p.x > 3.4f && stripe < 0.18f) return k_White;
    return Mix(Rgba{0.85f, 0.1f, 0.08f, 1}, Rgba{0.5f, 0.03f, 0.03f, 1}, p.y / 3.6f);
  });
  c.Text(f, "KESTREL", {0.35f, 2.25f}, 0.72f, 0, FontFace::SansBold, k_White, 0.0f);
  c.Text(f, "MOTORS", {0.4f, 1.4f}, 0.55f, 0, FontFace::SansBold, {1.0f, 0.85f, 0.3f, 1}, 0.0f);
  c.Text(f, "NEW AND USED  -  PARTS  -  TUNING", {0.4f, 0.8f}, 0.18f, 0, FontFace::CondensedBold, k_White, 0.0f);
  FramePoster(c, f);
}

void RoadSigns(SurfaceCanvas& c) {
  // The shared blank: weathered grey metal, a white plate, then a smaller face that leaves a white
  // border 0.05 wide. The frame is returned for the symbol painted on top.
  const auto plate = [&](ObjectTile tile, Rgba face) {
    const Frame f = ObjectTileFrame(tile);
    c.Fill(f, [&](Vec2 p) { return Printed(p, {0.42f, 0.44f, 0.46f, 1}, 301); });
    c.Shape(f, [](Vec2 p) { return SdBox(p, {0.5f, 0.5f}, {0.47f, 0.47f}, 0.05f); }, k_White, 0.004f);
    c.Shape(f, [](Vec2 p) { return SdBox(p, {0.5f, 0.5f}, {0.42f, 0.42f}, 0.03f); }, face, 0.004f);
    return f;
  };
  for (ObjectTile tile : {ObjectTile::ChevronLeft, ObjectTile::ChevronRight}) {
    const Frame f = plate(tile, k_Red);
    const float dir = tile == ObjectTile::ChevronLeft ? -1.0f : 1.0f;
    for (float x : {0.37f, 0.65f})
      c.Shape(f, [=](Vec2 p) {
        // Mirroring the sample point about x = 0.5 lets both signs use one polygon: for the left
        // sign x = 0.3 is tested at 0.7.
        const float px = 0.5f + dir * (p.x - 0.5f);  // mirrored for the left-hand sign
        return SdPolygon({px, p.y}, {{x + 0.13f, 0.5f}, {x - 0.06f, 0.8f}, {x - 0.2f, 0.8f}, {x - 0.01f, 0.5f},
                                     {x - 0.2f, 0.2f}, {x - 0.06f, 0.2f}});
      }, k_White, 0.006f);
  }
  const Frame warn = plate(ObjectTile::SignWarning, k_White);
  c.Shape(warn, [](Vec2 p) { return SdPolygon(p, {{0.12f, 0.2f}, {0.88f, 0.2f}, {0.5f, 0.86f}}); }, k_Red, 0.006f);
  // The smaller white triangle over the red one leaves the red as a border, so the order of these
  // two matters.
  c.Shape(warn, [](Vec2 p) { return SdPolygon(p, {{0.24f, 0.27f}, {0.76f, 0.27f}, {0.5f, 0.72f}}); }, k_White, 0.006f);
  c.Shape(warn, [](Vec2 p) { return SdSegment(p, {0.5f, 0.43f}, {0.5f, 0.6f}, 0.035f); }, k_Black, 0.008f);
  c.Shape(warn, [](Vec2 p) { return SdCircle(p, {0.5f, 0.34f}, 0.035f); }, k_Black, 0.008f);
}

void TallSigns(SurfaceCanvas& c) {
  Frame f = ObjectTileFrame(ObjectTile::TallSignFuel);
  c.Fill(f, [](Vec2 p) { return Printed(p, Mix(Rgba{0.05f, 0.5f, 0.22f, 1}, Rgba{0.02f, 0.3f, 0.12f, 1}, p.y), 311); });
  // Taking the absolute distance less 0.015 turns the filled box into an outline 0.03 wide.
  c.Shape(f, [](Vec2 p) { return std::fabs(SdBox(p, {1.175f, 0.5f}, {1.08f, 0.41f}, 0.04f)) - 0.015f; }, k_White, 0.003f);
  c.Text(f, "FUEL", {0.88f, 0.33f}, 0.4f, 0.5f, FontFace::SansBold, k_White, 0.004f);
  c.Shape(f, [](Vec2 p) { return SdBox(p, {1.85f, 0.5f}, {0.26f, 0.26f}, 0.04f); }, k_Yellow, 0.004f);
  c.Text(f, "24H", {1.85f, 0.43f}, 0.2f, 0.5f, FontFace::SansBold, k_Black, 0.006f);

  f = ObjectTileFrame(ObjectTile::TallSignService);
  // The red band above 0.72 is the ground for the small white line of text at 0.79.
  c.Fill(f, [](Vec2 p) { return Printed(p, p.y > 0.72f ? k_Red : k_White, 313); });
  c.Text(f, "SERVICE", {1.175f, 0.32f}, 0.36f, 0.5f, FontFace::SansBold, {0.05f, 0.15f, 0.4f, 1}, 0.004f);
  c.Text(f, "TYRES  -  OIL  -  WASH", {1.175f, 0.79f}, 0.15f, 0.5f, FontFace::CondensedBold, k_White, 0.003f);
  c.Shape(f, [](Vec2 p) { return std::fabs(SdBox(p, {1.175f, 0.5f}, {1.15f, 0.48f}, 0.02f)) - 0.012f; },
          {0.4f, 0.42f, 0.45f, 1}, 0.004f);
}

void Boards(SurfaceCanvas& c) {
  Frame f = ObjectTileFrame(ObjectTile::BarrierStripes);
  c.Fill(f, [](Vec2 p) {
    // Diagonal stripes repeat every 0.7 of x + y, red in the first half: (0.1, 0.1) gives 0.29 and
    // is red, (0.3, 0.2) gives 0.71 and is white.
    const bool red = Fract((p.x + p.y) / 0.7f) < 0.5f;
    return Printed(p, red ? k_Red : k_White, 321);
  });
  f = ObjectTileFrame(ObjectTile::BarrierChevrons);
  c.Fill(f, [](Vec2 p) {
    // Folding y about 0.7 bends the stripes into chevrons pointing toward -x. At mid-height black
    // runs from x = 0 to 0.315; at y = 0.2 it is shifted by 0.4.
    const bool black = Fract((p.x - std::fabs(p.y - 0.7f) * 0.8f) / 0.7f) < 0.45f;
    return Printed(p, black ? k_Black : k_Yellow, 323);
  });
  for (ObjectTile tile : {ObjectTile::BarrierStripes, ObjectTile::BarrierChevrons}) {
    const Frame b = ObjectTileFrame(tile);
    c.Shape(b, [](Vec2 p) { return -SdBox(p, {1.7f, 0.7f}, {1.66f, 0.66f}); }, {0.85f, 0.85f, 0.83f, 1}, 0.006f);
    // Four bolt heads near the corners; x and y are captured by value in the shape.
    for (float x : {0.12f, 3.28f})
      for (float y : {0.25f, 1.15f})
        c.Shape(b, [=](Vec2 p) { return SdCircle(p, {x, y}, 0.025f); }, {0.3f, 0.3f, 0.32f, 1}, 0.008f);
    // Applied last, so the rim and the bolts get dirty along with the board.
    c.Tint(b, [](Vec2 p) { return 1.0f - 0.35f * SmoothStep(0.5f, 0.0f, p.y) * Grime(p, 0.25f, 325); });
  }
}

}  // namespace

void PaintObjectSigns(SurfaceCanvas& canvas) {
  Ads(canvas);
  RoadSigns(canvas);
  TallSigns(canvas);
  Boards(canvas);
}
