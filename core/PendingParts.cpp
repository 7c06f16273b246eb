#include "core/PendingParts.h"

std::atomic<LoadState> g_LoadState{LoadState::Pending};
CarConfig g_LoadedCarConfig[4];
float g_CarRebuildFade = 0.0f;
uint8_t g_CarRebuildFreeze = 0;
Texture g_UiTextures[61];
