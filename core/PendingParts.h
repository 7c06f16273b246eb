// Stand-ins for globals and functions whose owners have not landed yet. Each
// carries the exact name its owner will use; when the owner lands, the entry
// here is deleted and the includes point at the owner's header.
#pragma once

#include <cstdint>

// Settings (core/Settings.h).
struct Resolution {
  int32_t width, height;
};
inline constexpr Resolution k_Resolutions[] = {
    {800, 600},   {1024, 768},  {1280, 768},  {1280, 960},  {1600, 900},
    {1600, 1000}, {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}};
extern int32_t g_ResolutionIndex;
extern int32_t g_ScreenWidth;
extern int32_t g_ScreenHeight;
extern int32_t g_AntiAliasSamples;
extern int32_t g_PendingAntiAlias;

// Start-up (core/Startup.h).
extern int32_t g_ShadowMapSize;
extern int32_t g_GlowTexWidth;
extern int32_t g_GlowTexHeight;
extern int32_t g_MinimapTexWidth;
extern int32_t g_MinimapTexHeight;

// View set-up (render/View.h).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
extern Vector3 g_ObjectLightPos;
extern Vector3 g_ObjectEyePos;

// Fonts (render/Font.h): the whole text of a file in a new buffer released
// with delete[]; null when the file cannot be opened.
char* LoadTextFile(const char* path);
