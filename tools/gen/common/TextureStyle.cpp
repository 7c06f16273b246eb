/*
 * Paints the shared look by handing shade functions to Paint, so each layer composites over what
 * is already there. That makes order matter: shadow before body, outline before fill. Shapes come
 * in as signed distances, which give the edge's coverage as well as the reach of rims, shadows and
 * glows.
 */
#include "tools/gen/common/TextureStyle.h"

void PaintPanel(Image& image, const Frame& frame, const Sdf& shape, float y0, float y1, const PanelStyle& style) {
  if (style.shadow > 0.0f)
    Paint(image, frame, [&](Vec2 p, float) {
      // Sampling the shape above the point moves the shadow down by shadowOffset.
      const float d = shape({p.x, p.y + style.shadowOffset});
      return Rgba{0, 0, 0, 0.55f * style.alpha * (1.0f - SmoothStep(-style.shadow, style.shadow, d))};
    });
  Paint(image, frame, [&](Vec2 p, float upp) {
    const float d = shape(p);
    const float cover = Coverage(d, upp);
    if (cover <= 0.0f) return Rgba{};
    // y1 must differ from y0, since the panel's height is the divisor.
    const float t = std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f);
    Rgba c = Mix(style.bottom, style.top, t);
    if (style.rimWidth > 0.0f) {
      // Shifting the distance by rimWidth puts the rim inside the edge: with width 2 and 1 unit
      // per pixel, d = -1 is rim and d = -3 is body.
      const float inner = Coverage(d + style.rimWidth, upp);  // 1 inside the rim, 0 on it
      c = Mix(style.rim, c, inner);
    }
    return WithAlpha(c, cover * style.alpha);
  });
}

void PaintGlow(Image& image, const Frame& frame, const Sdf& shape, float radius, Rgba colour) {
  Paint(image, frame, [&](Vec2 p, float) {
    const float d = std::max(0.0f, shape(p));
    // Squared below, so halfway out a quarter of the alpha is left.
    const float k = std::max(0.0f, 1.0f - d / radius);
    return WithAlpha(colour, k * k);
  });
}

void PaintRoundPanel(Image& image, const Frame& frame, Vec2 centre, float radius, float glow, Rgba shadow,
                     const PanelStyle& style) {
  const Sdf disc = [&](Vec2 p) { return SdCircle(p, centre, radius); };
  PaintGlow(image, frame, disc, glow, shadow);
  PaintPanel(image, frame, disc, centre.y - radius, centre.y + radius, style);
}

void PaintShape(Image& image, const Frame& frame, const Sdf& shape, Rgba colour) {
  Paint(image, frame, [&](Vec2 p, float upp) { return WithAlpha(colour, Coverage(shape(p), upp)); });
}

void PaintRadial(Image& image, const Frame& frame, Vec2 centre, float radius, Rgba colour,
                 const std::function<float(float)>& falloff) {
  Paint(image, frame, [&](Vec2 p, float) { return WithAlpha(colour, falloff(Length(p - centre) / radius)); });
}

void PaintText(Image& image, const Frame& frame, const std::string& text, Vec2 pos, float em, float anchor,
               const TextStyle& style) {
  // Sized to the whole image, because PaintMask reads the mask at image pixel coordinates.
  Mask mask(image.Width(), image.Height());
  DrawText(mask, frame, style.face, text, pos, em, anchor);
  if (style.outlinePixels > 0) {
    const Mask outline = Dilate(mask, style.outlinePixels, frame);
    PaintMask(image, frame, outline, [&](Vec2) { return style.outline; });
  }
  PaintMask(image, frame, mask, [&](Vec2 p) {
    const float t = std::clamp((p.y - pos.y) / (0.75f * em), 0.0f, 1.0f);
    return Mix(style.fillBottom, style.fill, t);
  });
}

float SoftFalloff(float r) {
  if (r >= 1.0f) return 0.0f;
  const float k = 1.0f - r * r;
  return k * k;
}

float GlowFalloff(float r) {
  if (r >= 1.0f) return 0.0f;
  const float k = 1.0f - r;
  // The terms total 1.35 at the centre, so the upper limit leaves a flat bright core.
  return std::min(1.0f, 0.15f * k * k + 0.85f * std::exp(-r * r * 18.0f) + 0.35f * k * k * k);
}
