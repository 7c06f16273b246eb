#include "core/PendingParts.h"

std::atomic<LoadState> g_LoadState{LoadState::Pending};
CarConfig g_LoadedCarConfig[4];
float g_CarRebuildFade = 0.0f;
uint8_t g_CarRebuildFreeze = 0;
int g_MaxAnisotropy = 0;
float g_PulseSine = 0.0f;
