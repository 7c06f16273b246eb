/*
 * Defines the draw counters and probe hooks, which start zeroed or null.
 */
#include "core/DrawStats.h"

DrawStats g_DrawStats;
void (*g_FrameStepProbe)(const char* step) = nullptr;
DrawCallProbe g_DrawCallProbe;
