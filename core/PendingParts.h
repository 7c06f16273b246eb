// Stand-ins for what other parts of the game provide until their code lands.
// Each block belongs to one owner, who deletes it and points the includes at
// the real header. Nothing here does real work.
#pragma once

#include <cstdint>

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

// ==== Renderer initialisation and render targets (issue 6) ===================

extern int32_t g_GlowTexWidth, g_GlowTexHeight;
extern int32_t g_MinimapTexWidth, g_MinimapTexHeight;
extern int32_t g_ShadowMapSize;

bool InitRenderer();
// Deletes the render textures, framebuffers and renderbuffers (main thread,
// render context current).
void DeleteRenderTargets();

// The driver's integer maximum anisotropy, read once at initialisation (main
// thread, before any loading job); the material texture loaders read it.
extern int g_MaxAnisotropy;

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height);

// ==== Heavy vehicle (not yet assigned) ==========================================

class neRigidBodyController;

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
};
