/*
 * Draws a car's paint masks and overlay textures by asking, for each texel, what lies there. The
 * zone functions give a paint zone or -1, and WriteZoneSet turns the answers into one mask per
 * zone plus a reflection mask; the detail functions give the overlay's colour. Body texels are
 * first taken back to a place on the car through BodyTexelAt, so seams and zones follow the car's
 * own measurements. Zone and detail functions share several limits, such as the kit's bottom strip
 * and the minimum length of the rear deck, and these must change together. Writing stops at the
 * first failure, leaving earlier files in place.
 */
#include "tools/gen/cars/PaintSources.h"

#include <cmath>

#include "tools/gen/cars/CarParts.h"
#include "tools/gen/cars/PaintImage.h"
#include "tools/gen/cars/PaintLayout.h"

namespace {

constexpr PaintColour k_Trim{0.15f, 0.15f, 0.16f, 1.0f};
constexpr PaintColour k_Clear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float k_PaintShine = 0.62f, k_TrimShine = 0.12f;

bool WriteZoneSet(const std::string& prefix, int width, int height,
                  const std::function<int(float, float)>& zoneAt) {
  for (int z = 0; z < k_PaintAreaCount; ++z) {
    PaintImage mask(width, height);
    mask.Fill([&](float s, float t) {
      PaintColour c = k_Trim;
      // Alpha 0 marks the texels that belong to zone z. A texel with zone -1 keeps alpha 1 in
      // every mask, so it shows as trim throughout, and it takes the lower shine in the reflection
      // mask below.
      c.a = zoneAt(s, t) == z ? 0.0f : 1.0f;
      return c;
    });
    if (!mask.Write(prefix + "_paint_zone" + std::to_string(z) + ".tga", 4)) return false;
  }
  PaintImage refl(width, height);
  refl.Fill([&](float s, float t) {
    return PaintColour{1.0f, 1.0f, 1.0f, zoneAt(s, t) >= 0 ? k_PaintShine : k_TrimShine};
  });
  return refl.Write(prefix + "_refl.tga", 4);
}

// Seams and trim drawn over the body's paint: door gaps, handles, the cowl,
// the trunk lid, blacked-out pillars, grille, intakes and plates.
struct BodyDetail {
  PaintColour colour;
  float depth;  // how far the detail sinks into the normal map
};

// The first matching test wins, so the order of the returns is the order of precedence. Positions
// are in car units, with x growing toward the front. The colour and the depth come from the same
// call, which keeps the normal map's grooves under the drawn lines.
BodyDetail BodyDetailAt(const CarProfile& profile, const BodyUvFrame& frame, float s, float t) {
  const CarShape& shape = profile.Shape();
  const BodyTexelPlace p = BodyTexelAt(frame, s * k_BodyPaintWidth, t * k_BodyPaintHeight);
  constexpr PaintColour seam{0.05f, 0.05f, 0.05f, 0.75f};
  constexpr PaintColour black{0.04f, 0.04f, 0.045f, 1.0f};
  const BodyDetail none{k_Clear, 0.0f};
  // Half the width of a seam. On a car 4 units long the side takes about 813 of the overlay's 1024
  // columns, so the full 0.024 covers roughly five texels; a much thinner line would break up.
  const float line = 0.012f;
  switch (p.part) {
    case BodyTexelPart::Dark: {
      // The noise grid matches the 1024 x 512 overlay, so each texel gets its own value and the
      // grey varies between 0.09 and 0.11.
      const float n = 0.02f * PaintNoise(int(s * 1024), int(t * 512), 3);
      return {{0.09f + n, 0.09f + n, 0.1f + n, 1.0f}, 0.0f};
    }
    case BodyTexelPart::LeftSide:
    case BodyTexelPart::RightSide: {
      const float belt = profile.Belt(p.x);
      if (p.y > belt + 0.03f && p.x < shape.wsBase && p.x > shape.sideGlassRear - 0.3f && !shape.openTop)
        return {black, 0.0f};
      const float doorFront = shape.wsBase + 0.02f;
      // A bPillar at or behind the rear counts as absent: the door then ends near the side glass's
      // rear, and the second seam at rearDoor is left out.
      const float doorRear = shape.bPillar > shape.rear ? shape.bPillar : shape.sideGlassRear + 0.12f;
      const float rearDoor = shape.sideGlassRear + 0.1f;
      if (p.y < belt - 0.02f && p.y > profile.Bottom(p.x) + 0.05f) {
        for (float x : {doorFront, doorRear})
          if (std::fabs(p.x - x) < line) return {seam, 1.0f};
        if (shape.bPillar > shape.rear && std::fabs(p.x - rearDoor) < line) return {seam, 1.0f};
        const float handleX = doorRear + 0.28f;
        if (p.x > handleX - 0.13f && p.x < handleX + 0.13f && std::fabs(p.y - (belt - 0.12f)) < 0.025f)
          return {{0.1f, 0.1f, 0.11f, 0.85f}, 0.6f};
      }
      if (p.y > shape.bottom - 0.01f && p.y < shape.bottom + 0.05f) return {black, 0.0f};
      return none;
    }
    case BodyTexelPart::FrontFace: {
      const float top = profile.Belt(shape.front) + 0.03f, low = profile.Bottom(shape.front);
      const float z = std::fabs(p.z);
      const float grilleHalf = shape.halfWidth * (profile.Family() == 2 ? 0.78f : 0.42f);
      if (z < 0.3f && p.y > low + 0.05f && p.y < low + 0.17f) {
        const bool edge = z > 0.28f || p.y < low + 0.065f || p.y > low + 0.155f;
        return {edge ? PaintColour{0.1f, 0.1f, 0.1f, 1.0f} : PaintColour{0.92f, 0.92f, 0.9f, 1.0f}, 0.3f};
      }
      if (z < grilleHalf && p.y > low + 0.2f && p.y < top - 0.06f) {
        // Adding the two fractions and wrapping again gives diagonal bars, mirrored about the
        // centre by the absolute z. At |z| = 0.1 and y = 0.52 the fractions are 0.8 and 0.36,
        // which wrap to 0.16, below 0.25, so the texel is a bar. Gaps get depth 1 and bars 0.2, so
        // the bars stand out in the normal map.
        const float cell = std::fmod(std::fabs(p.z) * 18.0f, 1.0f) + std::fmod(p.y * 18.0f, 1.0f);
        const bool bar = std::fmod(cell, 1.0f) < 0.25f;
        return {bar ? PaintColour{0.2f, 0.2f, 0.22f, 1.0f} : black, bar ? 0.2f : 1.0f};
      }
      if (z < shape.halfWidth * 0.7f && p.y > low - 0.05f && p.y < low + 0.035f) return {black, 1.0f};
      return none;
    }
    case BodyTexelPart::RearFace: {
      const float low = profile.Bottom(shape.rear), top = profile.Belt(shape.rear);
      const float z = std::fabs(p.z);
      const float plateY = 0.5f * (low + top) - 0.05f;
      if (z < 0.3f && std::fabs(p.y - plateY) < 0.065f) {
        const bool edge = z > 0.28f || std::fabs(p.y - plateY) > 0.055f;
        return {edge ? PaintColour{0.1f, 0.1f, 0.1f, 1.0f} : PaintColour{0.92f, 0.92f, 0.9f, 1.0f}, 0.3f};
      }
      if (p.y < low + 0.08f) {
        // Since z is absolute, two offsets give four discs. Each would reach low + 0.095, but the
        // band ends at low + 0.08 and cuts its top off.
        for (float ez : {0.62f, 0.9f})
          if (std::hypot((z - ez) * 1.0f, p.y - (low + 0.045f)) < 0.05f)
            return {{0.7f, 0.7f, 0.72f, 1.0f}, 0.2f};
        return {black, 0.0f};
      }
      return none;
    }
    case BodyTexelPart::Top: {
      if (p.x > shape.wsBase - 0.02f) return {black, 0.5f};  // cowl and wipers
      // The lid is outlined only where the deck behind rwBase is longer than 0.4, the same limit
      // BodyPaintZone uses for zone 6.
      if (!shape.openTop && shape.rwBase - shape.rear > 0.4f && p.x < shape.rwBase - 0.05f &&
          (std::fabs(p.x - (shape.rwBase - 0.06f)) < line ||
           std::fabs(std::fabs(p.z) - 0.8f * frame.halfWidth) < line * 0.8f))
        return {seam, 1.0f};
      // Dark slats 1/12 apart, each filling 35% of its step. The added 20 keeps the fmod argument
      // positive down to x of about -1.67; a negative remainder would always pass the test and
      // merge the slats.
      if (shape.openTop && p.x < shape.roofRear + 0.02f && p.x > shape.roofRear - 0.5f &&
          std::fabs(p.z) < 0.3f * frame.halfWidth && std::fmod(p.x * 12.0f + 20.0f, 1.0f) < 0.35f)
        return {black, 0.8f};
      return none;
    }
    case BodyTexelPart::Unused:
      return none;
  }
  return none;
}

bool WriteBodyOverlay(const CarProfile& profile, const std::string& folder) {
  const BodyUvFrame frame = BodyFrame(profile);
  PaintImage texture(1024, 512);
  texture.Fill([&](float s, float t) { return BodyDetailAt(profile, frame, s, t).colour; });
  // Depth is negated because NormalMapFromHeight expects height, so details sink in rather than
  // stand out.
  const PaintImage normals = NormalMapFromHeight(
      1024, 512, [&](float s, float t) { return -BodyDetailAt(profile, frame, s, t).depth; }, 0.35f);
  return texture.Write(folder + k_BodyTexture, 4) && normals.Write(folder + k_BodyNormalMap, 3);
}

// Hood overlays: the scoops' intakes (columns left of the hood's own layout),
// louvres on hood 3, bare carbon on hood 5.
PaintColour HoodDetail(int hood, float s, float t) {
  if (s < 80.0f / k_HoodPaintSize) return {0.03f, 0.03f, 0.035f, 1.0f};
  const float along = (s * k_HoodPaintSize - k_HoodFrontColumn) / (k_HoodPaintSize - k_HoodFrontColumn);
  // Runs from -1 to 1 over the width, undoing the row formula of HoodUv.
  const float across = (t * k_HoodPaintSize - 256.0f) / 250.0f;
  if (hood == 5) {
    const int weave = (int(s * 96) + int(t * 96)) % 2;
    const float g = weave ? 0.11f : 0.17f;
    return {g, g, g * 1.08f, 1.0f};
  }
  // Two banks mirrored about the centre line. From 0.55 to 0.85, along * 40 runs from 22 to 34,
  // which makes 12 slots in each bank.
  if (hood == 3 && along > 0.55f && along < 0.85f && std::fabs(std::fabs(across) - 0.35f) < 0.13f &&
      std::fmod(along * 40.0f, 1.0f) < 0.45f)
    return {0.03f, 0.03f, 0.03f, 0.92f};
  if (hood == 4 && along > 0.05f && along < 0.12f && std::fabs(std::fabs(across) - 0.55f) < 0.03f)
    return {0.75f, 0.75f, 0.78f, 1.0f};  // hood pins
  return k_Clear;
}

PaintColour KitDetail(float s, float t) {
  // Taking the row modulo 256 gives the upper and lower quarters the same strip: their lowest 25.6
  // rows, which KitPaintZone leaves unpainted.
  const float row = std::fmod(t * k_KitPaintHeight, 256.0f);
  if (row < 0.1f * 256.0f) {
    const int weave = (int(s * 128) + int(t * 64)) % 2;
    const float g = weave ? 0.08f : 0.12f;
    return {g, g, g, 1.0f};
  }
  return k_Clear;
}

}  // namespace

int BodyPaintZone(const CarProfile& profile, float s, float t) {
  const CarShape& shape = profile.Shape();
  const CarWheelPlace& w = profile.Wheels();
  const BodyUvFrame frame = BodyFrame(profile);
  const BodyTexelPlace p = BodyTexelAt(frame, s * k_BodyPaintWidth, t * k_BodyPaintHeight);
  switch (p.part) {
    case BodyTexelPart::FrontFace:
      return 2;
    case BodyTexelPart::RearFace:
      return 3;
    case BodyTexelPart::LeftSide:
    case BodyTexelPart::RightSide: {
      const float belt = profile.Belt(p.x);
      // The first and last 0.45 of each side share the zones of the front and rear faces, so a
      // colour carries on around the corner. These tests come before the sill's, so the ends keep
      // their zone down to the bottom.
      if (p.y < belt - 0.05f && p.x > shape.front - 0.45f) return 2;
      if (p.y < belt - 0.05f && p.x < shape.rear + 0.45f) return 3;
      if (p.y < shape.bottom + 0.17f && p.x < w.frontX - w.frontRadius - 0.1f && p.x > w.rearX + w.rearRadius + 0.1f)
        return 4;
      return 0;
    }
    case BodyTexelPart::Top:
      if (!shape.openTop && p.x < shape.wsTop && p.x > shape.roofRear) return 5;
      if (p.x < shape.rwBase && shape.rwBase - shape.rear > 0.4f) return 6;
      return 0;
    default:
      return -1;
  }
}

int HoodPaintZone(int hood, float s, float) {
  // Hood 5 has no paint zone because its overlay is opaque everywhere. On the 64-texel mask, texel
  // 10 is centred on column 84 and stays unpainted, while texel 11, at column 92, is in zone 1.
  return hood != 5 && s * k_HoodPaintSize >= 86.0f ? 1 : -1;
}

int KitPaintZone(float s, float t) {
  const float row = t * k_KitPaintHeight;
  if (std::fmod(row, 256.0f) < 0.1f * 256.0f) return -1;
  // Front and rear parts reuse the zones of the body's front and rear, and the skirts reuse the
  // sill's zone 4, so a kit matches the body around it.
  if (row >= 256.0f) return s < 0.5f ? 2 : 3;
  return 4;
}

bool WriteCarPaintSources(const CarProfile& profile, const std::string& folder) {
  if (!WriteZoneSet(folder + "car", 256, 256, [&](float s, float t) { return BodyPaintZone(profile, s, t); }))
    return false;
  for (int hood = 0; hood < k_HoodFiles; ++hood) {
    if (!WriteZoneSet(folder + "kovsh" + std::to_string(hood), 64, 64,
                      [&](float s, float t) { return HoodPaintZone(hood, s, t); }))
      return false;
    PaintImage overlay(256, 256);
    overlay.Fill([&](float s, float t) { return HoodDetail(hood, s, t); });
    if (!overlay.Write(folder + HoodTextureName(hood), 4)) return false;
  }
  // KitPaintZone does not depend on the kit, so all the kits get identical masks under different
  // names.
  for (int kit = 0; kit < k_PaintedKitCount; ++kit)
    if (!WriteZoneSet(folder + "obves" + std::to_string(kit), 128, 64, KitPaintZone)) return false;
  PaintImage kitOverlay(256, 128);
  kitOverlay.Fill(KitDetail);
  return kitOverlay.Write(folder + k_KitTexture, 4) && WriteBodyOverlay(profile, folder);
}
