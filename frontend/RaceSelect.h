// The widgets that choose the next race and write it into the career: the
// race-series grid (three series by four races, each with its own stock car;
// a second click on the chosen race starts it), the championship row limited
// to the unlocked ones, and the track disc with the five races of the chosen
// championship. The two lists turn by the shared rule of
// frontend/ListStepping.h.
//
// Threads: main thread only; the drawing calls inside the interface
// projection. The grid changes the live car and requests a race load only
// while the loader is idle.
#pragma once

#include <cstdint>

extern float g_SeriesPreviewTimer;       // seconds since the grid's choice changed; 1 at start
extern float g_ChampionshipRepeatTimer;  // seconds the championship list's input has been held
extern float g_TrackRepeatTimer;         // seconds the track list's input has been held

// One frame of each widget: its input, then its drawing.
void RaceSeriesGrid();
void ChampionshipSelect(int32_t count);
void TrackSelect(int32_t count);

// ---- Without GL -----------------------------------------------------------------

// The grid's input for a frame of `ticks`: the preview timer, the clicks and
// the arrow keys, the career's series choice, and the stock car of the chosen
// race made live once the choice has stood for 1 s (0.5 s after a key).
// A second click starts an open race only once its car is live.
void UpdateRaceSeriesGrid(float ticks);
// The lists' input for a frame of `ticks`, then the career's choice
// (championship, or race 1..5) from the cursor and g_ListCount = count.
void UpdateChampionshipSelect(int32_t count, float ticks);
void UpdateTrackSelect(int32_t count, float ticks);

// How many of the championship's five races were won.
int32_t ChampionshipWins(int32_t championship);
