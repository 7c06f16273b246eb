#include "core/PendingParts.h"

#include "core/Gl.h"

// ==== Sounds and fonts (issue 7) =============================================

Sound g_Music{};
Sound g_SoundAmbient{};
Sound g_SoundMenu1{};
Sound g_SoundMenu3{};
Sound g_SoundMenu4{};
Sound g_SoundMenu7{};
Sound g_SoundMenu8{};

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

int32_t g_TextColor = 0;
float g_TextAlpha = 1.0f;
float g_TextPreRotation = 0.0f;
void PrintFont1(float, float, const char*, ...) {}
void PrintFont2(float, float, const char*, ...) {}

// ==== Renderer initialisation and render targets (issue 6) ===================

int32_t g_GlowTexWidth = 0, g_GlowTexHeight = 0;
int32_t g_MinimapTexWidth = 0, g_MinimapTexHeight = 0;
int32_t g_ShadowMapSize = 1024;

bool InitRenderer() { return true; }

uint32_t g_FinalSceneTex = 0;
uint32_t g_MotionBlurTex = 0;
uint32_t g_GlowTex = 0;
uint32_t g_ScreenSnapshotTex = 0;
void DeleteRenderTargets() {}
int g_MaxAnisotropy = 0;

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height) {
  glViewport(0, 0, width, height > 0 ? height : 1);
}

// ==== Heavy vehicle (not yet assigned) ==========================================

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}

// ==== Paint baking, car loader, garage frame, player awards (later issues) =====

std::atomic<int32_t> g_PaintBakeRequest{0};
void BakeCarPaint(int32_t, const float[7][3]) {}
CarConfig g_CarLoadWork{};

void DrawGarageFrame() {}

float g_RaceAwardPoints[10] = {};
