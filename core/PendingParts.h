// Stand-ins for pieces whose owners have not landed yet; each goes when its
// owner's header does.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/VecMath.h"
#include "frontend/CarConfig.h"

// The loading handshake between the front end and the worker.
enum class LoadState : int32_t {
  Pending = 0,
  Idle = 1,
  LoadRace = 10,
  RaceLoaded = 11,
  UnloadRace = 20,
  RaceUnloaded = 21
};
extern std::atomic<LoadState> g_LoadState;

// Per car slot, the configuration whose models and paint are loaded.
extern CarConfig g_LoadedCarConfig[4];

// The car-rebuild overlay of the front end.
extern float g_CarRebuildFade;
extern uint8_t g_CarRebuildFreeze;

// Start-up (core/Startup.h): render-target sizes.
extern int32_t g_ShadowMapSize;
extern int32_t g_GlowTexWidth;
extern int32_t g_GlowTexHeight;
extern int32_t g_MinimapTexWidth;
extern int32_t g_MinimapTexHeight;

// View set-up (render/View.h): light and eye in the current model's space.
extern Vector3 g_ObjectLightPos;
extern Vector3 g_ObjectEyePos;

// Fonts (render/Font.h): the whole text of a file, zero-terminated; null when
// the file cannot be opened.
std::unique_ptr<char[]> LoadTextFile(const char* path);
