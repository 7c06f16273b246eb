// Stand-ins for pieces whose owners have not landed yet; each goes when its
// owner's header does.
#pragma once

#include <atomic>
#include <cstdint>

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

// Interface textures (owned by core/Texture.h and core/UiTextures.h).
struct Texture {
  uint32_t id = 0xFFFFFFFF;
  int32_t width = 0;
  int32_t height = 0;
  int32_t components = 0;
};
extern Texture g_UiTextures[61];
