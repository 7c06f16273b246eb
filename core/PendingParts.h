// Stand-ins for what other parts of the game provide until their code lands.
// Each block belongs to one owner, who deletes it and points the includes at
// the real header. Nothing here does real work.
#pragma once

#include <cstdint>
#include <memory>

#include "core/VecMath.h"

// ==== Sounds and fonts (issue 7) =============================================

struct Sound {
  uint32_t sourceId;
  void* pcm;
  int32_t format, frequency, size;
  uint32_t source, buffer;
  void Load(const char* wavPath, bool loop);
  void SetPositionVelocity(float px, float py, float pz, float vx, float vy, float vz);
  void Play();
  void Stop();
  void Pause();
  void Release();
  void SetGain(float gain);
};

extern Sound g_Music;
extern Sound g_SoundAmbient;
extern Sound g_SoundMenu1;
extern Sound g_SoundMenu4;
extern Sound g_SoundMenu7;

void LoadSoundEffects();     // main thread, start-up: the 47 effects in table order
void ReleaseSoundEffects();  // main thread, shutdown: the effects in table order, then the music

void DeleteFont1();
void DeleteFont2();
// The whole text of a file, zero-terminated; null when it cannot be opened.
std::unique_ptr<char[]> LoadTextFile(const char* path);

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height);
// The sun and the eye in the space of the model being drawn.
extern Vector3 g_ObjectLightPos;
extern Vector3 g_ObjectEyePos;

// ==== Heavy vehicle (not yet assigned) ==========================================

class neRigidBodyController;

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
};
