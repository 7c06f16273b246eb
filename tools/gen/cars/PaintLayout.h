// Where the body, hood and body-kit surfaces lie in their painted textures.
// The game's paint compositor lays the top vinyl over the body's upper texel
// rows and the hood, and the side vinyl twice over the body's two lower tile
// rows; the layout here puts each surface where those vinyls land:
//
//   body, 1536 x 1024 texels, rows counted from the bottom:
//     rows 0..255     left side, front at column 0, rear at column 1220
//     rows 256..511   right side, the same way
//     columns 1280..1535 of rows 0..255 / 256..511: the front / rear face
//     rows 512..1023, columns 0..911: the top from the hood's rear edge back to
//                     the tail, across the car around row 768
//     rows 512..1023, columns 960..1535: underside, wheel wells and cabin
//   hood, 512 x 512: columns 90..512 front to rear edge, across around row 256
//   body kit, 1024 x 512: the front parts, the rear parts, the right and the
//     left skirt in four 512 x 256 quarters
//
// The zone masks, reflection masks and model textures are drawn in the same
// layout by the inverse mappings. Any job's thread; nothing here is shared
// between jobs.
#pragma once

#include "tools/gen/cars/CarShape.h"

inline constexpr int k_BodyPaintWidth = 1536, k_BodyPaintHeight = 1024;
inline constexpr int k_HoodPaintSize = 512;
inline constexpr int k_KitPaintWidth = 1024, k_KitPaintHeight = 512;
inline constexpr float k_SideLengthTexels = 1220.0f;
inline constexpr float k_CapColumn = 1280.0f;
inline constexpr float k_TopLengthTexels = 911.0f;
inline constexpr float k_TopCentreRow = 768.0f, k_TopHalfRows = 250.0f;
inline constexpr float k_HoodFrontColumn = 90.0f;
inline constexpr float k_DarkColumn = 960.0f, k_DarkRow = 530.0f;

// The car's extent as the layout measures it.
struct BodyUvFrame {
  float front, rear, hoodFront, hoodRear, low, roof, halfWidth;
};
BodyUvFrame BodyFrame(const CarProfile& profile);

MeshUv BodySideUv(const BodyUvFrame& f, GenVec p, bool right);
MeshUv BodyTopUv(const BodyUvFrame& f, GenVec p);
MeshUv BodyCapUv(const BodyUvFrame& f, GenVec p, bool front);
// Dark parts, projected along the normal's main axis so every face keeps a
// texture area (the tangent frame needs one).
MeshUv BodyDarkUv(const BodyUvFrame& f, GenVec p, GenVec normal);
MeshUv HoodUv(const BodyUvFrame& f, GenVec p);

enum class KitRegion { Front, Rear, RightSkirt, LeftSkirt };
// a and b in 0..1 across the region's width and height.
MeshUv KitUv(KitRegion region, float a, float b);

// The inverse of the body layout at a texel (column, row of the 1536 x 1024
// body texture): which surface it belongs to and where that is on the car.
enum class BodyTexelPart { LeftSide, RightSide, FrontFace, RearFace, Top, Dark, Unused };
struct BodyTexelPlace {
  BodyTexelPart part = BodyTexelPart::Unused;
  float x = 0.0f, y = 0.0f, z = 0.0f;  // the coordinates the part's mapping keeps
};
BodyTexelPlace BodyTexelAt(const BodyUvFrame& f, float column, float row);
