// The race's heads-up display, the 2D layer of every race frame: it lays the
// finished scene and its glow on the screen, then draws the tachometer with
// the speed and rev needles and the nitro arc, the clock, position and lap
// plates, the minimap, the award banner, the gear and either the start
// countdown (which releases the cars) or the finish overlay. The course map
// behind the minimap is drawn into its texture once per loaded race.
//
// Threads: main thread only, render context current. Race values come from
// the render copies of the frame's hand-over and the player's display fields;
// the time base is g_RenderTick. The display state below is the main
// thread's, except that the race load resets it while no race frame runs.
#pragma once

#include <cstdint>

// ---- Display state -----------------------------------------------------------------
extern float g_HudSpeedNeedle;       // eased speed needle travel in degrees
extern float g_NitroGaugeShown;      // nitro reserve displayed, 0..100
extern float g_NitroGaugeSpin;       // the arc's sprite spin, degrees within one turn
extern float g_MinimapMarkerSpin;    // the checkpoint marker's spin, degrees within one turn
// The countdown's beat counter: 2 before the digit 3 has beeped, then 3, 4,
// 5 after the beeps of 3, 2 and 1, and 6 after GO.
extern int32_t g_CountdownStep;

// Race load: the nitro arc empty, the countdown at its first beat and its
// pulse off, so a race left mid-beat does not darken the next one's start.
void ResetRaceHud();

// The whole display of one race frame; the finish overlay after the finish.
void DrawRaceHud();
// The nitro arc around the tachometer (modelview at the dial centre).
void DrawNitroGauge();
// The minimap disk with the checkpoint marker, the opponents, the player's
// arrow and the frame.
void DrawMinimapHud();
// The countdown picture and beat of the frame, in its own interface
// projection; it moves the countdown time on and releases the cars past 11.
void DrawStartCountdown();
// Draws the loaded course into the minimap texture: the map background, a dot
// per waypoint and a larger one for the last. Call after a race has loaded.
void RenderMinimapTexture();
