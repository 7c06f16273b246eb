// The drawing blocks of the design list and its shops: tuning, car market,
// the part and vinyl shops and the paint shop. Main thread, inside the
// interface projection over the menu backdrop.
#pragma once

void DrawDesignScreen();
void DrawTuningScreen();
void DrawCarMarketScreen();
// One block for the body kit, rims, optics, spoiler, rigid frame, hood and
// both vinyl shops; it picks its list and prices by g_Screen.
void DrawPartShopScreen();
void DrawPaintScreen();
