/*
 * Paints the unpainted parts' textures from small functions of s and t and writes them as image
 * files into the given folder. Where a surface has relief, the same pattern usually drives both
 * the colour and a height function that becomes its normal map, so the two line up. The layouts of
 * halves, quarters and strips must agree with the texture coordinates the mesh builders use, so a
 * boundary moved here has to move there too. Both writers stop at the first failed write and
 * return false, leaving the files already written in place.
 */
#include "tools/gen/cars/CarTextures.h"

#include <cmath>

#include "tools/gen/cars/CarParts.h"
#include "tools/gen/cars/PaintImage.h"
#include "tools/gen/cars/Wheels.h"

namespace {

float Ring(float u, float v, float cu, float cv) { return std::hypot(u - cu, v - cv); }

// The clamp lets callers pass distances beyond 1: the corners of a square around a disc just keep
// the second colour.
PaintColour Mix(PaintColour a, PaintColour b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The lamp atlas: head lamp reflector, tail lamp, brake lamp, reversing lamp
// and the housing, in the quarters the optics models map into.
PaintColour LampAtlas(float s, float t) {
  // The tests run in order and each relies on the ones before it. Here r is 1 at the quarter's
  // edge and about 1.41 in its corners.
  if (t >= 0.5f && s < 0.5f) {  // head lamp: chrome bowl, bright projector, rings
    const float r = Ring(s, t, 0.25f, 0.75f) / 0.25f;
    if (r < 0.28f) return Mix({1.0f, 1.0f, 1.0f, 1.0f}, {0.75f, 0.8f, 0.9f, 1.0f}, r / 0.28f);
    const float ripple = 0.5f + 0.5f * std::cos(r * 40.0f);
    return Mix({0.55f, 0.57f, 0.62f, 1.0f}, {0.9f, 0.92f, 0.95f, 1.0f}, ripple * (1.0f - 0.4f * r));
  }
  if (t >= 0.5f) {  // tail lamp: deep red with ribs
    const float rib = 0.5f + 0.5f * std::cos(t * 160.0f);
    return Mix({0.45f, 0.02f, 0.03f, 1.0f}, {0.75f, 0.06f, 0.06f, 1.0f}, rib);
  }
  if (s < 0.5f)  // brake lamp
    return Mix({0.95f, 0.12f, 0.1f, 1.0f}, {0.6f, 0.03f, 0.03f, 1.0f}, Ring(s, t, 0.25f, 0.25f) / 0.25f);
  // The lens is a disc in the lower half of this column; above t = 0.25 the distance exceeds its
  // radius and the clamp in Mix leaves the plain rim colour.
  if (s < 0.75f)  // reversing lamp: clear
    return Mix({0.95f, 0.95f, 0.93f, 1.0f}, {0.7f, 0.72f, 0.75f, 1.0f}, Ring(s, t, 0.625f, 0.125f) / 0.125f);
  return {0.07f, 0.07f, 0.08f, 1.0f};  // housing
}

// Repeats the cosines of LampAtlas so the relief follows the painted rings and ribs; change their
// frequencies in both places.
float LampRelief(float s, float t) {
  if (t >= 0.5f && s < 0.5f) return 0.5f + 0.5f * std::cos(Ring(s, t, 0.25f, 0.75f) / 0.25f * 40.0f);
  if (t >= 0.5f) return 0.5f + 0.5f * std::cos(t * 160.0f);
  return 0.0f;
}

// Carbon weave: two crossing tows in a checker.
float Weave(float s, float t, float cells) {
  // Truncation finds the cell, so s and t must not be negative. Odd cells arch along s, even ones
  // along t. With 48 cells, s = 0.03 and t = 0.5 give cell (1, 24), an odd sum, and sin(0.44 pi),
  // about 0.98.
  const int cs = int(s * cells), ct = int(t * cells);
  const float fs = s * cells - float(cs), ft = t * cells - float(ct);
  return (cs + ct) % 2 ? std::sin(3.14159f * fs) : std::sin(3.14159f * ft);
}

bool Solid(const std::string& path, int size, PaintColour colour) {
  return PaintImage(size, size, colour).Write(path, 4);
}

}  // namespace

bool WriteCarPartTextures(const std::string& folder) {
  // In the usual encoding, 0.5, 0.5, 1 is a normal pointing straight out, for parts that need no
  // relief.
  const PaintImage flat(8, 8, {0.5f, 0.5f, 1.0f, 1.0f});
  if (!flat.Write(folder + k_FlatNormalMap, 3)) return false;
  if (!Solid(folder + k_GlassTexture, 32, {0.1f, 0.12f, 0.16f, 0.55f})) return false;
  if (!Solid(folder + k_OpticsGlassTexture, 32, {0.92f, 0.94f, 0.96f, 0.25f})) return false;

  PaintImage lamps(256, 256);
  lamps.Fill(LampAtlas);
  if (!lamps.Write(folder + k_OpticsTexture, 4)) return false;
  if (!NormalMapFromHeight(256, 256, LampRelief, 1.5f).Write(folder + k_OpticsNormalMap, 3)) return false;

  PaintImage carbon(256, 256);
  carbon.Fill([](float s, float t) {
    // BuildSpoiler keeps its boxes at v 0.45 or less to land in this black half, while the wing
    // and ducktail skins start at 0.5. The height function below is level over the same half.
    if (t < 0.5f) return PaintColour{0.06f, 0.06f, 0.065f, 1.0f};  // plates and stands: satin black
    const float w = Weave(s, t, 48.0f);
    return Mix({0.07f, 0.07f, 0.08f, 1.0f}, {0.2f, 0.2f, 0.22f, 1.0f}, w);
  });
  if (!carbon.Write(folder + k_SpoilerTexture, 4)) return false;
  if (!NormalMapFromHeight(256, 256, [](float s, float t) { return t < 0.5f ? 0.0f : Weave(s, t, 48.0f); }, 0.8f)
           .Write(folder + k_SpoilerNormalMap, 3))
    return false;

  PaintImage tubes(64, 64);
  tubes.Fill([](float, float t) {
    // The minimum keeps t = 1 from indexing past the three colours. The strips match BuildFrame,
    // which starts design n at (n - 1) / 3.
    const int strip = std::min(int(t * 3.0f), 2);
    const float around = t * 3.0f - float(strip);
    // Brightness is full at both edges of a strip and 0.2 in its middle, so the shading meets
    // itself where it wraps round a tube.
    const float sheen = 0.6f + 0.4f * std::cos(around * 6.2832f);
    const PaintColour base[3] = {{0.72f, 0.73f, 0.75f, 1.0f}, {0.1f, 0.1f, 0.11f, 1.0f}, {0.75f, 0.1f, 0.08f, 1.0f}};
    const PaintColour b = base[strip];
    return PaintColour{b.r * sheen, b.g * sheen, b.b * sheen, 1.0f};
  });
  if (!tubes.Write(folder + k_FrameTexture, 4)) return false;

  // The quarters of the game's driver texture: helmet, visor, suit, gloves.
  PaintImage driver(128, 128);
  driver.Fill([](float s, float t) {
    if (t >= 0.5f && s < 0.5f)
      return std::fabs(s - 0.25f) < 0.04f ? PaintColour{0.8f, 0.1f, 0.08f, 1.0f} : PaintColour{0.92f, 0.92f, 0.92f, 1.0f};
    if (t >= 0.5f) return PaintColour{0.05f, 0.06f, 0.08f, 1.0f};
    if (s < 0.5f)
      return std::fabs(t - 0.25f) < 0.03f ? PaintColour{0.9f, 0.85f, 0.2f, 1.0f} : PaintColour{0.12f, 0.14f, 0.3f, 1.0f};
    return PaintColour{0.12f, 0.12f, 0.13f, 1.0f};
  });
  return driver.Write(folder + k_DriverTexture, 4);
}

bool WriteWheelTextures(const std::string& folder) {
  const PaintImage flat(8, 8, {0.5f, 0.5f, 1.0f, 1.0f});
  if (!flat.Write(folder + k_WheelFlatNormalMap, 3)) return false;
  // Tyre: the lathe maps around the tyre four times in s, across the profile in t.
  auto tread = [](float s, float t) {
    // Only the middle fifth of the profile is tread; the rest stays level.
    if (t < 0.4f || t > 0.6f) return 0.0f;
    // One centre groove and one on each side, 0.055 away. The shallower cross cuts are shifted
    // half a pitch between the two halves: near s = 0 there is a cut at t = 0.47 but none at 0.53.
    const float groove = std::fabs(t - 0.5f) < 0.012f || std::fabs(std::fabs(t - 0.5f) - 0.055f) < 0.008f ? 1.0f : 0.0f;
    const float sipe = std::fmod(s * 40.0f + (t > 0.5f ? 0.5f : 0.0f), 1.0f) < 0.12f ? 0.6f : 0.0f;
    return -std::max(groove, sipe);
  };
  PaintImage tyre(256, 128);
  tyre.Fill([&](float s, float t) {
    const float shade = 0.1f + 0.03f * PaintNoise(int(s * 256), int(t * 128), 7) + 0.02f * tread(s, t);
    // Noise breaks up twelve blocks per image into something like lettering, on one sidewall only,
    // as the band lies at t 0.15 to 0.22.
    const bool letters = (t > 0.15f && t < 0.22f) && std::fmod(s * 12.0f, 1.0f) < 0.55f &&
                         PaintNoise(int(s * 90), int(t * 60), 9) > 0.4f;
    const float g = letters ? 0.55f : shade;
    return PaintColour{g, g, g * 1.02f, 1.0f};
  });
  if (!tyre.Write(folder + k_TyreTexture, 4)) return false;
  if (!NormalMapFromHeight(256, 128, tread, 2.0f).Write(folder + k_TyreNormalMap, 3)) return false;

  static constexpr PaintColour k_Finishes[k_RimFinishes] = {
      {0.78f, 0.79f, 0.82f, 1.0f}, {0.32f, 0.33f, 0.36f, 1.0f}, {0.08f, 0.08f, 0.09f, 1.0f},
      {0.8f, 0.62f, 0.25f, 1.0f},  {0.9f, 0.9f, 0.9f, 1.0f},    {0.55f, 0.38f, 0.22f, 1.0f},
      {0.95f, 0.96f, 1.0f, 1.0f},  {0.2f, 0.21f, 0.23f, 1.0f}};
  PaintImage rims(256, 256);
  rims.Fill([](float s, float t) {
    // Each finish owns an equal strip of t, in table order. The noise below ignores t within a
    // strip, which draws the brushing as streaks along t.
    const int strip = std::min(int(t * k_RimFinishes), k_RimFinishes - 1);
    const float local = t * k_RimFinishes - float(strip);
    const PaintColour b = k_Finishes[strip];
    const float brushed = 0.9f + 0.1f * PaintNoise(int(s * 256), strip, 11);
    const float lip = local > 0.85f ? 1.15f : 1.0f;  // the polished flange
    return PaintColour{b.r * brushed * lip, b.g * brushed * lip, b.b * brushed * lip, 1.0f};
  });
  if (!rims.Write(folder + k_RimTexture, 4)) return false;

  PaintImage support(64, 64);
  support.Fill([](float s, float t) {
    if (t >= 0.5f) return std::fabs(s - 0.5f) < 0.08f ? PaintColour{0.95f, 0.95f, 0.95f, 1.0f}
                                                        : PaintColour{0.78f, 0.08f, 0.06f, 1.0f};
    return PaintColour{0.35f, 0.35f, 0.37f, 1.0f};
  });
  if (!support.Write(folder + k_SupportTexture, 4)) return false;

  auto holes = [](float s, float t) {
    // Scaled so that 1 is the disc's rim, at 0.45 of the image.
    const float r = Ring(s, t, 0.5f, 0.5f) / 0.45f;
    if (r < 0.4f || r > 0.95f) return 0.0f;
    const float a = std::atan2(t - 0.5f, s - 0.5f);
    // Adding pi keeps the angle from going negative, which fmod would pass through. There are 36
    // holes to a turn, 10 degrees apart, and the r term turns each ring about 2.2 degrees from the
    // last, giving a spiral.
    const float ring = std::fmod(r * 9.0f, 1.0f), spoke = std::fmod((a + 3.1416f) * 36.0f / 6.2832f + r * 2.0f, 1.0f);
    return ring > 0.35f && ring < 0.65f && spoke > 0.4f && spoke < 0.6f ? -1.0f : 0.0f;
  };
  PaintImage disc(128, 128);
  disc.Fill([&](float s, float t) {
    const float r = Ring(s, t, 0.5f, 0.5f) / 0.45f;
    if (holes(s, t) < 0.0f) return PaintColour{0.05f, 0.05f, 0.05f, 1.0f};
    const float g = r < 0.4f ? 0.3f : 0.55f + 0.08f * PaintNoise(int(s * 128), int(t * 128), 5);
    return PaintColour{g, g, g, 1.0f};
  });
  return disc.Write(folder + k_DiscTexture, 4) &&
         NormalMapFromHeight(128, 128, holes, 1.5f).Write(folder + k_DiscNormalMap, 3);
}
