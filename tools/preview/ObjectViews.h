// The trackside objects for views of the world. The preview's one thread,
// with its GL context.
#pragma once

#include "tools/preview/Preview.h"

// Every object of a layout model at its rest pose, each body with its own
// part model, drawn with the current model-view matrix (world space).
void DrawPreviewTracksideObjects(const PreviewContext& context, const PreviewModel& layout);
