// The title sequence and the front end's frame: the splash (texture 1), the
// title backdrop over the orange gradient (6), the logo (7), the scrolling
// title band (5) and the band pair along the screen edges (13).
#include "tools/gen/Generate.h"
#include "tools/gen/common/TextureStyle.h"

namespace {
using namespace palette;

const TextStyle k_LogoText{FontFace::SansBold, {0.85f, 0.98f, 1.0f, 1}, {0.1f, 0.65f, 0.9f, 1}, {0.02f, 0.04f, 0.08f, 1}, 6};

// The factory skyline in 800 x 600 screen units: low saw-tooth sheds along
// the bottom (under the title band), a hall, a chimney and a crane on the
// right, leaving the left clear for the title screen's black welcome text.
float SdSkyline(Vec2 p) {
  float d = SdBox(p, {400, 50}, {420, 50});
  for (int k = 0; k < 12; ++k) {
    const float x = k * 46.0f;
    d = std::min(d, SdPolygon(p, {{x, 98}, {x + 46, 98}, {x + 46, 128}}));
  }
  d = std::min({d, SdBox(p, {660, 160}, {120, 70}), SdBox(p, {600, 290}, {9, 80}), SdBox(p, {740, 280}, {5, 160}),
                SdBox(p, {680, 432}, {120, 4}), SdSegment(p, {740, 436}, {760, 470}, 2),
                SdSegment(p, {760, 470}, {800, 434}, 1.5f), SdSegment(p, {760, 470}, {580, 434}, 1.5f),
                SdBox(p, {590, 400}, {1.5f, 32})});
  return d;
}

// Interface texture 1: the splash, drawn over the whole screen while its
// colour fades from and to black.
Image Splash() {
  Image image(1024, 1024, {0.02f, 0.03f, 0.05f, 1});
  const Frame f = WholeFrame(image, 0, 0, 800, 600);
  Paint(image, f, [](Vec2 p, float) {
    const float glow = std::exp(-Length(Vec2{(p.x - 400) / 420, (p.y - 320) / 240}) * 2.2f);
    return WithAlpha(Mix(k_DeepBlue, k_LightBlue, 0.25f * glow), 0.9f * glow);
  });
  PaintShape(image, f, SdSkyline, {0.0f, 0.0f, 0.0f, 0.85f});
  PaintText(image, f, "VELOCADE", {400, 300}, 120, 0.5f, k_LogoText);
  PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {400, 270}, {230, 5}, 10, 2); }, k_Orange);
  PaintText(image, f, "INDUSTRIAL STREET RACING", {400, 228}, 26, 0.5f,
            {FontFace::CondensedBold, k_White, {0.75f, 0.8f, 0.85f, 1}, k_Black, 2});
  return image;
}

// Interface texture 6: the title backdrop, laid over a breathing orange
// gradient: dark speed streaks, the skyline and a vignette leave the orange
// glowing through the middle.
Image TitleBackdrop() {
  Image image(1024, 1024);
  const Frame f = WholeFrame(image, 0, 0, 800, 600);
  Paint(image, f, [](Vec2 p, float) {
    const float vignette = SmoothStep(180, 520, Length(Vec2{(p.x - 400) * 0.8f, p.y - 330}));
    const float streak = TileFractal(p.x / 800 * 2, p.y / 600 * 60, 64, 2, 77);
    return Rgba{0.05f, 0.02f, 0.0f, std::clamp(0.85f * vignette + 0.35f * SmoothStep(0.55f, 0.8f, streak), 0.0f, 0.92f)};
  });
  PaintShape(image, f, SdSkyline, {0.04f, 0.02f, 0.0f, 0.92f});
  for (int k = 0; k < 6; ++k)  // diagonal hazard stripes along the top
    PaintShape(image, f, [&](Vec2 p) { return SdSlantBox(p, {60.0f + k * 50, 585}, {14, 30}, 30); },
               {0.05f, 0.03f, 0.0f, 0.7f});
  return image;
}

// Interface texture 7: the game's logo, drawn 300 x 150.
Image Logo() {
  Image image(512, 256);
  const Frame f = WholeFrame(image, -150, -75, 150, 75);
  PaintGlow(image, f, [](Vec2 p) { return SdSlantBox(p, {0, 2}, {128, 28}, 30, 8); }, 18, {0, 0, 0, 0.55f});
  PaintPanel(image, f, [](Vec2 p) { return SdSlantBox(p, {0, 2}, {134, 34}, 30, 6); }, -32, 36,
             {{0.16f, 0.2f, 0.27f, 1}, {0.02f, 0.03f, 0.05f, 1}, k_LightBlue, 2.5f});
  PaintText(image, f, "VELOCADE", {0, -10}, 40, 0.5f, k_LogoText);
  PaintShape(image, f, [](Vec2 p) { return SdSlantBox(p, {-20, -46}, {92, 4}, 6, 2); }, k_Orange);
  for (int k = 0; k < 3; ++k)
    PaintShape(image, f, [&](Vec2 p) { return SdSlantBox(p, {88.0f + k * 13, -46}, {4, 4}, 6, 1); },
               WithAlpha(k_Orange, 0.8f - 0.2f * k));
  PaintText(image, f, "STREET RACING", {-22, -66}, 13, 0.5f,
            {FontFace::CondensedBold, k_White, {0.75f, 0.8f, 0.85f, 1}, k_Black, 2});
  return image;
}

// Interface texture 5: the title band, drawn 1536 x 192 and scrolled
// sideways, so it repeats across its width.
Image TitleBand() {
  Image image(1024, 128);
  const Frame f = WholeFrame(image, 0, 0, 1536, 192);
  Paint(image, f, [](Vec2 p, float upp) {
    const float body = Coverage(std::fabs(p.y - 96) - 46, upp);
    const float line = Coverage(std::fabs(std::fabs(p.y - 96) - 52) - 2.5f, upp);
    Rgba c = Mix(Rgba{0.02f, 0.03f, 0.05f, 1}, Rgba{0.12f, 0.15f, 0.2f, 1}, (p.y - 50) / 92);
    c = Mix(c, k_LightBlue, line);
    return WithAlpha(c, std::max(0.88f * body, line));
  });
  // The names stay faint: the title screen's prompt is printed over the band.
  for (int k = 0; k < 4; ++k)
    PaintText(image, f, "VELOCADE", {192.0f + k * 384, 82}, 44, 0.5f,
              {FontFace::SansBold, {0.3f, 0.4f, 0.5f, 1}, {0.15f, 0.2f, 0.28f, 1}, k_Black, 0});
  // Orange marks between the names; the one on the seam is drawn on both edges.
  for (int k = 0; k <= 4; ++k)
    PaintShape(image, f, [&](Vec2 p) { return SdSlantBox(p, {k * 384.0f, 96}, {9, 30}, 14, 2); }, k_Orange);
  return image;
}

// Interface texture 13: one tile of the band pair, drawn 20 wide and 160
// tall and repeated sideways; t = 1 (the image top) is the band's inner edge
// toward the middle of the screen.
Image EdgeBand() {
  Image image(64, 512);
  const Frame f = WholeFrame(image, 0, 0, 20, 160);
  Paint(image, f, [](Vec2 p, float upp) {
    const float body = Coverage(p.y - 140, upp);
    const float stripe = std::fmod(p.x + p.y * 0.5f + 40.0f, 20.0f) < 7.0f ? 1.0f : 0.0f;
    const float line = Coverage(std::fabs(p.y - 145) - 2.2f, upp);
    const float fine = Coverage(std::fabs(p.y - 135) - 0.6f, upp);
    Rgba c = Mix(Rgba{0.02f, 0.03f, 0.05f, 1}, Rgba{0.08f, 0.1f, 0.14f, 1}, stripe * SmoothStep(90, 135, p.y));
    c = Mix(c, k_Orange, fine);
    c = Mix(c, k_LightBlue, line);
    return WithAlpha(c, std::max(0.88f * body, line));
  });
  return image;
}
}  // namespace

bool MakeTitleTextures(const std::string& base) {
  return SaveTga(Splash(), UiTexturePath(base, 1)) && SaveTga(TitleBand(), UiTexturePath(base, 5)) &&
         SaveTga(TitleBackdrop(), UiTexturePath(base, 6)) && SaveTga(Logo(), UiTexturePath(base, 7)) &&
         SaveTga(EdgeBand(), UiTexturePath(base, 13));
}
