// The plain materials of the object atlas: metal, paint, timber, crates,
// drums and the booth's walls, each worn a little so nothing looks new.
#include <cmath>

#include "tools/gen/objects/ObjectTextures.h"

namespace {

// Paints the plain material tiles into one shared canvas, giving each point both a colour and a
// height. Every painter asks for its tile's frame, works in that tile's own units, fills the
// background first and then lays shapes, tints and lettering over it, so the order inside a tile
// matters. The tiles do not overlap, which leaves the painters independent of one another. Fixed
// noise seeds make the wear come out the same on each run.
float Fract(float v) { return v - std::floor(v); }

// Wear spreads the brightness both ways: with the default 0.12 and no fine grime, a g of 0 gives
// 0.88, 0.5 gives 0.976 and 1 gives 1.072. A larger wear therefore also brightens the clean
// patches.
Surface Painted(Vec2 p, Rgba paint, uint32_t seed, float wear = 0.12f) {
  const float g = Grime(p, 0.35f, seed), fine = Grime(p, 0.04f, seed + 5);
  return {Scale(paint, 1.0f - wear + wear * 1.6f * g - 0.05f * fine), 0.0004f * fine};
}

Surface Galvanised(Vec2 p, uint32_t seed) {
  const float streak = TileNoise(p.x * 60, p.y * 2, 4096, seed), spangle = Grime(p, 0.05f, seed + 3);
  const float k = 0.62f + 0.12f * streak + 0.1f * spangle;
  return {{k, k * 1.02f, k * 1.05f, 1}, 0.0003f * spangle};
}

// Boards along x, `count` of them over the height, each with its own tone and grain.
Surface Boards(Vec2 p, float height, int count, Rgba wood, uint32_t seed) {
  // For 5 boards over 1.4 m each is 0.28 m high; p.y = 0.35 gives row 1.25, so board 1, a quarter
  // of the way up.
  const float row = p.y / height * count, board = std::floor(row), f = Fract(row);
  // Is 1 over the board's face and falls to 0 within 4% of either edge; it drives both the dark
  // seam and the dip in height.
  const float gap = SmoothStep(0.0f, 0.04f, f) * SmoothStep(1.0f, 0.96f, f);
  // Sampled by board number alone, so the tone stays constant along a board.
  const float tone = 0.8f + 0.3f * TileNoise(board * 7.3f, 0.5f, 4096, seed);
  // The noise shifts the sine's phase, which bends the otherwise even grain, and adding the board
  // number to the seed keeps grain from running on across a seam.
  const float grain = 0.5f + 0.5f * std::sin(p.x * 9.0f + 14.0f * Grime({p.x * 0.3f, p.y * 4}, 0.5f, seed + board));
  const float k = tone * (0.8f + 0.16f * grain) * (0.35f + 0.65f * gap);
  return {Scale(wood, k), 0.006f * gap + 0.0008f * grain};
}

void Drum(SurfaceCanvas& c, ObjectTile tile, Rgba paint, uint32_t seed) {
  const Frame f = ObjectTileFrame(tile);
  c.Fill(f, [&](Vec2 p) {
    Surface s = Painted(p, paint, seed, 0.16f);
    // Two rolling hoops pressed out of the wall.
    for (float y : {0.68f, 1.32f}) {
      const float d = std::fabs(p.y - y);
      const float hoop = 1.0f - SmoothStep(0.02f, 0.06f, d);
      s.height += 0.012f * hoop;
      // The product of a rising and a falling step is a thin shadow that peaks 6 cm from the
      // hoop's centre, just where its height reaches 0.
      s.colour = Scale(s.colour, 1.0f - 0.25f * SmoothStep(0.03f, 0.06f, d) * (1 - SmoothStep(0.06f, 0.08f, d)));
    }
    // Chipped rims show bare steel; rust runs down from the top.
    const float rim = std::min(p.y, 2.0f - p.y), chip = Grime(p, 0.06f, seed + 9);
    // The threshold climbs from 0.55 at the rim to 0.79 at 12 cm, so chips thin out away from the
    // edge.
    if (rim < 0.12f && chip > 0.55f + rim * 2) s.colour = {0.45f, 0.42f, 0.4f, 1};
    // Stretched coordinates turn the noise into vertical runs, and the second factor fades them
    // from full at the 2 m top to nothing at 0.6 m.
    const float rust = SmoothStep(0.6f, 0.8f, Grime({p.x * 3, p.y * 0.5f}, 0.6f, seed + 11)) *
                       SmoothStep(0.6f, 2.0f, p.y);
    // Mixed in after the chips so that rust also stains bare steel, but never by more than 60%.
    s.colour = Mix(s.colour, Rgba{0.42f, 0.2f, 0.08f, 1}, 0.6f * rust);
    return s;
  });
  // A label on the side facing the road.
  const Vec2 at{1.8f, 1.0f};
  c.Shape(f, [&](Vec2 p) { return SdBox(p, at, {0.42f, 0.22f}, 0.03f); }, {0.92f, 0.9f, 0.84f, 1}, 0.0005f);
  const Rgba ink{0.08f, 0.08f, 0.1f, 1};
  // Any tile other than the blue and red drums gets the last wording, so a new drum colour needs
  // its own case here.
  const char* words = tile == ObjectTile::DrumBlue ? "LUBE OIL" : tile == ObjectTile::DrumRed ? "FUEL" : "SOLVENT";
  c.Text(f, words, {at.x, at.y - 0.03f}, tile == ObjectTile::DrumRed ? 0.2f : 0.13f, 0.5f, FontFace::CondensedBold,
         ink, 0.0008f);
  c.Shape(f, [&](Vec2 p) { return SdBox(p, {at.x, at.y - 0.14f}, {0.36f, 0.012f}); }, ink, 0.0008f);
  // Turning the point by 45 degrees makes the square a diamond. It reaches about 0.2 m from its
  // centre at 1.45, so its lowest tip at 1.25 clears the label's top at 1.22.
  c.Shape(f, [&](Vec2 p) { return SdBox(Rotate(p - Vec2{at.x, at.y + 0.45f}, 45), {}, {0.14f, 0.14f}); },
          tile == ObjectTile::DrumRed ? Rgba{0.95f, 0.95f, 0.9f, 1} : Rgba{0.1f, 0.1f, 0.1f, 1}, 0.0005f);
}

void Crates(SurfaceCanvas& c) {
  const Rgba pine{0.74f, 0.56f, 0.33f, 1};
  const Frame cube = ObjectTileFrame(ObjectTile::CrateFace);
  c.Fill(cube, [&](Vec2 p) { return Boards(p, 1.4f, 5, pine, 31); });
  // Frame boards round the edge and one brace across, standing proud of the planks.
  const auto board = [&](const Frame& f, const Sdf& shape, uint32_t seed) {
    // Alpha 0 leaves the planks' colour alone and changes only the relief; the tint that follows
    // then lightens the wood already there, so its grain stays visible.
    c.Shape(f, shape, {0, 0, 0, 0}, 0.02f);
    c.Tint(f, [&](Vec2 p) {
      const float d = shape(p);
      // Multiplies by 1 outside the board. Inside, the outer 12 mm are darkened to suggest a
      // rounded edge.
      return d < 0 ? (1.3f - 0.15f * Grime(p, 0.3f, seed)) * (d > -0.012f ? 0.8f : 1.0f) : 1.0f;
    });
    // Turns the shape into an outline from 10 mm inside its edge to 2 mm outside.
    c.Shape(f, [&](Vec2 p) { return std::fabs(shape(p) + 0.004f) - 0.006f; }, {0.25f, 0.17f, 0.09f, 0.8f}, 0.012f);
  };
  const auto rim = [](float w, float h, float t) {
    // Negating the distance to the opening makes the surround count as inside: with w = h = 1.4
    // and t = 0.14, the point (0.07, 0.7) gives -0.07. The sizes are captured by value because the
    // returned function outlives this call.
    return [=](Vec2 p) { return -SdBox(p, {w / 2, h / 2}, {w / 2 - t, h / 2 - t}); };
  };
  board(cube, rim(1.4f, 1.4f, 0.14f), 33);
  board(cube, [](Vec2 p) { return SdSegment(p, {0.14f, 0.14f}, {1.26f, 1.26f}, 0.07f); }, 35);
  for (float x : {0.07f, 1.33f})
    for (float y : {0.07f, 1.33f})
      c.Shape(cube, [=](Vec2 p) { return SdCircle(p, {x, y}, 0.012f); }, {0.2f, 0.2f, 0.22f, 1}, 0.024f);
  c.Text(cube, "FRAGILE", {0.42f, 0.3f}, 0.1f, 0.5f, FontFace::CondensedBold, {0.12f, 0.1f, 0.08f, 0.75f}, 0.006f);
  c.Text(cube, "VLC 07", {0.98f, 1.06f}, 0.09f, 0.5f, FontFace::CondensedBold, {0.12f, 0.1f, 0.08f, 0.7f}, 0.006f);

  const Frame tall = ObjectTileFrame(ObjectTile::TallCrateSide);
  c.Fill(tall, [&](Vec2 p) {
    const float ply = Grime({p.x * 0.4f, p.y * 3}, 0.2f, 41);
    return Surface{Scale({0.8f, 0.66f, 0.44f, 1}, 0.8f + 0.25f * ply), 0.0005f * ply};
  });
  board(tall, rim(1.4f, 2.2f, 0.12f), 43);
  // The batten spans 0.1 to 1.3 m and so runs 2 cm under each side of the 0.12 m rim, leaving no
  // gap.
  board(tall, [](Vec2 p) { return SdBox(p, {0.7f, 1.1f}, {0.6f, 0.06f}); }, 45);
  c.Text(tall, "THIS WAY UP", {0.7f, 1.55f}, 0.12f, 0.5f, FontFace::CondensedBold, {0.1f, 0.1f, 0.1f, 0.8f}, 0.0f);
  for (float x : {0.5f, 0.9f})
    c.Shape(tall, [=](Vec2 p) {
      // Taking the minimum joins shaft and head into one shape, so the translucent ink is not laid
      // twice where they overlap.
      return std::min(SdSegment(p, {x, 1.75f}, {x, 2.0f}, 0.025f),
                      SdPolygon(p, {{x - 0.08f, 1.94f}, {x + 0.08f, 1.94f}, {x, 2.05f}}));
    }, {0.1f, 0.1f, 0.1f, 0.8f}, 0.0f);

  const Frame carton = ObjectTileFrame(ObjectTile::Cardboard);
  c.Fill(carton, [&](Vec2 p) {
    const float flute = 0.5f + 0.5f * std::cos(p.y * 260.0f), g = Grime(p, 0.25f, 51);
    return Surface{Scale({0.66f, 0.5f, 0.31f, 1}, 0.86f + 0.08f * flute + 0.14f * g), 0.0002f * flute};
  });
  c.Shape(carton, [](Vec2 p) { return SdBox(p, {0.5f, 0.5f}, {0.07f, 0.6f}); }, {0.8f, 0.68f, 0.45f, 0.85f}, 0.0006f);
  c.Shape(carton, [](Vec2 p) { return SdBox(p, {0.25f, 0.24f}, {0.13f, 0.09f}, 0.01f); }, {0.95f, 0.95f, 0.92f, 1}, 0.0004f);
  for (float y : {0.27f, 0.23f, 0.19f})
    c.Shape(carton, [=](Vec2 p) { return SdBox(p, {0.24f, y}, {0.09f, 0.006f}); }, {0.2f, 0.2f, 0.25f, 1}, 0.0004f);
  c.Text(carton, "PARTS", {0.78f, 0.8f}, 0.09f, 0.5f, FontFace::CondensedBold, {0.15f, 0.1f, 0.06f, 0.8f}, 0.0f);
}

void Booth(SurfaceCanvas& c) {
  const Rgba white{0.9f, 0.9f, 0.86f, 1}, red{0.72f, 0.08f, 0.06f, 1}, frame{0.28f, 0.3f, 0.33f, 1};
  // Paints what both walls have in common and returns the frame, so that openings can be laid over
  // it. The width only centres the lettering and has to match the tile's frame.
  const auto wall = [&](ObjectTile tile, float width) {
    const Frame f = ObjectTileFrame(tile);
    c.Fill(f, [&](Vec2 p) {
      // Profiled cladding: shallow vertical ribs.
      const float rib = 0.5f + 0.5f * std::cos(p.x * 6.2831853f / 0.2f);
      Surface s = Painted(p, white, 61, 0.1f);
      s.colour = Scale(s.colour, 0.94f + 0.06f * rib);
      s.height = 0.004f * rib;
      // These two bands replace the whole surface, height included, so the ribs stop at the plinth
      // and at the red fascia. The dirt comes afterwards and therefore darkens the plinth too.
      if (p.y < 0.25f) s = Painted(p, {0.35f, 0.36f, 0.38f, 1}, 63);
      if (p.y > 2.34f) s = Painted(p, red, 65, 0.08f);
      s.colour = Scale(s.colour, 1.0f - 0.25f * SmoothStep(0.6f, 0.0f, p.y) * Grime(p, 0.2f, 67));
      return s;
    });
    c.Text(f, "SECURITY", {width / 2, 2.4f}, 0.17f, 0.5f, FontFace::SansBold, {0.97f, 0.97f, 0.95f, 1}, 0.0f);
    return f;
  };
  const Frame front = wall(ObjectTile::BoothWindow, 1.8f);
  c.Shape(front, [](Vec2 p) { return SdBox(p, {0.9f, 1.55f}, {0.62f, 0.5f}); }, frame, 0.01f);
  // Smaller than the box before it by 6 cm on every side, which leaves that much frame showing.
  c.Shape(front, [](Vec2 p) { return SdBox(p, {0.9f, 1.55f}, {0.56f, 0.44f}); }, {0.1f, 0.16f, 0.22f, 1}, -0.01f);
  // The tint multiplies what is already painted, so it has to follow the glass and precede the
  // centre bar, which would otherwise pick up the reflections.
  c.Tint(front, [](Vec2 p) {
    const bool glass = std::fabs(p.x - 0.9f) < 0.56f && std::fabs(p.y - 1.55f) < 0.44f;
    const float streak = std::fabs(Fract((p.x + p.y * 0.6f) * 1.4f) - 0.5f);
    return glass ? 1.0f + 1.6f * SmoothStep(0.18f, 0.0f, streak) + 0.8f * (p.y - 1.1f) : 1.0f;
  });
  c.Shape(front, [](Vec2 p) { return SdBox(p, {0.9f, 1.55f}, {0.015f, 0.44f}); }, frame, 0.01f);
  c.Shape(front, [](Vec2 p) { return SdBox(p, {0.9f, 1.02f}, {0.7f, 0.04f}); }, {0.6f, 0.62f, 0.64f, 1}, 0.02f);

  const Frame side = wall(ObjectTile::BoothDoor, 1.4f);
  c.Shape(side, [](Vec2 p) { return SdBox(p, {0.7f, 1.05f}, {0.46f, 1.08f}); }, frame, 0.004f);
  // Covers all but 4 cm of the frame at the sides and top; the window and handle are then laid on
  // this leaf.
  c.Shape(side, [](Vec2 p) { return SdBox(p, {0.7f, 1.05f}, {0.42f, 1.04f}); }, {0.24f, 0.36f, 0.5f, 1}, -0.004f);
  c.Shape(side, [](Vec2 p) { return SdBox(p, {0.7f, 1.62f}, {0.26f, 0.22f}); }, {0.12f, 0.18f, 0.24f, 1}, -0.008f);
  c.Shape(side, [](Vec2 p) { return SdBox(p, {1.0f, 1.05f}, {0.06f, 0.02f}, 0.01f); }, {0.8f, 0.8f, 0.78f, 1}, 0.02f);

  const Frame roof = ObjectTileFrame(ObjectTile::BoothRoof);
  c.Fill(roof, [](Vec2 p) {
    const float g = Grime(p, 0.1f, 71), edge = std::min(std::min(p.x, 1.8f - p.x), std::min(p.y, 1.8f - p.y));
    Surface s{Scale({0.3f, 0.3f, 0.31f, 1}, 0.8f + 0.35f * g), 0.002f * g};
    if (edge < 0.06f) s = {{0.6f, 0.6f, 0.62f, 1}, 0.01f};
    return s;
  });
}

void Metals(SurfaceCanvas& c) {
  c.Fill(ObjectTileFrame(ObjectTile::Galvanised), [](Vec2 p) { return Galvanised(p, 81); });
  c.Fill(ObjectTileFrame(ObjectTile::SignBack), [](Vec2 p) { return Painted(p, {0.42f, 0.44f, 0.46f, 1}, 83); });
  c.Fill(ObjectTileFrame(ObjectTile::WhitePaint), [](Vec2 p) { return Painted(p, {0.9f, 0.9f, 0.87f, 1}, 85); });
  c.Fill(ObjectTileFrame(ObjectTile::PostBands), [](Vec2 p) {
    // Bands repeat every 0.6 m, with the lower 0.3 m of each repeat red.
    const bool red = Fract(p.y / 0.6f) < 0.5f;
    return Painted(p, red ? Rgba{0.78f, 0.07f, 0.05f, 1} : Rgba{0.92f, 0.92f, 0.9f, 1}, 87);
  });
  c.Fill(ObjectTileFrame(ObjectTile::RackBlue), [](Vec2 p) {
    Surface s = Painted(p, {0.1f, 0.25f, 0.55f, 1}, 89);
    // Punched slots for the beam hooks.
    const float slot = SdBox({p.x, Fract(p.y / 0.1f) * 0.1f}, {0.25f, 0.05f}, {0.05f, 0.025f}, 0.01f);
    if (slot < 0) s = {{0.03f, 0.04f, 0.06f, 1}, -0.01f};
    return s;
  });
  c.Fill(ObjectTileFrame(ObjectTile::RackOrange), [](Vec2 p) {
    Surface s = Painted(p, {0.95f, 0.42f, 0.05f, 1}, 91, 0.15f);
    if (Grime(p, 0.08f, 93) > 0.72f) s.colour = {0.35f, 0.33f, 0.32f, 1};
    return s;
  });
  c.Fill(ObjectTileFrame(ObjectTile::RackDeck), [](Vec2 p) {
    // Reaches 0.5 at whole metres, so the test for more than 0.49 marks a 2 cm joint there, drawn
    // darker and 4 mm deeper.
    const float seam = std::fabs(Fract(p.x / 1.0f) - 0.5f) * 1.0f;
    const float chip = TileNoise(p.x * 90, p.y * 90, 4096, 95);
    const float k = (0.75f + 0.3f * chip) * (seam > 0.49f ? 0.5f : 1.0f);
    return Surface{Scale({0.72f, 0.6f, 0.42f, 1}, k), 0.001f * chip - (seam > 0.49f ? 0.004f : 0.0f)};
  });
  c.Fill(ObjectTileFrame(ObjectTile::Timber), [](Vec2 p) { return Boards(p, 0.9f, 3, {0.6f, 0.46f, 0.3f, 1}, 97); });
  const Frame timber = ObjectTileFrame(ObjectTile::Timber);
  for (float x : {0.25f, 3.15f})
    for (int b = 0; b < 3; ++b)
      for (float dy : {0.1f, 0.2f})
        c.Shape(timber, [=](Vec2 p) { return SdCircle(p, {x, b * 0.3f + dy}, 0.012f); }, {0.25f, 0.25f, 0.27f, 1}, 0.004f);

  const Frame lid = ObjectTileFrame(ObjectTile::DrumLid);
  const Vec2 mid{0.575f, 0.575f};
  c.Fill(lid, [&](Vec2 p) {
    const float r = Length(p - mid);
    Surface s = Painted(p, {0.32f, 0.34f, 0.36f, 1}, 99, 0.2f);
    // Two raised rings round the centre, 10 mm high at radius 0.5 and 6 mm at radius 0.4.
    s.height = 0.01f * (1.0f - SmoothStep(0.0f, 0.02f, std::fabs(r - 0.5f))) +
               0.006f * (1.0f - SmoothStep(0.0f, 0.015f, std::fabs(r - 0.4f)));
    // Comes last so that it overrides paint and rings; it also fills the square tile's corners
    // beyond the round lid.
    if (r > 0.54f) s = {{0.5f, 0.5f, 0.5f, 1}, 0.015f};
    return s;
  });
  // Each plug is a disc with a slot laid over it. Its far edge lies about 0.38 from the centre,
  // just inside the inner ring.
  for (Vec2 b : {Vec2{0.3f, 0.72f}, Vec2{0.84f, 0.72f}}) {
    c.Shape(lid, [=](Vec2 p) { return SdCircle(p, b, 0.07f); }, {0.55f, 0.55f, 0.52f, 1}, 0.012f);
    c.Shape(lid, [=](Vec2 p) { return SdBox(p, b, {0.04f, 0.012f}); }, {0.2f, 0.2f, 0.2f, 1}, 0.004f);
  }
}

}  // namespace

// The calls may be reordered, since each one writes different tiles. The three drums share one
// painter and differ in paint, seed and label.
void PaintObjectMaterials(SurfaceCanvas& canvas) {
  Metals(canvas);
  Crates(canvas);
  Booth(canvas);
  Drum(canvas, ObjectTile::DrumBlue, {0.09f, 0.24f, 0.6f, 1}, 101);
  Drum(canvas, ObjectTile::DrumRed, {0.7f, 0.1f, 0.07f, 1}, 103);
  Drum(canvas, ObjectTile::DrumYellow, {0.92f, 0.7f, 0.06f, 1}, 105);
}
