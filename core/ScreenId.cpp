/*
 * Both screen words start at Race, with the fade at 1.
 */
#include "core/ScreenId.h"

std::atomic<ScreenId> g_Screen{ScreenId::Race};
std::atomic<ScreenId> g_NextScreen{ScreenId::Race};
float g_UiTransition = 1.0f;
