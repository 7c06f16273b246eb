#include "core/PendingParts.h"

#include "core/Gl.h"

#include <fstream>
#include <iterator>
#include <string>

// ==== Sounds and fonts (issue 7) =============================================

Sound g_Music{};
Sound g_SoundAmbient{};
Sound g_SoundMenu1{};
Sound g_SoundMenu4{};
Sound g_SoundMenu7{};

void Sound::Load(const char*, bool) {}
void Sound::SetPositionVelocity(float, float, float, float, float, float) {}
void Sound::Play() {}
void Sound::Stop() {}
void Sound::Pause() {}
void Sound::Release() {}
void Sound::SetGain(float) {}

void LoadSoundEffects() {}
void ReleaseSoundEffects() {}

void DeleteFont1() {}
void DeleteFont2() {}

std::unique_ptr<char[]> LoadTextFile(const char* path) {
  std::ifstream file(path);
  if (!file) return nullptr;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto buffer = std::make_unique<char[]>(text.size() + 1);
  text.copy(buffer.get(), text.size());
  return buffer;
}

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height) {
  glViewport(0, 0, width, height > 0 ? height : 1);
}

Vector3 g_ObjectLightPos;
Vector3 g_ObjectEyePos;

// ==== Heavy vehicle (not yet assigned) ==========================================

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}
