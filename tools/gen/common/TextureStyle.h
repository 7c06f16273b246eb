// The interface's look, shared by all texture makers: dark steel panels with
// a light-blue rim, orange accents, soft glows and outlined text. Any
// job's thread; each call draws only into the canvas it is given.
#pragma once

#include <functional>
#include <string>

#include "tools/gen/common/Canvas.h"
#include "tools/gen/common/Shapes.h"
#include "tools/gen/common/Text.h"

using Sdf = std::function<float(Vec2)>;

struct PanelStyle {
  Rgba top = palette::k_SteelLit;      // body colour at the panel's top edge
  Rgba bottom = palette::k_Steel;      // and at its bottom edge
  Rgba rim = palette::k_LightBlue;
  float rimWidth = 2.0f;               // design units
  float shadow = 0.0f;                 // blur of a drop shadow below the panel, 0 for none
  float shadowOffset = 0.0f;
  float alpha = 1.0f;
};

// A filled shape with a vertical gradient between y0 (bottom) and y1 (top),
// a rim along its edge and an optional drop shadow.
void PaintPanel(Image& image, const Frame& frame, const Sdf& shape, float y0, float y1, const PanelStyle& style);
// A soft glow around a shape: alpha falls off over `radius` outside it.
void PaintGlow(Image& image, const Frame& frame, const Sdf& shape, float radius, Rgba colour);
// A round panel on a soft shadow that reaches `glow` past its edge, the
// gradient running over the disc's own height: the dials, the list panel and
// the track disc share this base.
void PaintRoundPanel(Image& image, const Frame& frame, Vec2 centre, float radius, float glow, Rgba shadow,
                     const PanelStyle& style);
// Solid fill of a shape.
void PaintShape(Image& image, const Frame& frame, const Sdf& shape, Rgba colour);
// A radial sprite: alpha = falloff(distance / radius) around the centre.
void PaintRadial(Image& image, const Frame& frame, Vec2 centre, float radius, Rgba colour,
                 const std::function<float(float)>& falloff);

struct TextStyle {
  FontFace face = FontFace::SansBold;
  Rgba fill = palette::k_White;
  Rgba fillBottom = palette::k_White;  // vertical gradient over the em
  Rgba outline = palette::k_Black;
  int outlinePixels = 0;
};
void PaintText(Image& image, const Frame& frame, const std::string& text, Vec2 pos, float em, float anchor,
               const TextStyle& style);

// Falloffs for sprites: a gaussian-like soft dot and a glow with a hot core.
float SoftFalloff(float r);
float GlowFalloff(float r);
