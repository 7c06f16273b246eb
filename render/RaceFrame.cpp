#include "render/RaceFrame.h"

#include "core/Worker.h"

// ==== Stand-in until the race frame lands: it only releases the worker ====
void DrawRaceFrame() { FlipFrameTaken(); }
