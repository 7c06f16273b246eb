#include "app/Startup.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "app/MainLoop.h"
#include "app/Window.h"
#include "app/WorkerThread.h"
#include "core/CareerFile.h"
#include "core/DataTables.h"
#include "core/Gl.h"
#include "core/Settings.h"
#include "core/SoundTable.h"
#include "frontend/OptionArrows.h"
#include "platform/AudioReverb.h"
#include "platform/Platform.h"
#include "render/RaceCulling.h"
#include "render/RenderTargets.h"
#include "render/RendererInit.h"
#include "simulation/SimulationTick.h"

namespace {

constexpr const char* k_StatsPage = "/stats/velocade.html";

// The room preset 22 with its reflections, decay and air absorption; the
// decay time is in seconds.
void SetUpReverb() {
  if (!g_EaxOn) return;
  const AudioReverbSetFn set = AudioReverbSetter();
  if (!set) {
    g_EaxOn = 0;  // so the settings saved at exit say reverberation off
    return;
  }
  int32_t environment = 22, reflections = 450;
  float decayTime = 2.5f, decayHfRatio = 1.0f, airAbsorptionHf = -2.0f;
  set(uint32_t(ReverbProperty::Environment), &environment, 4);
  set(uint32_t(ReverbProperty::Reflections), &reflections, 4);
  set(uint32_t(ReverbProperty::DecayTime), &decayTime, 4);
  set(uint32_t(ReverbProperty::DecayHfRatio), &decayHfRatio, 4);
  set(uint32_t(ReverbProperty::AirAbsorptionHf), &airAbsorptionHf, 4);
}

void LoadSettingsAndCareer() {
  LoadSettings();
  g_GlowTexWidth = 256;
  g_GlowTexHeight = 192;
  g_MinimapTexWidth = 1024;
  g_MinimapTexHeight = 1024;
  g_ShadowMapSize = ShadowMapSizeForDetail(g_ShadowDetail);
  g_HeavyVehicleCount = 2 * g_HeavyVehicleSetting;
  LoadCareer();
  LoadOpticsFile();
}

void StartSound() {
  LoadSoundEffects();
  alDopplerFactor(1.0f);
  alSpeedOfSound(343.0f);
  alDistanceModel(AL_EXPONENT_DISTANCE_CLAMPED);
  SetUpReverb();
}

void StartWorkerAndRenderer(void (*workerEntry)()) {
  g_NextScreen = ScreenId::Title;
  g_Screen = ScreenId::Title;
  glFinish();
  SetTickCulling(CullRaceWorld);  // the renderer's world tree, culled inside the tick
  // No settling pause: the worker takes no job before the renderer's set-up
  // is published below, so that order holds however soon the thread runs.
  StartWorkerThread(workerEntry);
  glFinish();
  if (!InitRenderer())
    PlatformMessageBox("Initialization Failed.", "ERROR", PlatformIcon::Exclamation);
  g_RendererInitialised.store(true, std::memory_order_release);
  glFinish();
}

}  // namespace

int32_t ShadowMapSizeForDetail(int32_t shadowDetail) {
  switch (shadowDetail) {
    case 0: return 16;
    case 1: return 1024;
    case 2: return 4096;
    case 3: return 8192;
    default: return 1024;
  }
}

bool OpenSoundDevice() {
  ALCdevice* device = alcOpenDevice("Generic Software");
  if (!device) device = alcOpenDevice(nullptr);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  alcMakeContextCurrent(context);
  alGetError();
  return true;
}

void CloseSoundDevice() {
  ALCcontext* context = alcGetCurrentContext();
  if (!context) return;
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  if (device) alcCloseDevice(device);
}

GameStart StartGame(void (*workerEntry)()) {
  LoadSettingsAndCareer();
  if (!OpenSoundDevice()) return GameStart::NoSoundDevice;
  StartSound();
  if (!CreateMainWindow("Velocade", g_ScreenWidth, g_ScreenHeight)) return GameStart::NoWindow;
  g_DisplayModeAvailable = IsDisplayModeAvailable;  // the graphics screen offers what the display lists
  StartWorkerAndRenderer(workerEntry);
  return GameStart::Started;
}

// The worker is joined first: nothing it uses is released while it runs.
void ShutDownGame() {
  JoinWorkerThread();
  ReleaseAllSounds();
  CloseSoundDevice();
  SaveSettings();
  SaveCareer();
  DestroyMainWindow();
  PlatformOpenStatsPage(k_StatsPage);
}

int RunGame(bool (*frame)()) {
  switch (StartGame(WorkerThreadMain)) {
    case GameStart::NoSoundDevice: return -1;
    case GameStart::NoWindow: return 0;
    case GameStart::Started: break;
  }
  RunMainLoop(frame);
  ShutDownGame();
  return 0;
}
