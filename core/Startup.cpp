/*
 * Takes the game from its saved settings to its last save. RunGame loads settings and career,
 * opens the sound device, creates the window, starts the worker and the renderer, stays in the
 * main loop and then shuts down. The order matters: sizes and counts are derived from loaded
 * settings, AL calls need the context that OpenSoundDevice makes current, and GL calls come after
 * the window. What the steps share lives in globals, such as g_EaxOn, which the reverb set-up
 * clears when the sound driver lacks support.
 */
#include "core/Startup.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "core/Gl.h"
#include "core/MainLoop.h"
#include "core/CareerFile.h"
#include "core/DataTables.h"
#include "core/PendingParts.h"
#include "core/Settings.h"
#include "core/Window.h"
#include "core/Worker.h"
#include "platform/Platform.h"
#include "simulation/SimulationTick.h"

namespace {

// How long the main thread sleeps between starting the worker and initialising the renderer, so
// start-up takes at least two seconds.
constexpr uint32_t k_WorkerSettleMs = 2000;
constexpr const char* k_StatsPage = "/stats/velocade.html";

// The audio environment's listener properties and the call that sets them.
struct EaxGuid {
  uint32_t data1;
  uint16_t data2, data3;
  uint8_t data4[8];
};
constexpr EaxGuid k_EaxListenerProperties = {
    0x0306A6A8, 0xB224, 0x11D2, {0x99, 0xE5, 0x00, 0x00, 0xE8, 0xD8, 0xC7, 0x22}};
using EaxSetFn = ALenum (*)(const EaxGuid*, ALuint property, ALuint source, ALvoid* value,
                            ALuint size);
EaxSetFn g_EaxSet = nullptr;

enum EaxListenerProperty : ALuint {
  k_EaxDecayTime = 5,
  k_EaxDecayHfRatio = 6,
  k_EaxReflections = 7,
  k_EaxEnvironment = 11,
  k_EaxAirAbsorptionHf = 14,
};

// A large hall; the decay time is in seconds.
void SetUpReverb() {
  if (!g_EaxOn) return;
  if (!alIsExtensionPresent("EAX2.0")) {
    g_EaxOn = 0;  // so the settings saved at exit say reverberation off
    return;
  }
  // Extension functions are looked up at run time. A null address is treated like a missing
  // extension, so g_EaxSet is called below only when it is set.
  g_EaxSet = reinterpret_cast<EaxSetFn>(alGetProcAddress("EAXSet"));
  if (!g_EaxSet) {
    g_EaxOn = 0;
    return;
  }
  int32_t environment = 22, reflections = 450;
  float decayTime = 2.5f, decayHfRatio = 1.0f, airAbsorptionHf = -2.0f;
  // Each value goes by address with its size in bytes, 4 for int32_t and float alike, which is why
  // the values are named locals.
  g_EaxSet(&k_EaxListenerProperties, k_EaxEnvironment, 0, &environment, 4);
  g_EaxSet(&k_EaxListenerProperties, k_EaxReflections, 0, &reflections, 4);
  g_EaxSet(&k_EaxListenerProperties, k_EaxDecayTime, 0, &decayTime, 4);
  g_EaxSet(&k_EaxListenerProperties, k_EaxDecayHfRatio, 0, &decayHfRatio, 4);
  g_EaxSet(&k_EaxListenerProperties, k_EaxAirAbsorptionHf, 0, &airAbsorptionHf, 4);
}

void LoadSettingsAndCareer() {
  LoadSettings();
  g_GlowTexWidth = 256;
  g_GlowTexHeight = 192;
  g_MinimapTexWidth = 1024;
  g_MinimapTexHeight = 1024;
  // Both values are derived from settings, so they must follow LoadSettings: a shadow detail of 2
  // gives 4096, a heavy vehicle setting of 3 gives a count of 6.
  g_ShadowMapSize = ShadowMapSizeForDetail(g_ShadowDetail);
  g_HeavyVehicleCount = 2 * g_HeavyVehicleSetting;
  LoadCareer();
  LoadOpticsFile();
}

void StartSound() {
  LoadSoundEffects();
  // These three calls set state of the current AL context. A speed of 343 units per second fits
  // sound in air when one unit is a metre, and a factor of 1 leaves the Doppler shift unscaled.
  alDopplerFactor(1.0f);
  alSpeedOfSound(343.0f);
  // Gain falls as a power of the distance. Clamping stops a source nearer than its reference
  // distance from growing any louder.
  alDistanceModel(AL_EXPONENT_DISTANCE_CLAMPED);
  SetUpReverb();
}

void StartWorkerAndRenderer() {
  // Both screen words are set before the worker starts, because the worker chooses its jobs by
  // g_Screen.
  g_NextScreen = ScreenId::Title;
  g_Screen = ScreenId::Title;
  glFinish();
  StartWorkerThread();
  PlatformSleep(k_WorkerSettleMs);
  glFinish();
  if (!InitRenderer())
    PlatformMessageBox("Initialization Failed.", "ERROR", PlatformIcon::Exclamation);
  g_RendererInitialised = true;
  glFinish();
}

// The worker is joined first: nothing it uses is released while it runs.
void ShutDown() {
  JoinWorkerThread();
  // Sound effects are released while the AL context is still current; CloseSoundDevice takes it
  // away.
  ReleaseSoundEffects();
  CloseSoundDevice();
  SaveSettings();
  SaveCareer();
  DestroyMainWindow();
  PlatformOpenStatsPage(k_StatsPage);
}

}  // namespace

// A detail outside 0 to 3, say 7 from a damaged settings file, gets the same 1024 as detail 1.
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
  // A null name asks for the system's default device, tried only when the named one does not open.
  if (!device) device = alcOpenDevice(nullptr);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  alcMakeContextCurrent(context);
  // Reading the error also clears it, so later checks start from a clean state.
  alGetError();
  return true;
}

// No handle is stored: the current context leads to its device. With no current context there is
// nothing to close, so a second call does nothing.
void CloseSoundDevice() {
  ALCcontext* context = alcGetCurrentContext();
  if (!context) return;
  ALCdevice* device = alcGetContextsDevice(context);
  // AL wants a context detached before it is destroyed, and its device closed only after that.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  if (device) alcCloseDevice(device);
}

int RunGame() {
  LoadSettingsAndCareer();
  if (!OpenSoundDevice()) return -1;
  StartSound();
  if (!CreateMainWindow("Velocade", g_ScreenWidth, g_ScreenHeight, 32)) return 0;
  StartWorkerAndRenderer();
  RunMainLoop();
  ShutDown();
  return 0;
}
