/*
 * Draws the numbered vinyl designs as pairs of images, one for the car's top and one for its
 * sides, plus a blank number 0. A vinyl number splits into a design and a variant; the variant
 * shifts colours and, in some designs, details. Each design is a set of coverage functions of u
 * and v painted one after another, so later layers cover earlier ones. Coverage gathers in alpha
 * and is inverted once at the end, just before writing. The frame passed along fits one drawing
 * routine to both images.
 */
#include "tools/gen/cars/Decals.h"

#include <cmath>
#include <numbers>

#include "tools/gen/cars/CarMesh.h"
#include "tools/gen/cars/PaintImage.h"

namespace {

constexpr float k_Pi = std::numbers::pi_v<float>;

constexpr PaintColour k_Palette[] = {
    {0.95f, 0.95f, 0.95f, 1.0f}, {0.06f, 0.06f, 0.07f, 1.0f}, {0.85f, 0.1f, 0.08f, 1.0f},
    {0.98f, 0.75f, 0.1f, 1.0f},  {0.1f, 0.35f, 0.85f, 1.0f},  {0.1f, 0.7f, 0.3f, 1.0f},
    {0.95f, 0.45f, 0.05f, 1.0f}, {0.55f, 0.15f, 0.75f, 1.0f}, {0.2f, 0.8f, 0.9f, 1.0f},
    {0.75f, 0.75f, 0.78f, 1.0f}};
constexpr int k_PaletteSize = int(std::size(k_Palette));

// Where the painted part of a vinyl lies: the top vinyl's u from the hood's
// front to the tail and across the whole width; the side vinyl's lower body
// (sill to belt line) in v.
struct VinylFrame {
  bool side;
  float vLow, vHigh;  // band of v the design is drawn in
  // Distances in u are multiplied by this before being compared with distances in v; without it
  // discs, stars and squares would come out stretched on the car.
  float aspect;       // width / height of the image in car units
};

// Seven segments per digit, drawn chunky; on the sides only the digits that
// read the same in a mirror are used, since one side shows the vinyl mirrored.
float DigitCoverage(int digit, float u, float v) {
  // The bits are tested from the lowest up: top bar, upper right, lower right, bottom bar, lower
  // left, upper left, middle bar. The digit must be 0 to 9, as it indexes the table unchecked.
  static constexpr uint8_t k_Segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // Callers pass coordinates for the whole image scaled to the digit's box, so everything outside
  // the box has to come back empty.
  if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return 0.0f;
  const uint8_t seg = k_Segments[digit];
  const float t = 0.2f;
  const bool a = v > 1.0f - t, g = std::fabs(v - 0.5f) < t * 0.5f, d = v < t;
  const bool left = u < t, right = u > 1.0f - t, upper = v > 0.5f, lower = v < 0.5f;
  const bool on = ((seg & 0x01) && a) || ((seg & 0x02) && right && upper) || ((seg & 0x04) && right && lower) ||
                  ((seg & 0x08) && d) || ((seg & 0x10) && left && lower) || ((seg & 0x20) && left && upper) ||
                  ((seg & 0x40) && g);
  return on ? 1.0f : 0.0f;
}

float StarCoverage(float u, float v, float cu, float cv, float radius, float aspect) {
  const float du = (u - cu) * aspect, dv = v - cv;
  const float r = std::hypot(du, dv);
  // The quarter turn makes one of the five points face low v. The outline swings between 0.45 and
  // 1 times the radius, and squaring the spike narrows the points.
  const float a = std::atan2(dv, du) + k_Pi / 2.0f;
  const float spike = 0.5f + 0.5f * std::cos(5.0f * a);
  return r < radius * (0.45f + 0.55f * spike * spike) ? 1.0f : 0.0f;
}

void DrawDesign(PaintImage& img, int n, const VinylFrame& f) {
  // Numbers start at 1, so n = 1 is design 0, variant 0, with palette entries 0 and 1.
  const int design = (n - 1) % k_VinylDesigns, variant = (n - 1) / k_VinylDesigns;
  const PaintColour main = k_Palette[(variant * 3 + design) % k_PaletteSize];
  // The two indices differ by 4 * variant + 2 * design + 1, which is odd, so with an even palette
  // size main and accent are never the same entry. An odd number of colours would break this.
  const PaintColour accent = k_Palette[(variant * 7 + design * 3 + 1) % k_PaletteSize];
  const float lo = f.vLow, hi = f.vHigh, mid = 0.5f * (lo + hi), band = hi - lo;
  const float flip = variant % 2 ? 1.0f : -1.0f;
  switch (design) {
    case 0: {  // twin racing stripes (top) or twin pinstripes (side)
      const float gap = f.side ? 0.06f * band : 0.1f, width = f.side ? 0.05f * band : 0.07f;
      // Each stripe's centre lies half of gap plus width from the middle, leaving exactly gap
      // clear between them. On top that gives stripes at v 0.38 to 0.45 and 0.55 to 0.62.
      const float centre = f.side ? lo + (0.55f + 0.05f * float(variant % 3)) * band : mid;
      for (float sgn : {-1.0f, 1.0f})
        img.Paint([=](float, float v) { return std::fabs(v - (centre + sgn * (gap + width) * 0.5f)) < width * 0.5f ? 1.0f : 0.0f; }, main);
      break;
    }
    case 1: {  // one wide stripe with pinstripe borders
      const float centre = f.side ? lo + 0.35f * band : mid, half = f.side ? 0.12f * band : 0.13f;
      img.Paint([=](float, float v) { return std::fabs(v - centre) < half ? 1.0f : 0.0f; }, main);
      // The borders run from 0.012 to 0.028 outside the stripe's edge, so a thin line of the car's
      // own colour stays visible between them.
      img.Paint([=](float, float v) { return std::fabs(std::fabs(v - centre) - half - 0.02f) < 0.008f ? 1.0f : 0.0f; }, accent);
      break;
    }
    case 2: {  // flames licking back from the front
      const float phase = float(variant) * 1.7f;
      auto flame = [=](float u, float v, float scale) {
        const float across = (v - lo) / band;
        if (across < 0.0f || across > 1.0f) return 0.0f;
        const float tongue = 0.5f + 0.5f * std::sin(across * (f.side ? 14.0f : 22.0f) + phase);
        const float reach = scale * (0.22f + 0.3f * tongue * tongue) * (f.side ? 1.0f - 0.6f * std::fabs(across - 0.45f) : 1.0f);
        return u < reach ? 1.0f : 0.0f;
      };
      // The accent goes first and the main colour over it, shifted and shortened to leave an
      // outline. On top the longest tongue reaches u = 0.52 in accent but about 0.44 in main.
      img.Paint([=](float u, float v) { return flame(u, v, 1.0f); }, accent);
      img.Paint([=](float u, float v) { return flame(u + 0.04f, v, 0.92f); }, main);
      break;
    }
    case 3: {  // a racing number on a roundel
      const float cu = f.side ? 0.48f : 0.55f, cv = f.side ? lo + 0.4f * band : mid;
      const float radius = f.side ? 0.3f * band : 0.3f;
      img.Paint([=](float u, float v) { return DiscCoverage(u, v, cu, cv, radius, f.aspect); }, k_Palette[0]);
      img.Paint([=](float u, float v) { return std::fabs(std::hypot((u - cu) * f.aspect, v - cv) - radius) < 0.02f ? 1.0f : 0.0f; }, main);
      static constexpr int k_MirrorDigits[3] = {0, 1, 8};
      const int tens = f.side ? k_MirrorDigits[variant % 3] : (variant * 7 + 1) % 10;
      const int ones = f.side ? k_MirrorDigits[(variant / 3 + 1) % 3] : (variant * 3 + 4) % 10;
      // Dividing by the aspect keeps a digit 0.55 as wide as it is high on the car. The pair's
      // corners lie about 0.86 of the radius from the centre, inside the roundel.
      const float dh = radius * 1.1f, dw = dh * 0.55f / f.aspect;
      for (int i = 0; i < 2; ++i) {
        const int digit = i == 0 ? tens : ones;
        // The digits span -1.1 to -0.1 and 0.1 to 1.1 digit widths, so the pair is centred with a
        // gap of 0.2.
        const float u0 = cu + (i == 0 ? -1.1f : 0.1f) * dw;
        img.Paint([=](float u, float v) { return DigitCoverage(digit, (u - u0) / dw, (v - (cv - dh * 0.5f)) / dh); }, k_Palette[1]);
      }
      break;
    }
    case 4: {  // a checkered band
      const float u0 = f.side ? 0.62f : 0.3f + 0.05f * float(variant % 4), width = 0.1f;
      const float cell = band / (f.side ? 4.0f : 8.0f);
      img.Paint([=](float u, float v) {
        // Besides trimming the band, this keeps both offsets from going negative, where truncation
        // would make the first cell double width.
        if (u < u0 || u > u0 + width || v < lo || v > hi) return 0.0f;
        const int cu = int((u - u0) * f.aspect / cell), cv = int((v - lo) / cell);
        return (cu + cv) % 2 ? 1.0f : 0.0f;
      }, main);
      break;
    }
    case 5: {  // chevrons pointing forward
      for (int i = 0; i < 4; ++i) {
        const float u0 = 0.35f + 0.1f * float(i);
        img.Paint([=](float u, float v) {
          const float dv = std::fabs(v - mid) / (0.5f * band);
          if (dv > 0.8f) return 0.0f;
          // The edge moves back as v leaves the middle, so the apex is at the lowest u, towards
          // the front. At the cut-off of 0.8 the arms trail it by 0.096.
          const float edge = u0 + 0.12f * dv;
          return u > edge && u < edge + 0.035f ? 1.0f : 0.0f;
        }, i % 2 ? accent : main);
      }
      break;
    }
    case 6: {  // scattered stars
      for (int i = 0; i < 7; ++i) {
        // The noise is keyed by star, variant and a separate seed for each property, so a given
        // vinyl is the same on every run.
        const float cu = 0.3f + 0.6f * PaintNoise(i, variant, 21), cv = lo + band * (0.15f + 0.7f * PaintNoise(i, variant, 22));
        const float radius = band * (0.08f + 0.08f * PaintNoise(i, variant, 23));
        img.Paint([=](float u, float v) { return StarCoverage(u, v, cu, cv, radius, f.aspect); }, i % 3 ? main : accent);
      }
      break;
    }
    case 7: {  // waves along the car
      for (int i = 0; i < 2; ++i) {
        const float offset = (i == 0 ? 0.35f : 0.6f) * band;
        img.Paint([=](float u, float v) {
          // The second wave is one radian ahead of the first. Their centres stay at least about
          // 0.15 of the band apart and each is 0.09 thick, so they never touch.
          const float y = lo + offset + 0.1f * band * std::sin(u * (9.0f + float(variant)) + float(i));
          return std::fabs(v - y) < 0.045f * band ? 1.0f : 0.0f;
        }, i == 0 ? main : accent);
      }
      break;
    }
    case 8: {  // speed lines trailing from the rear
      for (int i = 0; i < 6; ++i) {
        const float v0 = lo + band * (0.15f + 0.13f * float(i));
        const float start = 0.45f + 0.35f * PaintNoise(i, variant, 31);
        // The half-thickness grows with the distance from the start, so a line begins as a thin
        // point and widens towards the tail.
        img.Paint([=](float u, float v) { return u > start && std::fabs(v - v0) < 0.02f * band * (0.5f + (u - start)) ? 1.0f : 0.0f; },
                  i % 2 ? main : accent);
      }
      break;
    }
    case 9: {  // tapered slashes
      for (int i = 0; i < 5; ++i) {
        const float u0 = 0.3f + 0.09f * float(i);
        img.Paint([=](float u, float v) {
          const float across = (v - lo) / band;
          if (across < 0.05f || across > 0.95f) return 0.0f;
          // Odd and even variants lean opposite ways through flip. The slash also thickens from
          // low v to high v.
          const float centre = u0 + flip * 0.08f * (across - 0.5f) * f.aspect * 0.3f;
          return std::fabs(u - centre) < 0.018f * across + 0.004f ? 1.0f : 0.0f;
        }, main);
      }
      break;
    }
    case 10: {  // halftone dots fading rearward
      img.Paint([=](float u, float v) {
        if (v < lo || v > hi || u < 0.3f) return 0.0f;
        const float pitch = band / 7.0f;
        // Scaling u by the aspect makes the grid cells square, seven to the band's height. Below,
        // du and dv are offsets from the cell's centre.
        const float gu = u * f.aspect / pitch, gv = (v - lo) / pitch;
        const float du = gu - std::floor(gu) - 0.5f, dv = gv - std::floor(gv) - 0.5f;
        // The radius falls from 0.45 of a cell at u = 0.3 to 0.225 at 0.6 and nothing at 0.9.
        // Staying under 0.5 keeps neighbouring dots apart.
        const float radius = 0.45f * (1.0f - Clamp01((u - 0.3f) / 0.6f));
        return du * du + dv * dv < radius * radius ? 1.0f : 0.0f;
      }, main);
      break;
    }
    default: {  // a lightning bolt along the car
      img.Paint([=](float u, float v) {
        // A triangle wave: 1 at u = 0.2, 0 at 0.3, 1 again at 0.4, which moves the centre a
        // quarter of the band either side of the middle. The accent core repeats this path with a
        // thinner line, so change both together.
        const float zig = std::fabs(std::fmod(u * 10.0f, 2.0f) - 1.0f);
        const float centre = mid + (zig - 0.5f) * 0.5f * band;
        return u > 0.2f && u < 0.95f && std::fabs(v - centre) < 0.05f * band ? 1.0f : 0.0f;
      }, main);
      img.Paint([=](float u, float v) {
        const float zig = std::fabs(std::fmod(u * 10.0f, 2.0f) - 1.0f);
        const float centre = mid + (zig - 0.5f) * 0.5f * band;
        return u > 0.2f && u < 0.95f && std::fabs(v - centre) < 0.018f * band ? 1.0f : 0.0f;
      }, accent);
      break;
    }
  }
}

// The design's coverage gathers in alpha; the file wants it inverted.
bool WriteVinyl(const std::string& path, int n, int width, int height, const VinylFrame& frame) {
  // Alpha starts at 0, meaning nothing painted, and must stay uninverted until DrawDesign has laid
  // down its last layer.
  PaintImage image(width, height, {1.0f, 1.0f, 1.0f, 0.0f});
  DrawDesign(image, n, frame);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      PaintColour c = image.At(x, y);
      c.a = 1.0f - c.a;
      image.Set(x, y, c);
    }
  return image.Write(path, 4);
}

}  // namespace

bool WriteVinyls(const std::string& folder) {
  // Opaque alpha everywhere is what an untouched image becomes after the inversion, so vinyl 0
  // shows no design.
  if (!PaintImage(16, 16, {1.0f, 1.0f, 1.0f, 1.0f}).Write(folder + "0.tga", 4)) return false;
  // The top vinyl spans the car's top at about 2.1 : 1; the side vinyl's lower
  // body lies between v 0.1 and 0.5 at about 3.5 : 1.
  const VinylFrame top{false, 0.06f, 0.94f, 2.1f};
  const VinylFrame side{true, 0.1f, 0.5f, 3.5f};
  // Both images of a number share design, variant and colours, so the top and sides of a car
  // match.
  for (int n = 1; n <= k_VinylFiles; ++n) {
    if (!WriteVinyl(folder + "t" + std::to_string(n) + ".tga", n, 256, 128, top)) return false;
    if (!WriteVinyl(folder + "b" + std::to_string(n) + ".tga", n, 256, 64, side)) return false;
  }
  return true;
}
