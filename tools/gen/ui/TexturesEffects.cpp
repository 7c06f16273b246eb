// Sprites and textures of the race scene: lamp glows (9, 30), the blob
// shadow that is also the arrow sign (44), skid marks (45), clouds (51),
// exhaust smoke (52), brake glow (53), dust (54), flame (55) and the driver (10).
#include "tools/gen/Generate.h"
#include "tools/gen/common/TextureStyle.h"

namespace {
using namespace palette;

// Sets every pixel from shade(point, unitsPerPixel), replacing what was there.
template <class Shade>
void Fill(Image& image, const Frame& f, Shade&& shade) {
  const float upp = f.UnitsPerPixel();
  for (int y = f.py; y < f.py + f.ph; ++y)
    for (int x = f.px; x < f.px + f.pw; ++x) image.At(x, y) = shade(f.DesignAt(x, y), upp);
}

// A white glow sprite with a hot core and, for the sun and the lamps, faint rays.
Image Glow(float core, float rays) {
  Image image(128, 128);
  Fill(image, WholeFrame(image, -1, -1, 1, 1), [=](Vec2 p, float) {
    const float r = Length(p), a = std::atan2(p.y, p.x);
    const float streak = rays * std::pow(std::fabs(std::cos(2.0f * a)), 24.0f) * std::max(0.0f, 1.0f - r);
    const float body = GlowFalloff(r) * core + streak;
    return Rgba{1, 1, 1, std::clamp(body, 0.0f, 1.0f) * (1.0f - SmoothStep(0.85f, 1.0f, r))};
  });
  return image;
}

// Interface texture 44. As the cars' blob shadow its colour multiplies the
// ground (white leaves it unchanged): a soft dark footprint across the quad
// (x along the car). As the arrow sign its alpha is a right-pointing arrow
// that the game tints; the arrow's face is light and its border dark, and
// the light face lies inside the footprint, where the car hides it.
Image ShadowAndArrow() {
  Image image(256, 256);
  const std::vector<Vec2> arrow{{-0.75f, 0.22f}, {0.05f, 0.22f}, {0.05f, 0.55f}, {0.8f, 0.0f},
                                {0.05f, -0.55f}, {0.05f, -0.22f}, {-0.75f, -0.22f}};
  Fill(image, WholeFrame(image, -1, -1, 1, 1), [&](Vec2 p, float upp) {
    const float footprint = SdBox(p, {0, 0}, {0.8f, 0.74f}, 0.55f);
    const float shade = 1.0f - 0.62f * (1.0f - SmoothStep(-0.4f, 0.2f, footprint));
    const float d = SdPolygon(p, arrow);
    const float face = Coverage(d + 0.08f, upp), inArrow = Coverage(d, upp);
    const float grey = shade * (1.0f - inArrow) + 0.25f * (inArrow - face) + face;
    return Rgba{grey, grey, grey, Coverage(d - 0.012f, upp)};
  });
  return image;
}

// Interface texture 45: a tyre mark, u across the tread and v along it.
Image SkidMark() {
  Image image(64, 64);
  Fill(image, WholeFrame(image, 0, 0, 1, 1), [](Vec2 p, float) {
    const float across = 1.0f - SmoothStep(0.3f, 0.5f, std::fabs(p.x - 0.5f));
    const float grooves = 0.8f + 0.2f * std::sin(p.x * 6.2831853f * 4.0f);
    const float grain = 0.85f + 0.15f * TileNoise(p.x * 16, p.y * 16, 16, 5);
    return Rgba{0.05f, 0.05f, 0.05f, 0.75f * across * grooves * grain};
  });
  return image;
}

// Interface texture 51: clouds, repeating in both directions, added to the sky.
Image Clouds() {
  Image image(512, 512);
  Fill(image, WholeFrame(image, 0, 0, 8, 8), [](Vec2 p, float) {
    const float n = TileFractal(p.x, p.y, 8, 5, 51);
    const float c = SmoothStep(0.42f, 0.75f, n);
    return Rgba{1, 1, 1, c};
  });
  return image;
}

// A soft, slightly lumpy puff for smoke (52) and dust (54).
Image Puff(Rgba colour, uint32_t seed) {
  Image image(128, 128);
  Fill(image, WholeFrame(image, -1, -1, 1, 1), [&](Vec2 p, float) {
    const float lump = TileFractal(p.x * 3 + 8, p.y * 3 + 8, 64, 3, seed);
    const float r = Length(p) * (0.85f + 0.3f * lump);
    const float shade = 0.85f + 0.15f * (p.y * 0.5f + 0.5f);
    return Rgba{colour.r * shade, colour.g * shade, colour.b * shade, colour.a * SoftFalloff(r)};
  });
  return image;
}

// Interface texture 55: the exhaust flame, white-hot in the middle; the game
// tints it orange, or blue while nitro burns.
Image Flame() {
  Image image(128, 128);
  Fill(image, WholeFrame(image, -1, -1, 1, 1), [](Vec2 p, float) {
    const float flicker = TileFractal(p.x * 4 + 16, p.y * 4 + 16, 64, 3, 55);
    const float r = Length(p) * (0.8f + 0.4f * flicker);
    return Rgba{1, 1, 1, std::clamp(GlowFalloff(r) * 1.1f, 0.0f, 1.0f)};
  });
  return image;
}

// Interface texture 53: the glowing brake disc seen on the wheel's outer side.
Image BrakeGlow() {
  Image image(128, 128);
  Fill(image, WholeFrame(image, -1, -1, 1, 1), [](Vec2 p, float upp) {
    const float r = Length(p);
    const float ring = Coverage(std::fabs(r - 0.68f) - 0.22f, upp);
    const float heat = 1.0f - std::fabs(r - 0.68f) / 0.3f;
    return Rgba{1.0f, 0.25f + 0.5f * std::max(0.0f, heat), 0.05f, ring * (0.5f + 0.5f * std::max(0.0f, heat))};
  });
  return image;
}

// Interface texture 10: the driver, in four regions the driver model maps:
// helmet shell (u 0..0.5, v 0.5..1), visor (u 0.5..1, v 0.5..1), race suit
// (u 0..0.5, v 0..0.5) and gloves (u 0.5..1, v 0..0.5).
Image Driver() {
  Image image(256, 256);
  Fill(image, CellFrame(image, 2, 2, 0, 1, 0, 0, 1, 1), [](Vec2 p, float) {
    const bool stripe = std::fabs(p.x - 0.5f) < 0.08f;
    const bool edge = std::fabs(p.x - 0.5f) < 0.11f;
    return stripe ? k_LightBlue : edge ? Rgba{0.1f, 0.1f, 0.12f, 1} : Rgba{0.93f, 0.94f, 0.96f, 1};
  });
  Fill(image, CellFrame(image, 2, 2, 1, 1, 0, 0, 1, 1), [](Vec2 p, float) {
    const float sheen = 0.1f + 0.25f * SmoothStep(0.4f, 0.9f, p.y);
    return Rgba{sheen * 0.6f, sheen * 0.8f, sheen, 1};
  });
  Fill(image, CellFrame(image, 2, 2, 0, 0, 0, 0, 1, 1), [](Vec2 p, float) {
    const bool stripe = std::fabs(p.y - 0.5f) < 0.06f;
    return stripe ? k_Orange : Rgba{0.05f, 0.12f, 0.3f, 1};
  });
  Fill(image, CellFrame(image, 2, 2, 1, 0, 0, 0, 1, 1), [](Vec2, float) { return Rgba{0.12f, 0.12f, 0.13f, 1}; });
  return image;
}
}  // namespace

bool MakeEffectTextures(const std::string& base) {
  return SaveTga(Glow(0.8f, 0.0f), UiTexturePath(base, 9)) && SaveTga(Glow(1.0f, 0.35f), UiTexturePath(base, 30)) &&
         SaveTga(ShadowAndArrow(), UiTexturePath(base, 44)) && SaveTga(SkidMark(), UiTexturePath(base, 45)) &&
         SaveTga(Clouds(), UiTexturePath(base, 51)) &&
         SaveTga(Puff({0.62f, 0.63f, 0.66f, 0.8f}, 52), UiTexturePath(base, 52)) &&
         SaveTga(BrakeGlow(), UiTexturePath(base, 53)) &&
         SaveTga(Puff({0.62f, 0.55f, 0.45f, 0.7f}, 54), UiTexturePath(base, 54)) &&
         SaveTga(Flame(), UiTexturePath(base, 55)) && SaveTga(Driver(), UiTexturePath(base, 10));
}
