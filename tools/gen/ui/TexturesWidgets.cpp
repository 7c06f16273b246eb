// Front-end widgets: option arrows and the busy icon, the rotary arrows,
// selection ring, rotary panel and frame, buttons and key icons, the mouse
// cursor, bars and the paint swatch.
#include "tools/gen/Generate.h"
#include "tools/gen/common/TextureStyle.h"

namespace {
using namespace palette;

const PanelStyle k_DarkPanel{{0.17f, 0.2f, 0.25f, 1}, {0.04f, 0.05f, 0.07f, 1}, k_LightBlue, 2.0f, 0, 0, 0.92f};

// Interface texture 4, in quadrants: the option arrow at u 0.5..1, v 0..0.5
// (pointing right; the left arrow mirrors it) and the three layers of the
// busy icon: an outer ring (u 0..0.5, v 0.5..1), a centre (u 0.5..1,
// v 0.5..1) and a middle ring (u 0..0.5, v 0..0.5), the rings turning.
Image ArrowsAndSpinner() {
  Image image(512, 512);
  const Vec2 o{0, 0};
  {  // option arrow
    const Frame f = CellFrame(image, 2, 2, 1, 0, -45, -45, 45, 45);
    const std::vector<Vec2> arrow{{-14, 22}, {20, 0}, {-14, -22}, {-6, 0}};
    PaintGlow(image, f, [&](Vec2 p) { return SdPolygon(p, arrow); }, 10, WithAlpha(k_LightBlue, 0.45f));
    PaintPanel(image, f, [&](Vec2 p) { return SdPolygon(p, arrow) - 1.5f; }, -22, 22,
               {k_White, {0.55f, 0.85f, 1.0f, 1}, {0.05f, 0.1f, 0.15f, 1}, 2.2f});
  }
  {  // busy icon, outer ring: dashes of two lengths so the turn shows
    const Frame f = CellFrame(image, 2, 2, 0, 1, -1, -1, 1, 1);
    for (int k = 0; k < 12; ++k) {
      const float a = k * 30.0f, len = k % 3 == 0 ? 20.0f : 9.0f;
      PaintShape(image, f, [&](Vec2 p) { return SdArc(p, o, 0.84f, 0.06f, a, a + len); },
                 k % 3 == 0 ? k_LightBlue : WithAlpha(k_White, 0.8f));
    }
  }
  {  // busy icon, centre: a hub with the game's chevron
    const Frame f = CellFrame(image, 2, 2, 1, 1, -30, -30, 30, 30);
    PaintPanel(image, f, [&](Vec2 p) { return SdCircle(p, o, 13); }, -13, 13, k_DarkPanel);
    const std::vector<Vec2> chevron{{-5, 7}, {5, 0}, {-5, -7}, {-2, 0}};
    PaintShape(image, f, [&](Vec2 p) { return SdPolygon(p, chevron); }, k_Orange);
  }
  {  // busy icon, middle ring: a broken orange arc
    const Frame f = CellFrame(image, 2, 2, 0, 0, -30, -30, 30, 30);
    for (int k = 0; k < 3; ++k)
      PaintShape(image, f, [&](Vec2 p) { return SdArc(p, o, 19, 2.2f, k * 120.0f, k * 120.0f + 80.0f); }, k_Orange);
  }
  return image;
}

// Interface texture 12: the rotary list's arrows. Left half: the left wing of
// a chevron pointing up, whose mirror image makes the right wing; right half:
// the left piece of the bracket around it.
Image RotaryArrow() {
  Image image(256, 128);
  {
    // Squares of 44 units centred 15 to either side: x = 0 between them is
    // at 37 units from this square's left edge.
    const Frame f = CellFrame(image, 2, 1, 0, 0, 0, 0, 44, 44);
    const Vec2 a{6, 14}, b{37, 34};
    PaintGlow(image, f, [&](Vec2 p) { return SdSegment(p, a, b, 4.5f); }, 5, WithAlpha(k_LightBlue, 0.5f));
    PaintShape(image, f, [&](Vec2 p) { return SdSegment(p, a, b, 4.5f); }, k_White);
  }
  {
    const Frame f = CellFrame(image, 2, 1, 1, 0, 0, 0, 44, 44);
    const auto bracket = [](Vec2 p) { return SdArc(p, {40, 22}, 24, 2.2f, 125, 235); };
    PaintGlow(image, f, bracket, 4, WithAlpha(k_LightBlue, 0.4f));
    PaintShape(image, f, bracket, k_LightBlue);
  }
  return image;
}

// Interface texture 16: the selection ring, tinted light blue by the game.
Image SelectionRing() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, -1, -1, 1, 1);
  const Vec2 o{0, 0};
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 0.93f, 0.012f); }, WithAlpha(k_White, 0.7f));
  for (int k = 0; k < 4; ++k)
    PaintShape(image, f, [&](Vec2 p) { return SdArc(p, o, 0.86f, 0.03f, k * 90.0f + 10, k * 90.0f + 70); }, k_White);
  for (int k = 0; k < 60; ++k) {
    const float a = k * 6.0f;
    PaintShape(image, f,
               [&](Vec2 p) { return SdSegment(p, Polar(o, k % 5 ? 0.77f : 0.74f, a), Polar(o, 0.8f, a), 0.006f); },
               WithAlpha(k_White, 0.75f));
  }
  PaintShape(image, f, [&](Vec2 p) { return SdArc(p, o, 0.7f, 0.008f, 30, 330); }, WithAlpha(k_White, 0.5f));
  return image;
}

// Interface texture 18: the round steel panel of the rotary list, also the
// tile of the race-series grid.
Image Panel() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, -1, -1, 1, 1);
  const Vec2 o{0, 0};
  PaintRoundPanel(image, f, o, 0.9f, 0.1f, {0, 0, 0, 0.5f},
                  {{0.2f, 0.24f, 0.3f, 1}, {0.03f, 0.04f, 0.06f, 1}, k_LightBlue, 0.02f, 0, 0, 0.9f});
  Paint(image, f, [&](Vec2 p, float) {
    const float r = Length(p);
    const float groove = 0.5f + 0.5f * std::cos(r * 90.0f);
    return Rgba{1, 1, 1, r < 0.86f ? 0.025f * groove : 0.0f};
  });
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 0.8f, 0.006f); }, WithAlpha(k_LightBlue, 0.6f));
  PaintRadial(image, f, {-0.3f, 0.35f}, 0.8f, WithAlpha(k_White, 0.12f), SoftFalloff);
  return image;
}

// Interface texture 17: the bezel around the rotary panel (panel 260 inside a
// 320 square), clamped where the list's items turn in and out.
Image RotaryFrame() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, -160, -160, 160, 160);
  const Vec2 o{0, 0};
  const auto ring = [&](Vec2 p) { return SdRing(p, o, 138, 10); };
  PaintGlow(image, f, ring, 10, {0, 0, 0, 0.5f});
  PaintPanel(image, f, ring, -148, 148, {{0.55f, 0.6f, 0.66f, 1}, {0.12f, 0.14f, 0.17f, 1}, {0.05f, 0.05f, 0.06f, 1}, 1.5f});
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 128.5f, 1.2f); }, k_LightBlue);
  for (int k = 0; k < 24; ++k)
    PaintShape(image, f, [&](Vec2 p) { return SdCircle(p, Polar(o, 138, k * 15.0f + 7.5f), 2.0f); },
               {0.05f, 0.06f, 0.08f, 1});
  // Orange clamps at the top and bottom, where the items turn in and out.
  for (float a : {90.0f, 270.0f})
    PaintPanel(image, f, [&, a](Vec2 p) { return SdArc(p, o, 138, 9, a - 12, a + 12); }, -150, 150,
               {{1, 0.85f, 0.3f, 1}, {0.85f, 0.5f, 0.0f, 1}, {0.3f, 0.15f, 0, 1}, 1.5f});
  return image;
}

// Interface texture 22: the button plate, drawn over x -32..160, y -16..48 of
// the button; the hover box is x 0..128, y 7..27, the key icon sits at
// x 0..35 and the black label from x 27 on.
Image ButtonPlate() {
  Image image(512, 256);
  const Frame f = WholeFrame(image, -32, -16, 160, 48);
  const auto plate = [](Vec2 p) { return SdSlantBox(p, {66, 17}, {76, 15}, 8, 3); };
  PaintPanel(image, f, plate, 2, 32, {{0.98f, 0.99f, 1, 1}, {0.7f, 0.76f, 0.82f, 1}, {0.1f, 0.14f, 0.2f, 1}, 1.6f, 5, 3});
  PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {17, 17}, {20, 14}, 8, 3); }, {0.06f, 0.09f, 0.13f, 1});
  PaintShape(image, f, [&](Vec2 p) { return std::max(plate(p), -(p.y - 29.5f)); }, k_LightBlue);
  PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {136, 4.5f}, {10, 1.8f}, 2, 1); }, k_Orange);
  return image;
}

// Interface texture 25: the button's flash, the same quad as the plate.
Image ButtonGlow() {
  Image image(512, 256);
  const Frame f = WholeFrame(image, -32, -16, 160, 48);
  const auto plate = [](Vec2 p) { return SdSlantBox(p, {66, 17}, {76, 15}, 8, 3); };
  PaintGlow(image, f, plate, 14, WithAlpha(k_LightBlue, 0.9f));
  Paint(image, f, [&](Vec2 p, float upp) {
    const float inside = Coverage(plate(p), upp);
    const float sheen = std::clamp((p.y - 2) / 30.0f, 0.0f, 1.0f);
    return Rgba{0.8f, 0.97f, 1, inside * (0.08f + 0.2f * sheen)};
  });
  return image;
}

// Interface texture 24: key caps, five side by side (Esc, 1, 2, 3, Enter),
// each drawn 35 x 36 and tinted a warm white; the labels stay dark.
Image KeyIcons() {
  Image image(512, 128);
  const char* labels[5] = {"Esc", "1", "2", "3", "Enter"};
  for (int k = 0; k < 5; ++k) {
    const int x0 = int(std::lround(k * 512.0 / 5)), x1 = int(std::lround((k + 1) * 512.0 / 5));
    const Frame f{x0, 0, x1 - x0, 128, 0, 0, 35, 36};
    PaintPanel(image, f, [](Vec2 p) { return SdBox(p, {17.5f, 18}, {14.5f, 14.5f}, 4); }, 4, 32,
               {{1, 1, 1, 1}, {0.78f, 0.78f, 0.8f, 1}, {0.35f, 0.35f, 0.38f, 1}, 1.3f, 3, 1.5f});
    const float em = k == 0 ? 10.5f : k == 4 ? 8.0f : 17.0f;
    PaintText(image, f, labels[k], {17.5f, k == 0 || k == 4 ? 14.5f : 11.5f}, em, 0.5f,
              {FontFace::CondensedBold, {0.08f, 0.1f, 0.14f, 1}, {0.08f, 0.1f, 0.14f, 1}, k_Black, 0});
  }
  return image;
}

// Interface texture 29: the mouse cursor, drawn 20 x 20 with the tip at the
// texture's top left corner.
Image Cursor() {
  Image image(64, 64);
  const Frame f = WholeFrame(image, 0, 0, 20, 20);
  const std::vector<Vec2> arrow{{1.2f, 18.8f}, {1.2f, 4.5f}, {5.0f, 8.2f}, {8.0f, 2.0f}, {10.6f, 3.3f},
                                {7.8f, 9.3f}, {13.2f, 9.3f}};
  PaintGlow(image, f, [&](Vec2 p) { return SdPolygon(p, arrow); }, 1.8f, {0, 0, 0, 0.6f});
  PaintPanel(image, f, [&](Vec2 p) { return SdPolygon(p, arrow); }, 2, 19,
             {{1, 1, 1, 1}, {0.75f, 0.92f, 1, 1}, {0.02f, 0.05f, 0.1f, 1}, 0.9f});
  return image;
}

// Interface texture 34: the bar fill, stretched over rectangles and tinted.
Image BarFill() {
  Image image(64, 32);
  Paint(image, WholeFrame(image, 0, 0, 1, 1), [](Vec2 p, float upp) {
    const float edge = Coverage(SdBox(p, {0.5f, 0.5f}, {0.5f, 0.42f}, 0.1f), upp);
    const float shade = 0.78f + 0.22f * std::clamp(p.y * 1.4f, 0.0f, 1.0f);
    return Rgba{shade, shade, shade, edge};
  });
  return image;
}

// Interface texture 35: the highlight bar behind the selected option row.
Image RowBar() {
  Image image(512, 64);
  Paint(image, WholeFrame(image, -240, -15, 240, 15), [](Vec2 p, float) {
    const float ends = 1.0f - SmoothStep(170.0f, 238.0f, std::fabs(p.x));
    const float core = 1.0f - SmoothStep(4.0f, 13.0f, std::fabs(p.y));
    const float line = 1.0f - SmoothStep(0.6f, 1.6f, std::fabs(std::fabs(p.y) - 12.0f));
    Rgba c = Mix(k_DeepBlue, k_LightBlue, 0.55f * core);
    c = Mix(c, k_White, 0.5f * line);
    return WithAlpha(c, ends * std::max(0.75f * core, line));
  });
  return image;
}

// Interface texture 39: one paint swatch, tinted by the game.
Image Swatch() {
  Image image(64, 64);
  Paint(image, WholeFrame(image, 0, 0, 1, 1), [](Vec2 p, float upp) {
    const float cover = Coverage(SdBox(p, {0.5f, 0.5f}, {0.46f, 0.46f}, 0.14f), upp);
    const float light = 0.82f + 0.18f * (p.y - p.x * 0.3f);
    return Rgba{light, light, light, cover};
  });
  return image;
}
}  // namespace

bool MakeWidgetTextures(const std::string& base) {
  return SaveTga(ArrowsAndSpinner(), UiTexturePath(base, 4)) && SaveTga(RotaryArrow(), UiTexturePath(base, 12)) &&
         SaveTga(SelectionRing(), UiTexturePath(base, 16)) && SaveTga(RotaryFrame(), UiTexturePath(base, 17)) &&
         SaveTga(Panel(), UiTexturePath(base, 18)) && SaveTga(ButtonPlate(), UiTexturePath(base, 22)) &&
         SaveTga(KeyIcons(), UiTexturePath(base, 24)) && SaveTga(ButtonGlow(), UiTexturePath(base, 25)) &&
         SaveTga(Cursor(), UiTexturePath(base, 29)) && SaveTga(BarFill(), UiTexturePath(base, 34)) &&
         SaveTga(RowBar(), UiTexturePath(base, 35)) && SaveTga(Swatch(), UiTexturePath(base, 39));
}
