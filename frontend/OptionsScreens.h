// The drawing blocks of the quit confirmation and the options screens:
// options list, graphics, audio and controls. Main thread, inside the
// interface projection over the menu backdrop.
#pragma once

void DrawQuitScreen();
void DrawOptionsScreen();
void DrawGraphicsScreen();
void DrawAudioScreen();
void DrawControlsScreen();
