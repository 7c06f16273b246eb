// The car as the garage shows it, for the views that put it in a scene. The
// preview's one thread, with its GL context.
#pragma once

#include "tools/preview/CarPaint.h"

struct CarChoice {
  int family = 0, kit = 0, spoiler = 0, frame = 0, hood = 0, optics = 0, rims = 0;
  PreviewPaint paint{};
};

// A family's showroom paint.
PreviewPaint DefaultPaint(int family);
// The car in its garage pose (front wheels turned, cambered) at the origin,
// with the current model-view matrix.
void DrawCar(const PreviewContext& context, const CarChoice& car);
