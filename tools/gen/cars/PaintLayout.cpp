/*
 * Maps points on the car to texture coordinates, and texels of the body texture back to points on
 * the car. Every mapping works in texels first and divides by the texture size last, measuring the
 * car with the frame from BodyFrame. A change to a forward body mapping needs the matching change
 * in BodyTexelAt, or painted details drift off the surfaces they belong to.
 */
#include "tools/gen/cars/PaintLayout.h"

#include <cmath>

BodyUvFrame BodyFrame(const CarProfile& profile) {
  const CarShape& s = profile.Shape();
  // The 0.05 above the roof and the added flare widen the measured extent, so points a little
  // beyond the plain shape still get their own texel instead of clamping.
  return {s.front, s.rear, profile.HoodFront(), profile.HoodRear(), s.bottom, s.roof + 0.05f,
          s.halfWidth + s.flare};
}

namespace {

MeshUv Texel(float column, float row, float width, float height) {
  return {column / width, row / height};
}

float HeightFraction(const BodyUvFrame& f, float y) { return Clamp01((y - f.low) / (f.roof - f.low)); }

}  // namespace

MeshUv BodySideUv(const BodyUvFrame& f, GenVec p, bool right) {
  const float along = Clamp01((f.front - p.x) / (f.front - f.rear));
  // Heights fill rows 1 to 255 of the 256-row tile; the spare texel keeps bilinear filtering from
  // reaching the other side's tile.
  return Texel(along * k_SideLengthTexels, (right ? 256.0f : 0.0f) + 1.0f + HeightFraction(f, p.y) * 254.0f,
               k_BodyPaintWidth, k_BodyPaintHeight);
}

MeshUv BodyTopUv(const BodyUvFrame& f, GenVec p) {
  const float along = Clamp01((f.hoodRear - p.x) / (f.hoodRear - f.rear));
  // Only the length is clamped. A z beyond halfWidth runs past rows 518 to 1018.
  return Texel(along * k_TopLengthTexels, k_TopCentreRow + p.z / f.halfWidth * k_TopHalfRows,
               k_BodyPaintWidth, k_BodyPaintHeight);
}

MeshUv BodyCapUv(const BodyUvFrame& f, GenVec p, bool front) {
  const float across = Clamp01(0.5f + 0.5f * p.z / f.halfWidth);
  return Texel(k_CapColumn + 2.0f + across * 252.0f,
               (front ? 0.0f : 256.0f) + 2.0f + HeightFraction(f, p.y) * 252.0f, k_BodyPaintWidth,
               k_BodyPaintHeight);
}

MeshUv BodyDarkUv(const BodyUvFrame& f, GenVec p, GenVec n) {
  const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  const float u = Clamp01((p.x - f.rear) / (f.front - f.rear));
  const float w = Clamp01(0.5f + 0.5f * p.z / f.halfWidth);
  const float h = HeightFraction(f, p.y);
  float a, b;
  // Drops the axis the normal mostly follows: a normal of (0.1, -0.7, 0.6) is mapped by length and
  // width. The three projections share one area, so a dark texel has no single place on the car
  // and BodyTexelAt returns none for it.
  if (ay >= ax && ay >= az) a = u, b = w;
  else if (az >= ax) a = u, b = h;
  else a = w, b = h;
  return Texel(k_DarkColumn + 8.0f + a * 560.0f, k_DarkRow + 8.0f + b * 470.0f, k_BodyPaintWidth,
               k_BodyPaintHeight);
}

MeshUv HoodUv(const BodyUvFrame& f, GenVec p) {
  const float along = Clamp01((f.hoodFront - p.x) / (f.hoodFront - f.hoodRear));
  return Texel(k_HoodFrontColumn + along * (k_HoodPaintSize - k_HoodFrontColumn - 2.0f),
               256.0f + p.z / f.halfWidth * 250.0f, k_HoodPaintSize, k_HoodPaintSize);
}

MeshUv KitUv(KitRegion region, float a, float b) {
  const int index = int(region);
  // Relies on the order of KitRegion: RightSkirt is 2, so a = b = 0.5 gives column 256 and row
  // 128, in the lower left quarter.
  const float column = (index % 2) * 512.0f + 4.0f + Clamp01(a) * 504.0f;
  const float row = (index < 2 ? 256.0f : 0.0f) + 4.0f + Clamp01(b) * 248.0f;
  return Texel(column, row, k_KitPaintWidth, k_KitPaintHeight);
}

BodyTexelPlace BodyTexelAt(const BodyUvFrame& f, float column, float row) {
  BodyTexelPlace place;
  auto height = [&](float r) { return f.low + Clamp01(r / 254.0f) * (f.roof - f.low); };
  if (row < 512.0f) {
    const bool right = row >= 256.0f;
    const float local = row - (right ? 256.0f : 0.0f);
    // The 20 extra columns clamp to the car's rear end, so paint continues past the mapped edge
    // and filtering there does not pick up unused texels.
    if (column < k_SideLengthTexels + 20.0f) {
      place.part = right ? BodyTexelPart::RightSide : BodyTexelPart::LeftSide;
      place.x = f.front - Clamp01(column / k_SideLengthTexels) * (f.front - f.rear);
      place.y = height(local - 1.0f);
      place.z = right ? f.halfWidth : -f.halfWidth;
    } else if (column >= k_CapColumn) {
      place.part = right ? BodyTexelPart::RearFace : BodyTexelPart::FrontFace;
      place.y = height(local - 2.0f);
      place.z = ((column - k_CapColumn - 2.0f) / 252.0f - 0.5f) * 2.0f * f.halfWidth;
      place.x = right ? f.rear : f.front;
    }
    return place;
  }
  if (column < k_TopLengthTexels + 20.0f) {
    place.part = BodyTexelPart::Top;
    place.x = f.hoodRear - Clamp01(column / k_TopLengthTexels) * (f.hoodRear - f.rear);
    place.z = (row - k_TopCentreRow) / k_TopHalfRows * f.halfWidth;
    return place;
  }
  if (column >= k_DarkColumn - 20.0f) place.part = BodyTexelPart::Dark;
  return place;
}
