#include "render/RaceFrame.h"

#include "core/Worker.h"

void DrawRaceFrame() { FlipFrameTaken(); }
