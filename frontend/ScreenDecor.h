// What the menu screens around a race draw alike: the pulsing screen title,
// shadowed text, the glow overlay with the band pair over it, the pop-in
// banner and the spinner at a screen's fade, the logo, the course preview,
// the car name with its rating bars, and the award grid of the profile and
// the award-points pages. Main thread, inside the interface projection.
#pragma once

#include <cstdint>

// Text colour schemes: font 1 grey, black and orange; font 2 light blue and white.
constexpr int32_t k_Font1Grey = 0, k_Font1Black = 1, k_Font1Orange = 2;
constexpr int32_t k_Font2LightBlue = 1, k_Font2White = 2;

// 3 sin(5 x g_UiClock) + 4: a pulse that never drops below full alpha.
float TextPulse();
// The text alpha and the 3-degree pre-rotation of the screens' texts; every
// print below uses them until the next call. EndScreenText restores the defaults.
void BeginScreenText(float alpha);
void EndScreenText();

// The screen title in font 2, white, at the top left, with its own alpha.
void PrintScreenTitle(const char* title, float alpha);
// The usual title alpha: the pulse times the fade-in.
float ScreenTitleAlpha();
// Font-1 text printed in black 2 left and 1.5 down, then in its colour.
void PrintShadowed(float x, float y, int32_t color, const char* format, ...) __attribute__((format(printf, 4, 5)));

// The glow overlay at alpha, then the band pair again over it.
void DrawGlowAndBands(float glowAlpha, float bandAlpha);
// The dialog and result screens' overlay: 0.9 of the glow fading in with the screen.
float DialogGlowAlpha();
// The pop-in banner at the screen's fade.
void DrawScreenBanner(float x, float y, int32_t column1, int32_t row1, int32_t column2, int32_t row2);
// The spinner with g_SpinnerAlpha eased up while rising, down otherwise.
void DrawScreenSpinner(float x, float y, bool rising);
// The game's logo, a 300 x 150 quad centred at (x, y).
void DrawLogo(float x, float y);

// The turning light-blue ring behind a course preview, 440 x 440 at (x, y).
void DrawCourseRing(float x, float y);
// The course texture on a square of the given size centred at (x, y).
void DrawCourseMap(float x, float y, float size);

// The name of catalogue car nameModel with the rating labels, then the live
// car's effective ratings and their three bars.
void DrawCarNameAndStats(int32_t nameModel);

// The eight award icons with their names and numbers, values[i] truncated,
// with a plus sign on the award-points page.
void DrawAwardGrid(const float values[], bool withPlus);

// ---- Without GL -----------------------------------------------------------------

// The scale of award icon (column, row) at arrival clock t: the top row
// ripples during even whole seconds, the bottom row during odd ones, a wave
// running along the row once per second; the resting icons stay at 1.
float AwardIconPulse(float t, int32_t column, int32_t row);
