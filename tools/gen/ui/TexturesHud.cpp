// The heads-up display: tachometer with its needles and nitro groove, the
// text plates, the minimap pieces and the start countdown.
#include <cstdio>

#include "tools/gen/Generate.h"
#include "tools/gen/common/TextureStyle.h"

namespace {
using namespace palette;

const TextStyle k_DialNumbers{FontFace::CondensedBold, k_White, {0.75f, 0.8f, 0.85f, 1}, k_Black, 0};

// The speed scale reads in km/h with one degree of needle travel per km/h;
// the needle starts 23 degrees below the left horizontal and turns clockwise.
float SpeedAngle(float kmh) { return 203.0f - kmh; }
// The rev gauge in the dial's upper left: 1,000 revs per 32.8 degrees from
// 230 degrees clockwise.
constexpr Vec2 k_RevCentre{-64, 63};
float RevAngle(float rpm) { return 230.0f - (rpm - 1000.0f) * 0.0328f; }

// Interface texture 36: drawn 240 x 240 around the dial centre.
Image Tachometer() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, -120, -120, 120, 120);
  const Vec2 o{0, 0};
  PaintRoundPanel(image, f, o, 112, 7, {0, 0, 0, 0.45f},
                  {{0.16f, 0.19f, 0.24f, 1}, {0.03f, 0.04f, 0.06f, 1}, k_LightBlue, 2.5f, 0, 0, 0.93f});
  // Nitro groove under the gauge's blue sprites (radius 90, -29.5 to 105.5 degrees).
  PaintShape(image, f, [&](Vec2 p) { return SdArc(p, o, 90, 5.5f, -31, 107); }, {0.0f, 0.05f, 0.12f, 0.9f});
  PaintShape(image, f, [&](Vec2 p) { return SdArc(p, o, 90, 0.8f, -31, 107); }, {0.1f, 0.25f, 0.6f, 0.8f});
  // Speed ticks and numbers; the rev gauge covers 40 to 80 km/h.
  for (int kmh = 0; kmh <= 260; kmh += 10) {
    const float a = SpeedAngle(float(kmh));
    const bool major = kmh % 20 == 0;
    const Vec2 inner = Polar(o, major ? 96 : 100, a), outer = Polar(o, 107, a);
    PaintShape(image, f, [&](Vec2 p) { return SdSegment(p, inner, outer, major ? 1.6f : 0.9f); },
               kmh >= 220 ? k_Orange : k_White);
    if (major && (kmh < 40 || kmh > 100)) {
      const Vec2 at = Polar(o, 80, a);
      char text[8];
      std::snprintf(text, sizeof text, "%d", kmh);
      PaintText(image, f, text, {at.x, at.y - 4.5f}, 13, 0.5f, k_DialNumbers);
    }
  }
  PaintText(image, f, "km/h", {0, -66}, 11, 0.5f, {FontFace::CondensedBold, k_LightBlue, k_LightBlue, k_Black, 0});
  PaintText(image, f, "N2O", {50, -32}, 10, 0.5f,
            {FontFace::CondensedBold, {0.4f, 0.6f, 1, 1}, {0.4f, 0.6f, 1, 1}, k_Black, 0});
  // Gear window below the needle hub, where the game prints the gear letter
  // (its glyph lands around (6, -40) of the dial).
  PaintPanel(image, f, [&](Vec2 p) { return SdBox(p, {6, -40}, {11, 10.5f}, 3); }, -50.5f, -29.5f,
             {{0.02f, 0.03f, 0.05f, 1}, {0.06f, 0.08f, 0.11f, 1}, k_Orange, 1.2f, 0, 0, 0.95f});
  // The rev gauge.
  const Vec2 rc = k_RevCentre;
  PaintRoundPanel(image, f, rc, 47, 6, {0, 0, 0, 0.6f},
                  {{0.12f, 0.14f, 0.18f, 1}, {0.02f, 0.03f, 0.04f, 1}, k_Orange, 2.0f, 0, 0, 1.0f});
  PaintShape(image, f, [&](Vec2 p) { return SdArc(p, rc, 40, 2.5f, RevAngle(8000), RevAngle(7000)); },
             {0.95f, 0.15f, 0.1f, 1});
  for (int rpm = 1000; rpm <= 8000; rpm += 500) {
    const float a = RevAngle(float(rpm));
    const bool major = rpm % 1000 == 0;
    PaintShape(image, f,
               [&](Vec2 p) { return SdSegment(p, Polar(rc, major ? 36 : 39, a), Polar(rc, 43, a), major ? 1.3f : 0.8f); },
               rpm >= 7000 ? Rgba{1, 0.3f, 0.2f, 1} : k_White);
    if (major) {
      const Vec2 at = Polar(rc, 28, a);
      const std::string text(1, char('0' + rpm / 1000));
      PaintText(image, f, text, {at.x, at.y - 3.5f}, 10, 0.5f, k_DialNumbers);
    }
  }
  PaintText(image, f, "x1000", {rc.x + 2, rc.y - 22}, 7.5f, 0.5f,
            {FontFace::CondensedBold, k_Orange, k_Orange, k_Black, 0});
  PaintShape(image, f, [&](Vec2 p) { return SdCircle(p, o, 10); }, {0.02f, 0.02f, 0.03f, 1});
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 10, 1.2f); }, k_LightBlue);
  return image;
}

// Needles point up from their pivot; the quad is moved up by the pivot's
// depth so the pivot lands on the gauge's centre.
Image Needle(float halfWidth, float halfHeight, float pivotY, float hubRadius) {
  Image image(64, 256);
  const Frame f = WholeFrame(image, -halfWidth, -halfHeight, halfWidth, halfHeight);
  const float tip = halfHeight - 2, tail = -halfHeight + 2, w = halfWidth * 0.42f;
  const std::vector<Vec2> blade{{-w, pivotY}, {-w * 0.25f, tip}, {w * 0.25f, tip}, {w, pivotY},
                                {w * 0.8f, tail}, {-w * 0.8f, tail}};
  PaintGlow(image, f, [&](Vec2 p) { return SdPolygon(p, blade); }, halfWidth * 0.5f, {0, 0, 0, 0.5f});
  Paint(image, f, [&](Vec2 p, float upp) {
    const float d = SdPolygon(p, blade);
    const float core = std::fabs(p.x) < w * 0.22f ? 1.0f : 0.0f;
    const Rgba c = Mix(Rgba{1.0f, 0.35f, 0.05f, 1}, Rgba{1.0f, 0.95f, 0.8f, 1}, core * (p.y > pivotY ? 1.0f : 0.0f));
    return WithAlpha(c, Coverage(d, upp));
  });
  PaintPanel(image, f, [&](Vec2 p) { return SdCircle(p, {0, pivotY}, hubRadius); }, pivotY - hubRadius,
             pivotY + hubRadius, {{0.3f, 0.32f, 0.36f, 1}, {0.05f, 0.05f, 0.06f, 1}, k_Orange, hubRadius * 0.25f});
  return image;
}

// Interface texture 56: the clock plate (left half) and the position and lap
// plate (right half), each drawn 180 x 60. The game prints black text on them
// at 13 degrees, rising on the left plate and falling on the right one.
Image TextPlates() {
  Image image(1024, 256);
  const PanelStyle light{{0.97f, 0.98f, 1.0f, 1}, {0.72f, 0.78f, 0.84f, 1}, k_LightBlue, 2.2f, 5, 3, 0.92f};
  const auto plate = [&](int half, Vec2 c, Vec2 h, float slant) {
    const Frame f{half * 512, 0, 512, 256, -90, -30, 90, 30};
    const auto shape = [=](Vec2 p) { return SdSlantBox(p, c, h, slant, 3); };
    PaintPanel(image, f, shape, c.y - h.y, c.y + h.y, light);
    // A dark tab along the top edge and an orange corner mark.
    PaintShape(image, f, [=](Vec2 p) { return std::max(shape(p), -(p.y - (c.y + h.y - 4.5f))); },
               {0.05f, 0.12f, 0.2f, 0.95f});
    PaintShape(image, f, [=](Vec2 p) { return SdSlantBox(p, {c.x + h.x - 14, c.y - h.y + 4}, {9, 2.2f}, 3); },
               k_Orange);
  };
  plate(0, {-2, -10}, {84, 18}, 10);
  plate(1, {-2, 1}, {80, 21}, 10);
  return image;
}

// Interface texture 46: the bezel around the minimap disk (radius 80.5 of a
// 220 x 220 quad).
Image MinimapFrame() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, -110, -110, 110, 110);
  const Vec2 o{0, 0};
  PaintGlow(image, f, [&](Vec2 p) { return SdRing(p, o, 87, 7); }, 8, {0, 0, 0, 0.5f});
  PaintPanel(image, f, [&](Vec2 p) { return SdRing(p, o, 87, 7); }, -94, 94,
             {{0.25f, 0.29f, 0.35f, 1}, {0.05f, 0.06f, 0.08f, 1}, {0.1f, 0.12f, 0.15f, 1}, 1.2f});
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 81, 1.1f); }, k_LightBlue);
  for (int a = 0; a < 360; a += 30)
    PaintShape(image, f, [&](Vec2 p) { return SdSegment(p, Polar(o, 84, float(a)), Polar(o, 90, float(a)), 0.9f); },
               {0.8f, 0.85f, 0.9f, 0.9f});
  const std::vector<Vec2> pointer{{0, 83}, {-6, 95}, {6, 95}};
  PaintShape(image, f, [&](Vec2 p) { return SdPolygon(p, pointer) - 0.5f; }, k_Orange);
  return image;
}

// Interface texture 42: the course map's ground, drawn over the whole map.
Image MapBackground() {
  Image image(512, 512);
  const Frame f = WholeFrame(image, 0, 0, 1, 1);
  Paint(image, f, [](Vec2 p, float upp) {
    const float edge = Coverage(SdBox(p, {0.5f, 0.5f}, {0.49f, 0.49f}, 0.06f), upp * 6);
    const float gx = std::fabs(p.x * 16 - std::round(p.x * 16)), gy = std::fabs(p.y * 16 - std::round(p.y * 16));
    const float line = 1.0f - SmoothStep(0.0f, 0.06f, std::min(gx, gy));
    const float vignette = 1.0f - 0.5f * Length(p - Vec2{0.5f, 0.5f});
    Rgba c = Mix(Rgba{0.01f, 0.04f, 0.08f, 1}, Rgba{0.04f, 0.12f, 0.2f, 1}, vignette);
    c = Mix(c, k_LightBlue, 0.18f * line);
    return WithAlpha(c, 0.82f * edge);
  });
  return image;
}

// Interface texture 43: digits 1, 2, 3 in the first three sixths, GO in the
// third and fourth sixths.
Image Countdown() {
  Image image(1024, 256);
  const TextStyle digits{FontFace::SansBold, {1, 1, 1, 1}, k_LightBlue, {0.02f, 0.05f, 0.1f, 1}, 7};
  const TextStyle go{FontFace::SansBold, {1, 0.95f, 0.6f, 1}, k_Orange, {0.02f, 0.05f, 0.1f, 1}, 7};
  for (int d = 0; d < 3; ++d) {
    const int x0 = int(std::lround(d * 0.166 * 1024)), x1 = int(std::lround((d + 1) * 0.166 * 1024));
    const Frame f{x0, 0, x1 - x0, 256, -64, -64, 64, 64};
    PaintGlow(image, f, [&](Vec2 p) { return SdCircle(p, {0, 0}, 20); }, 44, WithAlpha(k_LightBlue, 0.35f));
    PaintText(image, f, std::string(1, char('1' + d)), {0, -40}, 112, 0.5f, digits);
  }
  const int x0 = 512, x1 = int(std::lround(0.833 * 1024));
  const Frame f{x0, 0, x1 - x0, 256, -128, -64, 128, 64};
  PaintGlow(image, f, [&](Vec2 p) { return SdBox(p, {0, 0}, {60, 16}, 16); }, 60, WithAlpha(k_Orange, 0.35f));
  PaintText(image, f, "GO!", {0, -38}, 104, 0.5f, go);
  return image;
}

// Interface texture 40: the next-checkpoint marker, over the course and on
// the minimap; it looks the same at any turn.
Image CheckpointMarker() {
  Image image(256, 256);
  const Frame f = WholeFrame(image, -1, -1, 1, 1);
  const Vec2 o{0, 0};
  PaintRadial(image, f, o, 1.0f, WithAlpha(k_Orange, 0.5f), SoftFalloff);
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 0.62f, 0.07f); }, k_Orange);
  PaintShape(image, f, [&](Vec2 p) { return SdRing(p, o, 0.42f, 0.025f); }, k_White);
  for (int a = 0; a < 360; a += 90) {
    const std::vector<Vec2> tick{Polar(o, 0.5f, float(a)), Polar(o, 0.86f, a - 10.0f), Polar(o, 0.86f, a + 10.0f)};
    PaintShape(image, f, [&](Vec2 p) { return SdPolygon(p, tick); }, {1, 0.9f, 0.5f, 1});
  }
  PaintRadial(image, f, o, 0.25f, k_White, GlowFalloff);
  return image;
}

// Interface texture 20: the cars' arrow on the minimap, tinted per car.
Image MapArrow() {
  Image image(64, 64);
  const Frame f = WholeFrame(image, -6, -8, 6, 8);
  const std::vector<Vec2> arrow{{0, 7.3f}, {5.3f, -6.8f}, {0, -3.6f}, {-5.3f, -6.8f}};
  PaintShape(image, f, [&](Vec2 p) { return SdPolygon(p, arrow) - 0.6f; }, {0.15f, 0.15f, 0.15f, 1});
  PaintShape(image, f, [&](Vec2 p) { return SdPolygon(p, arrow) + 0.4f; }, k_White);
  return image;
}

Image Sprite(float (*falloff)(float)) {
  Image image(64, 64);
  PaintRadial(image, WholeFrame(image, -1, -1, 1, 1), {0, 0}, 0.98f, k_White, falloff);
  return image;
}
}  // namespace

bool MakeHudTextures(const std::string& base) {
  return SaveTga(Tachometer(), UiTexturePath(base, 36)) &&
         SaveTga(Needle(11, 44, -32.5f, 6.5f), UiTexturePath(base, 38)) &&
         SaveTga(Needle(6, 24, -18, 4), UiTexturePath(base, 32)) &&
         SaveTga(TextPlates(), UiTexturePath(base, 56)) && SaveTga(MinimapFrame(), UiTexturePath(base, 46)) &&
         SaveTga(MapBackground(), UiTexturePath(base, 42)) && SaveTga(Countdown(), UiTexturePath(base, 43)) &&
         SaveTga(CheckpointMarker(), UiTexturePath(base, 40)) && SaveTga(MapArrow(), UiTexturePath(base, 20)) &&
         SaveTga(Sprite(SoftFalloff), UiTexturePath(base, 27)) && SaveTga(Sprite(GlowFalloff), UiTexturePath(base, 49));
}
