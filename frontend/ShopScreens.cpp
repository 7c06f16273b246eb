#include "frontend/ShopScreens.h"

// The shops' lists and prices come with their own code; until then each
// shows the bare backdrop.
void DrawDesignScreen() {}
void DrawTuningScreen() {}
void DrawCarMarketScreen() {}
void DrawPartShopScreen() {}
void DrawPaintScreen() {}
