// The race's heads-up display, drawn after the race frame. Until the display
// lands, its body is a stand-in that only lays the scene and its glow over
// the screen and runs the finish overlay. Main thread only.
#pragma once

// Composites the race scene (the speed-blurred one when motion blur is on)
// and the glow on the screen and draws the display over them.
void DrawRaceHud();
