// The atlases of the front end: cogs and championship emblems (texture 19),
// banners (23), place badges (26), award icons (41), the track disc (58),
// championship name plates with the lock (59) and the emblem plate (60).
#include <cstdio>

#include "tools/gen/Generate.h"
#include "tools/gen/common/TextureStyle.h"

namespace {
using namespace palette;

// The last number of these styles is a length in the design units of the frame painted on. It
// suits cells running from -1 to 1; the plates of Banners and NamePlates, on frames over a hundred
// units wide, use 2.5 instead.
const PanelStyle k_Silver{{0.95f, 0.97f, 1.0f, 1}, {0.45f, 0.5f, 0.56f, 1}, {0.1f, 0.12f, 0.15f, 1}, 0.025f};
const PanelStyle k_Gold{{1.0f, 0.92f, 0.55f, 1}, {0.75f, 0.45f, 0.05f, 1}, {0.25f, 0.12f, 0.0f, 1}, 0.025f};
const PanelStyle k_Bronze{{0.95f, 0.7f, 0.45f, 1}, {0.5f, 0.28f, 0.12f, 1}, {0.2f, 0.1f, 0.03f, 1}, 0.025f};
const PanelStyle k_DarkSteel{{0.3f, 0.34f, 0.4f, 1}, {0.07f, 0.08f, 0.1f, 1}, {0.02f, 0.02f, 0.03f, 1}, 0.02f};

// A cog: teeth around a ring with a hole, in units of the cell (radius 1).
float SdCog(Vec2 p, float radius, int teeth, float depth, float hole) {
  // Everything here is measured along the radius, so on the flanks of the teeth the result is only
  // an approximate distance.
  const float a = std::atan2(p.y, p.x), r = Length(p);
  // The cosine peaks once per tooth. Passing it through a smooth step flattens the peaks and
  // valleys and steepens the flanks, which turns a wavy edge into teeth. With radius 0.9 and depth
  // 0.14 the edge moves between 0.76 in a valley and 0.9 on a tooth.
  const float wave = SmoothStep(-0.35f, 0.35f, std::cos(teeth * a));
  // Taking the larger of the two fields keeps only what lies inside the toothed edge and outside
  // the hole.
  return std::max(r - (radius - depth + depth * wave), hole - r);
}

float SdStar(Vec2 p, int points, float outer, float inner) {
  std::vector<Vec2> v;
  // Outer and inner corners alternate, starting with an outer one at 90 degrees so that a tip
  // points up. Five points give ten corners 36 degrees apart. The list is rebuilt for every point
  // sampled, so the cost of a star grows with the pixels it is painted over.
  for (int k = 0; k < points * 2; ++k) v.push_back(Polar({0, 0}, k % 2 ? inner : outer, 90.0f + k * 180.0f / points));
  return SdPolygon(p, v);
}

void Cog(Image& image, const Frame& f, int teeth, const PanelStyle& metal, Rgba hub) {
  // The shadow goes down first so the metal covers it. Its shape has no hole, unlike the panel's
  // 0.22, so it is not cut away behind the opening.
  PaintGlow(image, f, [&](Vec2 p) { return SdCog(p, 0.9f, teeth, 0.14f, 0.0f); }, 0.08f, {0, 0, 0, 0.45f});
  PaintPanel(image, f, [&](Vec2 p) { return SdCog(p, 0.9f, teeth, 0.14f, 0.22f); }, -0.9f, 0.9f, metal);
  // The holes are dark discs painted on the metal, not openings. They sit at 18, 90, 162, 234 and
  // 306 degrees and reach from radius 0.37 to 0.59, clear of the tooth valleys at 0.76.
  for (int k = 0; k < 5; ++k)  // lightening holes between hub and teeth
    PaintShape(image, f, [&](Vec2 p) { return SdCircle(p, Polar({0, 0}, 0.48f, k * 72.0f + 18), 0.11f); },
               {0.03f, 0.03f, 0.04f, 0.9f});
  // The ring has the radius of the panel's hole, so it hides the edge of the opening and has to
  // come after the metal.
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, {0, 0}, 0.22f, 0.05f); }, hub);
}

// Layers go from back to front: shadow, toothed metal, dark disc, glow of the symbol, symbol. The
// symbol has to stay within the disc's radius of 0.64; the wing tip of the winged wheel, at (0.55,
// 0.3), comes closest with about 0.63. It is used without a test, so it must hold a function.
void Emblem(Image& image, const Frame& f, const PanelStyle& metal, Rgba accent,
            const std::function<float(Vec2)>& symbol) {
  PaintGlow(image, f, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.82f); }, 0.1f, {0, 0, 0, 0.5f});
  PaintPanel(image, f, [](Vec2 p) { return SdCog(p, 0.86f, 24, 0.07f, 0.0f); }, -0.86f, 0.86f, metal);
  PaintPanel(image, f, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.64f); }, -0.64f, 0.64f,
             {{0.15f, 0.18f, 0.24f, 1}, {0.03f, 0.04f, 0.06f, 1}, accent, 0.03f});
  PaintGlow(image, f, symbol, 0.06f, WithAlpha(accent, 0.6f));
  // The shading range is fixed at -0.5 to 0.5 whatever the symbol's own height, so a low symbol
  // shows only part of the metal's gradient.
  PaintPanel(image, f, symbol, -0.5f, 0.5f, metal);
}

// A piston for the rotary decoration.
void Piston(Image& image, const Frame& f) {
  // The body is centred at y 0.3 with a half-height of 0.35, which gives the shading range of
  // -0.05 to 0.65. Change the box and the range together.
  PaintPanel(image, f, [](Vec2 p) { return SdBox(p, {0, 0.3f}, {0.4f, 0.35f}, 0.06f); }, -0.05f, 0.65f, k_Silver);
  // The two piston rings are 0.02 wider than the body on each side, so they stand out from its
  // outline.
  PaintShape(image, f, [](Vec2 p) { return SdBox(p, {0, 0.5f}, {0.42f, 0.025f}); }, {0.1f, 0.1f, 0.12f, 1});
  PaintShape(image, f, [](Vec2 p) { return SdBox(p, {0, 0.38f}, {0.42f, 0.025f}); }, {0.1f, 0.1f, 0.12f, 1});
  // The rod starts inside the body and is painted after it, so its upper end lies over the piston;
  // the orange ring then covers the lower end.
  PaintPanel(image, f, [](Vec2 p) { return SdSegment(p, {0, 0.1f}, {0.15f, -0.55f}, 0.1f); }, -0.6f, 0.1f, k_DarkSteel);
  PaintShape(image, f, [](Vec2 p) { return SdRing(p, {0.15f, -0.6f}, 0.15f, 0.05f); }, k_Orange);
}

// Interface texture 19: 6 x 4 cells, rows counted from the bottom. The rotary
// list's cogs are cells (2,0), (4,0), (1,1), (5,3), (4,1); the settings
// screens show (2,1) graphics, (0,1) sound and (5,2) controls; the
// championship emblems are (4,3), (0,3), (2,2), (1,3), (4,1); the award
// banner's ornaments (3,0), (2,0), (1,1).
Image CogAtlas() {
  // Six columns and four rows on a square image make cells about 171 pixels wide and 256 tall,
  // while both axes run from -1 to 1. A circle is therefore stored taller than it is wide and
  // looks round only when its cell is drawn square.
  Image image(1024, 1024);
  // All 24 cells are filled below, row by row. Moving a picture to another cell changes what the
  // screens listed above show.
  const auto cell = [&](int c, int r) { return CellFrame(image, 6, 4, c, r, -1, -1, 1, 1); };
  const Rgba blue = k_LightBlue, orange = k_Orange;
  Cog(image, cell(0, 0), 12, k_Silver, blue);
  Cog(image, cell(1, 0), 8, k_DarkSteel, orange);
  Cog(image, cell(2, 0), 16, k_Silver, blue);
  {  // ornament: a sparkle star
    const Frame f = cell(3, 0);
    // The glow's star is slightly larger than the gold one, 0.95 against 0.9, so its light starts
    // just outside the metal.
    PaintGlow(image, f, [](Vec2 p) { return SdStar(p, 4, 0.95f, 0.2f); }, 0.2f, WithAlpha(orange, 0.6f));
    PaintPanel(image, f, [](Vec2 p) { return SdStar(p, 4, 0.9f, 0.18f); }, -0.9f, 0.9f, k_Gold);
  }
  Cog(image, cell(4, 0), 10, k_DarkSteel, orange);
  {  // a wheel rim
    const Frame f = cell(5, 0);
    // The tyre-side ring spans radius 0.6 to 0.9, matching the shading range of 0.9.
    PaintPanel(image, f, [](Vec2 p) { return SdRing(p, {0, 0}, 0.75f, 0.15f); }, -0.9f, 0.9f, k_DarkSteel);
    // The spokes end at radius 0.62, just inside the ring, so no gap opens between them, and start
    // at 0.15, where the orange hub of radius 0.16 covers their inner ends.
    for (int k = 0; k < 5; ++k)
      PaintPanel(image, f, [&](Vec2 p) { return SdSegment(p, Polar({0, 0}, 0.15f, k * 72.0f), Polar({0, 0}, 0.62f, k * 72.0f), 0.08f); },
                 -0.7f, 0.7f, k_Silver);
    PaintShape(image, f, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.16f); }, orange);
  }
  {  // sound: a speaker with waves
    const Frame f = cell(0, 1);
    Cog(image, f, 14, k_DarkSteel, blue);
    const std::vector<Vec2> speaker{{-0.42f, 0.12f}, {-0.25f, 0.12f}, {-0.02f, 0.32f}, {-0.02f, -0.32f}, {-0.25f, -0.12f},
                                    {-0.42f, -0.12f}};
    PaintShape(image, f, [&](Vec2 p) { return SdPolygon(p, speaker); }, k_White);
    // The two waves are arcs of radius 0.16 and 0.29 around the middle of the speaker's wide edge,
    // opening 45 degrees up and down to the right.
    for (int k = 0; k < 2; ++k)
      PaintShape(image, f, [&](Vec2 p) { return SdArc(p, {-0.02f, 0}, 0.16f + 0.13f * k, 0.03f, -45, 45); }, blue);
  }
  Cog(image, cell(1, 1), 20, {{0.7f, 0.95f, 1, 1}, {0.2f, 0.55f, 0.7f, 1}, {0.02f, 0.1f, 0.15f, 1}, 0.025f}, k_White);
  {  // graphics: a monitor
    const Frame f = cell(2, 1);
    Cog(image, f, 14, k_DarkSteel, blue);
    PaintPanel(image, f, [](Vec2 p) { return SdBox(p, {0, 0.05f}, {0.36f, 0.26f}, 0.04f); }, -0.2f, 0.3f,
               {{0.25f, 0.75f, 0.95f, 1}, {0.05f, 0.25f, 0.45f, 1}, k_White, 0.03f});
    // The foot sits apart below the screen: its top is at -0.27 and the screen's lower edge at
    // -0.21.
    PaintShape(image, f, [](Vec2 p) { return SdBox(p, {0, -0.3f}, {0.16f, 0.03f}); }, k_White);
  }
  Cog(image, cell(3, 1), 18, k_Bronze, blue);
  Emblem(image, cell(4, 1), k_Gold, orange, [](Vec2 p) {  // the top championship: a star
    return SdStar(p, 5, 0.5f, 0.21f);
  });
  Piston(image, cell(5, 1));
  Cog(image, cell(0, 2), 9, k_Bronze, orange);
  Cog(image, cell(1, 2), 22, k_DarkSteel, blue);
  Emblem(image, cell(2, 2), k_Silver, blue, [](Vec2 p) {  // a shield with a chevron
    const std::vector<Vec2> shield{{-0.36f, 0.4f}, {0.36f, 0.4f}, {0.36f, -0.05f}, {0, -0.45f}, {-0.36f, -0.05f}};
    const std::vector<Vec2> cut{{-0.2f, 0.12f}, {0, -0.08f}, {0.2f, 0.12f}, {0.2f, -0.02f}, {0, -0.22f}, {-0.2f, -0.02f}};
    // The larger of a shape and another one negated is the first with the second cut out, so the
    // dark disc of the emblem shows through the chevron.
    return std::max(SdPolygon(p, shield), -SdPolygon(p, cut));
  });
  Cog(image, cell(3, 2), 12, k_Gold, blue);
  Cog(image, cell(4, 2), 6, k_Silver, orange);
  {  // controls: a steering wheel
    const Frame f = cell(5, 2);
    Cog(image, f, 14, k_DarkSteel, blue);
    const auto wheel = [](Vec2 p) {
      // The smaller of several fields is their union. Joining rim, spokes and hub before painting
      // gives the wheel one outline and one gradient, with no edges where the parts meet.
      return std::min({SdRing(p, {0, 0}, 0.38f, 0.06f), SdSegment(p, {-0.36f, 0.02f}, {0.36f, 0.02f}, 0.05f),
                       SdSegment(p, {0, 0}, {0, -0.36f}, 0.05f), SdCircle(p, {0, 0}, 0.1f)});
    };
    PaintPanel(image, f, wheel, -0.45f, 0.45f, {{1, 1, 1, 1}, {0.6f, 0.8f, 0.9f, 1}, {0.05f, 0.1f, 0.15f, 1}, 0.02f});
  }
  Emblem(image, cell(0, 3), k_Silver, blue, [](Vec2 p) {  // a winged wheel
    const std::vector<Vec2> wing{{0.05f, 0.05f}, {0.55f, 0.3f}, {0.5f, 0.15f}, {0.42f, 0.12f}, {0.45f, 0.0f}, {0.05f, -0.1f}};
    // Only the right wing is listed. The left one comes from testing the mirrored point against
    // the same polygon, so both sides stay alike when the corners change.
    const Vec2 mirrored{-p.x, p.y};
    return std::min({SdRing(p, {0, -0.02f}, 0.16f, 0.06f), SdPolygon(p, wing), SdPolygon(mirrored, wing)});
  });
  Emblem(image, cell(1, 3), k_Gold, orange, [](Vec2 p) {  // a crown
    const std::vector<Vec2> crown{{-0.4f, -0.25f}, {0.4f, -0.25f}, {0.45f, 0.3f}, {0.22f, 0.05f}, {0, 0.38f},
                                  {-0.22f, 0.05f}, {-0.45f, 0.3f}};
    return SdPolygon(p, crown);
  });
  Cog(image, cell(2, 3), 16, k_Bronze, orange);
  Cog(image, cell(3, 3), 11, k_Silver, blue);
  Emblem(image, cell(4, 3), k_Bronze, blue, [](Vec2 p) {  // the first championship: a single chevron
    const std::vector<Vec2> chevron{{-0.35f, -0.05f}, {0, 0.3f}, {0.35f, -0.05f}, {0.35f, -0.25f}, {0, 0.1f}, {-0.35f, -0.25f}};
    return SdPolygon(p, chevron);
  });
  Cog(image, cell(5, 3), 14, k_Silver, orange);
  return image;
}

// Interface texture 23: banners, 2 x 4 cells of 0.5 x 0.25 (rows from the
// bottom), each drawn 320 x 106.6. Rows 0 and 1 are the backing plates
// (drawn white in the menus, black behind the award texts); rows 2 and 3
// the coloured layers that pop in over them.
Image Banners() {
  Image image(1024, 1024);
  // A cell is 512 by 256 pixels for 320 by 106.6 units, about 1.6 pixels per unit across and 2.4
  // upwards. Shapes are given in the proportions the banner has on screen, not those of the image.
  const auto cell = [&](int c, int r) { return CellFrame(image, 2, 4, c, r, -160, -53.3f, 160, 53.3f); };
  const auto body = [](Vec2 p) { return SdSlantBox(p, {0, 0}, {138, 32}, 36, 5); };
  const PanelStyle plate{{0.17f, 0.21f, 0.27f, 1}, {0.03f, 0.04f, 0.06f, 1}, k_LightBlue, 2.5f, 8, 5, 0.9f};
  PaintPanel(image, cell(0, 0), body, -32, 32, plate);
  {
    // A copy, because only the rim colour differs and the plates after this one still need the
    // light-blue rim.
    PanelStyle o = plate;
    o.rim = k_Orange;
    const auto notched = [](Vec2 p) {
      // The left side is a straight slant from (-150, -30) to (-120, 30), with (-135, 0) as its
      // midpoint; the right side tapers to a point at x 150.
      const std::vector<Vec2> v{{-150, -30}, {120, -30}, {150, 0}, {120, 30}, {-120, 30}, {-135, 0}};
      return SdPolygon(p, v);
    };
    PaintPanel(image, cell(1, 0), notched, -30, 30, o);
  }
  {
    const auto cut = [](Vec2 p) {
      // Two opposite corners, lower right and upper left, are cut off at 45 degrees, 22 units
      // along each side.
      const std::vector<Vec2> v{{-150, -28}, {128, -28}, {150, -6}, {150, 28}, {-128, 28}, {-150, 6}};
      return SdPolygon(p, v);
    };
    PaintPanel(image, cell(0, 1), cut, -28, 28, plate);
  }
  {
    const Frame f = cell(1, 1);
    // The large plate ends at y -14 and the narrow one below starts at -18, which leaves a gap of
    // 4 units between them.
    PaintPanel(image, f, [](Vec2 p) { return SdSlantBox(p, {0, 8}, {140, 22}, 30, 4); }, -14, 30, plate);
    PaintPanel(image, f, [](Vec2 p) { return SdSlantBox(p, {-10, -26}, {118, 8}, 16, 3); }, -34, -18, plate);
  }
  // Coloured layers.
  {
    const Frame f = cell(0, 2);  // light-blue streaks
    PaintGlow(image, f, [](Vec2 p) { return SdSlantBox(p, {0, -30}, {130, 2.5f}, 4, 2); }, 10, WithAlpha(k_LightBlue, 0.7f));
    PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {0, -30}, {130, 2.5f}, 4, 2); }, k_LightBlue);
    // The bars stand at x -118, -104 and -90 and fade towards the middle of the banner with alpha
    // 0.9, 0.65 and 0.4.
    for (int k = 0; k < 3; ++k)
      PaintShape(image, f, [&](Vec2 p) { return SdSlantBox(p, {-118.0f + 14 * k, 6}, {3.5f, 24}, 20, 1); },
                 WithAlpha(k_LightBlue, 0.9f - 0.25f * k));
  }
  {
    const Frame f = cell(1, 2);  // orange chevrons and a fine line
    for (int k = 0; k < 3; ++k) {
      // The three chevrons start from x 104, 118 and 132; the last one's tip is at 144, still
      // inside the cell's edge at 160. They fade outwards with alpha 1, 0.75 and 0.5.
      const float x = 104.0f + 14 * k;
      const std::vector<Vec2> chevron{{x - 8, 26}, {x + 4, 0}, {x - 8, -26}, {x, -26}, {x + 12, 0}, {x, 26}};
      PaintShape(image, f, [&](Vec2 p) { return SdPolygon(p, chevron); }, WithAlpha(k_Orange, 1.0f - 0.25f * k));
    }
    PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {-20, 30}, {110, 1.2f}, 2, 1); }, k_White);
  }
  {
    const Frame f = cell(0, 3);  // sheen with light-blue corner brackets
    // Painted directly because a panel has no gradient of alpha. The white fades in from nothing
    // at y -10 to 0.22 at y 30, so at y 10 it is 0.11, and the coverage cuts it to the slanted
    // plate.
    Paint(image, f, [](Vec2 p, float upp) {
      const float inside = Coverage(SdSlantBox(p, {0, 0}, {136, 30}, 36, 4), upp);
      return Rgba{1, 1, 1, inside * 0.22f * SmoothStep(-10, 30, p.y)};
    });
    // One bracket is described for both ends: the side's sign places the upright at x -140 or 140
    // and turns its two arms, 16 units long, towards the middle.
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 c{side * 140, 0};
      PaintShape(image, f, [&](Vec2 p) {
        return std::min(SdSegment(p, {c.x, -26}, {c.x, 26}, 2.2f),
                        std::min(SdSegment(p, {c.x, 26}, {c.x - side * 16, 26}, 2.2f),
                                 SdSegment(p, {c.x, -26}, {c.x - side * 16, -26}, 2.2f)));
      }, k_LightBlue);
    }
  }
  {
    const Frame f = cell(1, 3);  // a chequered strip with orange and blue lines
    Paint(image, f, [](Vec2 p, float upp) {
      const float strip = Coverage(SdSlantBox(p, {0, -31}, {132, 4}, 6, 0), upp);
      // Each square is 8 units wide and 4 high, and the parity of column plus row picks its
      // colour. At (-4, -30) column 24 and row 17 add up to 41, so it is white; at (4, -30) the
      // sum is 42 and it is dark. The strip's coverage then becomes the alpha, so the pattern ends
      // at the slanted edges.
      const bool dark = (int(std::floor((p.x + 200) / 8)) + int(std::floor((p.y + 100) / 4))) % 2 == 0;
      return WithAlpha(dark ? Rgba{0.05f, 0.05f, 0.05f, 1} : k_White, strip);
    });
    PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {0, 27}, {132, 2}, 6, 1); }, k_Orange);
    PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {0, 21}, {120, 1.2f}, 6, 1); }, k_LightBlue);
  }
  return image;
}

// Interface texture 26: place badges side by side: first, second, third,
// not rated.
Image PlaceBadges() {
  Image image(512, 128);
  const PanelStyle metals[3] = {k_Gold, k_Silver, k_Bronze};
  for (int k = 0; k < 4; ++k) {
    // Four columns on a 512 by 128 image make square cells, so the badges are stored undistorted.
    const Frame f = CellFrame(image, 4, 1, k, 0, -1, -1, 1, 1);
    PaintGlow(image, f, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.8f); }, 0.15f, {0, 0, 0, 0.5f});
    // Only the first three badges have a metal and a digit. The branch also keeps the index inside
    // the metals array, as the fourth badge has no entry there.
    if (k < 3) {
      PaintPanel(image, f, [](Vec2 p) { return SdCog(p, 0.86f, 18, 0.08f, 0); }, -0.86f, 0.86f, metals[k]);
      PaintShape(image, f, [](Vec2 p) { return SdRing(p, {0, 0}, 0.62f, 0.03f); }, {0.2f, 0.12f, 0.02f, 0.6f});
      PaintText(image, f, std::string(1, char('1' + k)), {0, -0.36f}, 1.05f, 0.5f,
                {FontFace::SansBold, k_White, {0.9f, 0.9f, 0.9f, 1}, {0.15f, 0.08f, 0.0f, 1}, 3});
    } else {
      PaintPanel(image, f, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.78f); }, -0.78f, 0.78f, k_DarkSteel);
      // A plain bar stands in place of the digit for a result that is not rated.
      PaintShape(image, f, [](Vec2 p) { return SdBox(p, {0, 0}, {0.34f, 0.08f}, 0.05f); }, {0.6f, 0.65f, 0.7f, 1});
    }
  }
  return image;
}

// Interface texture 41: the award icons, 4 x 2 cells with row 0 in the upper
// half: Destroyer, Aggressive Driver, Lost The Track, Cut The Track; then
// Super Outrun, Leader, Accurate Driver, Crash Incident.
Image AwardIcons() {
  Image image(512, 256);
  // CellFrame counts rows from the bottom, while the icons are listed from the top, so row 0 here
  // becomes row 1 of the image.
  const auto cell = [&](int c, int r) { return CellFrame(image, 4, 2, c, 1 - r, -1, -1, 1, 1); };
  const PanelStyle icon{{1, 0.9f, 0.5f, 1}, {1, 0.55f, 0.0f, 1}, {0.2f, 0.08f, 0, 1}, 0.03f};
  const PanelStyle white{{1, 1, 1, 1}, {0.7f, 0.85f, 0.95f, 1}, {0.05f, 0.1f, 0.15f, 1}, 0.03f};
  // The first shape is the main one and is painted last, so it lies over the second. The second
  // may be null, in which case its style is ignored; the first must be a real shape.
  const auto badge = [&](const Frame& f, const Sdf& a, const PanelStyle& sa, const Sdf& b, const PanelStyle& sb) {
    PaintGlow(image, f, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.86f); }, 0.12f, {0, 0, 0, 0.5f});
    PaintPanel(image, f, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.86f); }, -0.86f, 0.86f,
               {{0.18f, 0.22f, 0.28f, 1}, {0.03f, 0.04f, 0.06f, 1}, k_LightBlue, 0.05f});
    if (b) PaintPanel(image, f, b, -0.6f, 0.6f, sb);
    PaintPanel(image, f, a, -0.6f, 0.6f, sa);
  };
  const auto car = [](Vec2 p, Vec2 c, float s) {  // a car seen from above, nose up
    // The point is brought into the car's own space, and the distance found there is multiplied by
    // the scale again. Without that, edges and rims would come out at the wrong width at any scale
    // other than 1. At 0.9 the half-length of 0.34 becomes 0.306.
    const Vec2 q{(p.x - c.x) / s, (p.y - c.y) / s};
    return std::min(SdBox(q, {0, 0}, {0.16f, 0.34f}, 0.08f), SdBox(q, {0, 0}, {0.21f, 0.22f}, 0.04f)) * s;
  };
  badge(cell(0, 0), [](Vec2 p) { return SdStar(p, 8, 0.62f, 0.3f); }, icon,
        [](Vec2 p) { return SdBox(p, {0, -0.45f}, {0.4f, 0.06f}); }, white);
  // Shifting the point moves the star, which has no centre argument, to (0.02, 0.3), near the
  // noses of the two cars.
  badge(cell(1, 0), [&](Vec2 p) { return car(p, {-0.18f, -0.05f}, 1.0f); }, white,
        [&](Vec2 p) { return std::min(car(p, {0.22f, 0.12f}, 1.0f), SdStar(p - Vec2{0.02f, 0.3f}, 5, 0.2f, 0.08f)); }, icon);
  // The point is rotated before the car is placed, so the car's offset of 0.1 is measured along
  // the turned axes. The arc runs from 120 through 360 to 400 degrees, which leaves an opening
  // between 40 and 120.
  badge(cell(2, 0), [&](Vec2 p) { return car(Rotate(p, 35), {0.1f, 0.0f}, 0.9f); }, white,
        [](Vec2 p) { return SdArc(p, {0, 0}, 0.5f, 0.06f, 120, 400); }, icon);
  // The white lines are the proper way round, up the left side and along the top; the arrow goes
  // straight across the diagonal between their ends. As the main shape it lies over the white
  // corner of the track where they meet.
  badge(cell(3, 0), [](Vec2 p) {  // a shortcut arrow cutting a corner
          return std::min(SdSegment(p, {-0.45f, -0.45f}, {0.3f, 0.3f}, 0.08f),
                          SdPolygon(p, {{0.45f, 0.45f}, {0.05f, 0.4f}, {0.4f, 0.05f}}));
        }, icon,
        [](Vec2 p) { return std::min(SdSegment(p, {-0.5f, 0.45f}, {0.45f, 0.45f}, 0.04f),
                                     SdSegment(p, {-0.5f, 0.45f}, {-0.5f, -0.5f}, 0.04f)); }, white);
  // The orange car is the larger and sits higher, ahead of the white one; the white triangle above
  // the car behind points up.
  badge(cell(0, 1), [&](Vec2 p) { return car(p, {0.2f, 0.15f}, 0.9f); }, icon,
        [&](Vec2 p) { return std::min(car(p, {-0.22f, -0.2f}, 0.8f),
                                      SdPolygon(p, {{-0.5f, 0.2f}, {-0.3f, 0.5f}, {-0.1f, 0.2f}})); }, white);
  badge(cell(1, 1), [](Vec2 p) {  // a trophy
          // The handles are rings centred on the sides of the cup, at x -0.3 and 0.3, so only
          // their outer halves stand out from it.
          return std::min({SdBox(p, {0, 0.18f}, {0.3f, 0.28f}, 0.12f), SdBox(p, {0, -0.2f}, {0.06f, 0.16f}),
                           SdBox(p, {0, -0.42f}, {0.25f, 0.07f}, 0.02f), SdRing(p, {0.3f, 0.22f}, 0.14f, 0.04f),
                           SdRing(p, {-0.3f, 0.22f}, 0.14f, 0.04f)});
        }, icon, nullptr, white);
  // The centre dot has radius 0.08 and the inner ring starts at 0.16, so the two never touch and
  // their painting order does not show.
  badge(cell(2, 1), [](Vec2 p) {  // cross-hairs
          return std::min({SdRing(p, {0, 0}, 0.45f, 0.05f), SdRing(p, {0, 0}, 0.2f, 0.04f),
                           SdSegment(p, {0, 0.6f}, {0, 0.3f}, 0.035f), SdSegment(p, {0, -0.6f}, {0, -0.3f}, 0.035f),
                           SdSegment(p, {0.6f, 0}, {0.3f, 0}, 0.035f), SdSegment(p, {-0.6f, 0}, {-0.3f, 0}, 0.035f)});
        }, white, [](Vec2 p) { return SdCircle(p, {0, 0}, 0.08f); }, icon);
  badge(cell(3, 1), [](Vec2 p) {  // a warning triangle
          // The exclamation mark, a bar and a dot joined, is cut out of the triangle, so the dark
          // badge behind it forms the mark.
          return std::max(SdPolygon(p, {{0, 0.55f}, {0.55f, -0.42f}, {-0.55f, -0.42f}}),
                          -std::min(SdBox(p, {0, 0.05f}, {0.05f, 0.2f}, 0.03f), SdCircle(p, {0, -0.27f}, 0.06f)));
        }, icon, nullptr, white);
  return image;
}

// Interface texture 58: the track disc; the five place badges ride on it at
// radius 125 (of 130) in a pentagon.
Image TrackDisc() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, -130, -130, 130, 130);
  const Vec2 o{0, 0};
  PaintRoundPanel(image, f, o, 112, 12, {0, 0, 0, 0.5f},
                  {{0.2f, 0.24f, 0.3f, 1}, {0.03f, 0.04f, 0.06f, 1}, k_LightBlue, 2.5f, 0, 0, 0.92f});
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 125, 1.5f); }, WithAlpha(k_LightBlue, 0.8f));
  for (int k = 0; k < 5; ++k) {
    // Going down by 72 degrees from 90 places the seats clockwise from the top: 90, 18, -54, -126
    // and -198.
    const Vec2 c = Polar(o, 125, 90.0f - 72.0f * k);
    // The shading range follows the seat's own height, so all five have the same gradient wherever
    // they sit on the disc.
    PaintPanel(image, f, [&](Vec2 p) { return SdCircle(p, c, 15); }, c.y - 15, c.y + 15, k_DarkSteel);
    PaintShape(image, f, [&](Vec2 p) { return SdRing(p, c, 15, 1.2f); }, k_Orange);
  }
  // A stylised circuit in the middle.
  const std::vector<Vec2> circuit{{-60, -20}, {-40, 40}, {0, 55}, {20, 20}, {55, 35}, {65, -10}, {30, -45}, {-25, -50}};
  for (size_t i = 0; i < circuit.size(); ++i) {
    // The remainder joins the last corner back to the first and so closes the circuit.
    const Vec2 a = circuit[i], b = circuit[(i + 1) % circuit.size()];
    // The wide dark stroke has to precede the narrow light one: the widths of 6.5 and 3.5 leave a
    // dark border of 3 units on both sides of the line.
    PaintShape(image, f, [&](Vec2 p) { return SdSegment(p, a, b, 6.5f); }, {0.05f, 0.07f, 0.1f, 1});
    PaintShape(image, f, [&](Vec2 p) { return SdSegment(p, a, b, 3.5f); }, WithAlpha(k_LightBlue, 0.9f));
  }
  // The white bar crosses the circuit at (-50, 10), the midpoint of its first stretch, from (-60,
  // -20) to (-40, 40). Moving those corners means moving the bar as well.
  PaintShape(image, f, [&](Vec2 p) { return SdBox(p, {-50, 10}, {9, 2.5f}); }, k_White);
  return image;
}

// Interface texture 59: the championship name plates in the first five
// sixths, the lock in the last (u 0.833..1).
Image NamePlates() {
  Image image(1024, 128);
  const char* names[5] = {"ROOKIE", "CLUB", "PRO", "EXPERT", "MASTERS"};
  const PanelStyle plate{{0.95f, 0.97f, 1.0f, 1}, {0.62f, 0.68f, 0.75f, 1}, k_LightBlue, 2.5f, 6, 3, 0.95f};
  for (int k = 0; k < 6; ++k) {
    // 1024 does not divide by 6, so the edges are rounded rather than the width: 0, 171, 341, 512,
    // 683, 853, 1024. Each plate ends where the next begins, with no gap or overlap, and the lock
    // starts at 853, which is u 0.833.
    const int x0 = int(std::lround(k * 1024.0 / 6)), x1 = int(std::lround((k + 1) * 1024.0 / 6));
    const Frame f{x0, 0, x1 - x0, 128, -70, -35, 70, 35};
    if (k < 5) {
      PaintPanel(image, f, [](Vec2 p) { return SdSlantBox(p, {0, 0}, {62, 20}, 14, 4); }, -20, 20, plate);
      PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {-48, -14}, {10, 2}, 3, 1); }, k_Orange);
      PaintText(image, f, names[k], {0, -6}, 21, 0.5f,
                {FontFace::CondensedBold, {0.05f, 0.08f, 0.14f, 1}, {0.05f, 0.08f, 0.14f, 1}, k_Black, 0});
    } else {
      const auto shackle = [](Vec2 p) { return SdArc(p, {0, 4}, 12, 3.5f, 0, 180); };
      // The shackle is a half ring ending at height 4; the legs carry both ends down to -2, below
      // the top of the body at 3.
      const auto legs = [](Vec2 p) { return std::min(SdBox(p, {-12, 2}, {3.5f, 4}), SdBox(p, {12, 2}, {3.5f, 4})); };
      PaintGlow(image, f, [](Vec2 p) { return SdBox(p, {0, -12}, {20, 15}, 4); }, 8, {0, 0, 0, 0.6f});
      PaintPanel(image, f, [&](Vec2 p) { return std::min(shackle(p), legs(p)); }, -2, 20, k_Silver);
      // Painted after the shackle so that the body covers the lower ends of its legs.
      PaintPanel(image, f, [](Vec2 p) { return SdBox(p, {0, -12}, {20, 15}, 4); }, -27, 3, k_Gold);
      // The keyhole's slot reaches up to -10, inside the round part that ends at -13, so the two
      // join into one shape.
      PaintShape(image, f, [](Vec2 p) { return std::min(SdCircle(p, {0, -9}, 4), SdBox(p, {0, -16}, {1.8f, 6})); },
                 {0.2f, 0.1f, 0.0f, 1});
    }
  }
  return image;
}

// Interface texture 60: the plate behind a championship emblem.
Image EmblemPlate() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, -1, -1, 1, 1);
  const Vec2 o{0, 0};
  PaintGlow(image, f, [&](Vec2 p) { return SdCircle(p, o, 0.9f); }, 0.1f, {0, 0, 0, 0.55f});
  PaintPanel(image, f, [&](Vec2 p) { return SdCircle(p, o, 0.92f); }, -0.92f, 0.92f,
             {{0.7f, 0.75f, 0.82f, 1}, {0.2f, 0.23f, 0.28f, 1}, {0.05f, 0.05f, 0.06f, 1}, 0.02f});
  // The inner disc leaves a metal band visible between radius 0.8 and 0.92. Its colours run from
  // dark to light, the reverse of the outer disc's, which makes it look sunken.
  PaintPanel(image, f, [&](Vec2 p) { return SdCircle(p, o, 0.8f); }, -0.8f, 0.8f,
             {{0.05f, 0.07f, 0.1f, 1}, {0.14f, 0.18f, 0.24f, 1}, k_LightBlue, 0.025f});
  // The rivets sit at radius 0.86, the middle of that band, and the offset of 22.5 degrees keeps
  // them off the vertical and horizontal axes.
  for (int k = 0; k < 8; ++k)
    PaintShape(image, f, [&](Vec2 p) { return SdCircle(p, Polar(o, 0.86f, k * 45.0f + 22.5f), 0.025f); },
               {0.1f, 0.1f, 0.12f, 1});
  return image;
}
}  // namespace

bool MakeAtlasTextures(const std::string& base) {
  // The chain stops at the first file that cannot be saved: later atlases are then not even
  // painted, while those already written stay on disk.
  return SaveTga(CogAtlas(), UiTexturePath(base, 19)) && SaveTga(Banners(), UiTexturePath(base, 23)) &&
         SaveTga(PlaceBadges(), UiTexturePath(base, 26)) && SaveTga(AwardIcons(), UiTexturePath(base, 41)) &&
         SaveTga(TrackDisc(), UiTexturePath(base, 58)) && SaveTga(NamePlates(), UiTexturePath(base, 59)) &&
         SaveTga(EmblemPlate(), UiTexturePath(base, 60));
}
