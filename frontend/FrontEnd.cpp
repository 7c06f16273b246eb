#include "frontend/FrontEnd.h"

std::atomic<float> g_IntroClock{0.0f};
float g_ScreenFade = 0.0f;
int32_t g_MouseX = 0, g_MouseY = 0;
float g_CarRebuildFade = 0.0f;
uint8_t g_CarRebuildFreeze = 0;
uint8_t g_WaitingForKey = 0;
int32_t g_MenuRow = 0;
uint8_t g_QuitRequested = 0;
int32_t g_KeyBindingsEdit[k_ControlCount] = {};

// The screens come with the front end; until then a menu frame is the cleared screen.
void FrontEndFrame() {}
