// The paint compositor: a car slot's body, hood and kit textures made from the
// area masks in the design's seven colours, the vinyls, the model's own
// texture and the reflection mask (alpha), layer by layer with fixed-function
// blending in a scratch image of the target's size, which is copied into the
// target after every layer that reads it back.
//
// Main thread, main context current, inside a front-end frame (the poll of
// g_PaintBakeRequest calls BakeCarPaint while the loader waits with the
// sources, render/PaintSources.h).
#pragma once

#include <cstdint>

#include "core/CarConfig.h"
#include "core/Gl.h"

// A vinyl laid over a target: its texture stretched over a rectangle in
// texels of the target, which may reach beyond it.
struct PaintVinyl {
  GLuint texture = 0;
  float centreX = 0, centreY = 0, width = 0, height = 0;
};

// One target and its layers; a texture name 0 leaves that layer out: an area
// without its mask is painted nowhere (without any mask the first colour
// covers everything), a vinyl or model texture adds nothing, and without a
// reflection mask the alpha stays 0.
struct PaintTargetJob {
  GLuint target = 0;  // 2D RGBA, width x height
  int32_t width = 0, height = 0;
  GLuint areaMasks[k_PaintAreaCount] = {};
  PaintVinyl vinyls[3];
  int32_t vinylCount = 0;
  GLuint modelTexture = 0;
  GLuint reflectionMask = 0;
};

// Composes the targets in turn. Sources are stretched over the whole target
// whatever their size. Leaves framebuffer 0 bound, no program,
// unit 0 active with GL_MODULATE and no texture, blending off, depth test on,
// colour white, and the viewport, projection and identity modelview of the
// running screen mode.
void ComposePaintTargets(const PaintTargetJob* jobs, int32_t count, const float paint[k_PaintAreaCount][3]);

// A car's three paint textures and the texture names of their sources, 0 for
// a source that is not there.
enum CarPaintTarget : int32_t { k_CarPaintBody, k_CarPaintHood, k_CarPaintKit, k_CarPaintTargetCount };
struct CarPaintSources {
  GLuint areaMasks[k_CarPaintTargetCount][k_PaintAreaCount] = {};
  GLuint reflectionMask[k_CarPaintTargetCount] = {};
  GLuint modelTexture[k_CarPaintTargetCount] = {};
  GLuint topVinyl = 0, sideVinyl = 0;
};
// Composes a car's body, hood and kit textures (the paint targets' sizes,
// render/RenderTargets.h) from its sources, the top vinyl on the body's roof
// and the hood, the side vinyl on both flanks.
void ComposeCarPaint(const CarPaintSources& sources, const GLuint targets[k_CarPaintTargetCount],
                     const float paint[k_PaintAreaCount][3]);

// Composes the three paint textures of slot 0..3 from the loaded sources and
// the slot's loaded body, hood and kit models; any other slot is ignored.
void BakeCarPaint(int32_t slot, const float paint[k_PaintAreaCount][3]);
