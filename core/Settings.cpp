/*
 * Holds the player's settings as separate globals and moves them to and from the settings file
 * through one SettingsRecord. Loading takes a snapshot of the globals, lays the file's values over
 * it, writes the result back and then saves. Saving first takes up the choices that wait for a
 * restart, then writes a fresh snapshot. ScreenModeFor stands apart from these globals and turns a
 * real window size into a mode with matching mouse factors.
 */
#include "core/Settings.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/UserFiles.h"

int32_t g_ResolutionIndex = k_DefaultSettings.resolutionIndex;
int32_t g_DisplayBitsPerPixel = k_DefaultSettings.displayBitsPerPixel;
int32_t g_ReflectionQuality = k_DefaultSettings.reflectionQuality;
uint8_t g_SoundOn = k_DefaultSettings.soundOn;
uint8_t g_MusicOn = k_DefaultSettings.musicOn;
uint8_t g_EaxOn = k_DefaultSettings.eaxOn;
int32_t g_SettingReserved7 = k_DefaultSettings.reserved7;
int32_t g_HeavyVehicleSetting = k_DefaultSettings.heavyVehicleSetting;
int32_t g_MotionBlurOn = k_DefaultSettings.motionBlurOn;
int32_t g_ParticlesOn = k_DefaultSettings.particlesOn;
uint8_t g_CompressTextures = k_DefaultSettings.compressTextures;
int32_t g_AnisotropicOn = k_DefaultSettings.anisotropicOn;
int32_t g_ShadowDetail = k_DefaultSettings.shadowDetail;
int32_t g_AntiAliasSamples = k_DefaultSettings.antiAliasSamples;
int32_t g_KeyBindings[k_ControlCount] = {
    k_DefaultSettings.keyBindings[0], k_DefaultSettings.keyBindings[1],
    k_DefaultSettings.keyBindings[2], k_DefaultSettings.keyBindings[3],
    k_DefaultSettings.keyBindings[4]};
int32_t g_SettingsReserved[5] = {};

int32_t g_ScreenWidth = ResolutionOf(k_DefaultSettings.resolutionIndex).width;
int32_t g_ScreenHeight = ResolutionOf(k_DefaultSettings.resolutionIndex).height;
Resolution g_ScreenMode = ResolutionOf(k_DefaultSettings.resolutionIndex);

uint8_t g_RestartSettingsChanged = 0;
int32_t g_PendingAntiAlias = 0;

namespace {

constexpr char k_SettingsFile[] = "menu.inf";

SettingsRecord CurrentSettings() {
  SettingsRecord r{};
  r.resolutionIndex = g_ResolutionIndex;
  r.displayBitsPerPixel = g_DisplayBitsPerPixel;
  r.reflectionQuality = g_ReflectionQuality;
  r.soundOn = g_SoundOn ? 1 : 0;
  r.musicOn = g_MusicOn ? 1 : 0;
  r.eaxOn = g_EaxOn ? 1 : 0;
  r.reserved7 = g_SettingReserved7;
  r.heavyVehicleSetting = g_HeavyVehicleSetting;
  r.motionBlurOn = g_MotionBlurOn;
  r.particlesOn = g_ParticlesOn;
  r.compressTextures = g_CompressTextures ? 1 : 0;
  r.anisotropicOn = g_AnisotropicOn;
  r.shadowDetail = g_ShadowDetail;
  r.antiAliasSamples = g_AntiAliasSamples;
  std::memcpy(r.keyBindings, g_KeyBindings, sizeof r.keyBindings);
  std::memcpy(r.reserved, g_SettingsReserved, sizeof r.reserved);
  return r;
}

void SetScreenSizeFromIndex() {
  g_ScreenWidth = ResolutionOf(g_ResolutionIndex).width;
  g_ScreenHeight = ResolutionOf(g_ResolutionIndex).height;
}

void UseSettings(const SettingsRecord& r) {
  g_ResolutionIndex = r.resolutionIndex;
  SetScreenSizeFromIndex();
  g_DisplayBitsPerPixel = r.displayBitsPerPixel;
  g_ReflectionQuality = r.reflectionQuality;
  g_SoundOn = r.soundOn != 0;
  g_MusicOn = r.musicOn != 0;
  g_EaxOn = r.eaxOn != 0;
  g_SettingReserved7 = r.reserved7;
  g_HeavyVehicleSetting = r.heavyVehicleSetting;
  g_MotionBlurOn = r.motionBlurOn;
  g_ParticlesOn = r.particlesOn;
  g_CompressTextures = r.compressTextures != 0;
  g_AnisotropicOn = r.anisotropicOn;
  g_ShadowDetail = r.shadowDetail;
  g_AntiAliasSamples = r.antiAliasSamples;
  std::memcpy(g_KeyBindings, r.keyBindings, sizeof r.keyBindings);
  std::memcpy(g_SettingsReserved, r.reserved, sizeof r.reserved);
}

// The resolution chosen on the graphics screen is the screen size; its index
// is found again so that it is used from the next start on.
void TakeRestartBoundChoices() {
  // Without this test a plain save would replace the loaded anti-aliasing with g_PendingAntiAlias,
  // which starts at 0.
  if (!g_RestartSettingsChanged) return;
  // Both sides must match, since widths repeat in the table: 1280 x 960 gives index 3, while 1280
  // x 768 is index 2. A size with no entry leaves the index as it was.
  for (int i = 0; i < k_ResolutionCount; ++i)
    if (k_Resolutions[i].width == g_ScreenWidth && k_Resolutions[i].height == g_ScreenHeight)
      g_ResolutionIndex = i;
  g_AntiAliasSamples = g_PendingAntiAlias;
}

}  // namespace

Resolution ScreenModeFor(int32_t resolutionIndex, int32_t drawableWidth, int32_t drawableHeight) {
  const Resolution& wanted = ResolutionOf(resolutionIndex);
  // A side of one pixel would make the divisor below zero, so sizes under 2 use the settings'
  // entry.
  if (drawableWidth < 2 || drawableHeight < 2) return wanted;
  if (drawableWidth == wanted.width && drawableHeight == wanted.height) return wanted;
  // Rounded up by one step, so the last pixel reaches the edge despite the
  // truncating mapping.
  auto factor = [](float span, int32_t pixels) {
    // Pixels count from 0, so the last is pixels - 1. At a width of 1601 the factor is one float
    // step above 800 / 1600 = 0.5, and pixel 1600 lands just past 800 instead of truncating to
    // 799.
    return std::nextafter(span / static_cast<float>(pixels - 1), span);
  };
  return {drawableWidth, drawableHeight, factor(k_InterfaceWidth, drawableWidth),
          factor(k_InterfaceHeight, drawableHeight)};
}

void LoadSettings() {
  // The snapshot is the base for a short file: one of 8 bytes supplies just the first two fields,
  // and the others start from the values held here.
  SettingsRecord record = CurrentSettings();
  std::vector<uint8_t> bytes;
  if (ReadUserFile(k_SettingsFile, sizeof record, bytes)) UseSettings(SettingsFromFileBytes(record, bytes));
  SaveSettings();
}

void SaveSettings() {
  // This must run before the screen size is derived again, because SetScreenSizeFromIndex
  // overwrites the width and height that carry the player's choice. g_ScreenMode is not touched,
  // so the running mode stays as it is.
  TakeRestartBoundChoices();
  SetScreenSizeFromIndex();
  SettingsRecord record = CurrentSettings();
  WriteUserFile(k_SettingsFile, &record, sizeof record);
}
