#include "core/PendingParts.h"

#include <fstream>
#include <iterator>
#include <string>

std::atomic<LoadState> g_LoadState{LoadState::Pending};
CarConfig g_LoadedCarConfig[4];
float g_CarRebuildFade = 0.0f;
uint8_t g_CarRebuildFreeze = 0;

int32_t g_ShadowMapSize = 1024;
int32_t g_GlowTexWidth = 256;
int32_t g_GlowTexHeight = 192;
int32_t g_MinimapTexWidth = 1024;
int32_t g_MinimapTexHeight = 1024;

Vector3 g_ObjectLightPos;
Vector3 g_ObjectEyePos;

std::unique_ptr<char[]> LoadTextFile(const char* path) {
  std::ifstream file(path);
  if (!file) return nullptr;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto buffer = std::make_unique<char[]>(text.size() + 1);
  text.copy(buffer.get(), text.size());
  return buffer;
}
