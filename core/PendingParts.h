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

// Renderer initialisation (main thread, before any loading job): the driver's
// integer maximum anisotropy.
extern int g_MaxAnisotropy;

// Frame timing (main thread, every menu frame; read by drawing on the main
// thread): the sine of the menu pulse.
extern float g_PulseSine;
