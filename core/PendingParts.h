// Stand-ins for values whose owning files have not landed yet. Each goes away
// when its owner's header arrives and the includes point there.
#pragma once

#include <cstdint>

// Settings (written by the settings loader and the options screen on the main
// thread; read by the texture loaders of either thread).
extern int32_t g_AnisotropicOn;     // 1: anisotropic filtering of model textures
extern uint8_t g_CompressTextures;  // texture compression of model textures

// Renderer initialisation (main thread, before any loading job).
extern int g_MaxAnisotropy;  // the driver's integer maximum anisotropy

// Frame timing (main thread, every menu frame; read by drawing on the main thread).
extern float g_PulseSine;
