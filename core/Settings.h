// The player's settings: separate globals, kept in the per-user file
// "menu.inf" as 24 little-endian 32-bit values in the order of SettingsRecord.
// The main thread writes the globals: at start-up before the worker exists and
// on the options screens while no load job runs; the worker reads them inside
// its jobs and race ticks, after the load-state handover.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

// The interface's own space, whatever the screen mode: the front end draws in
// it and the mouse is mapped into it.
constexpr float k_InterfaceWidth = 800.0f;
constexpr float k_InterfaceHeight = 600.0f;

struct Resolution {
  int32_t width, height;
  // Window pixels to the 800 x 600 interface: fixed, rounded factors rather
  // than 800 / width and 600 / height, so a mode's far edge may map a unit short.
  float mouseFactorX, mouseFactorY;
};

// The display modes by index; the settings choose one by g_ResolutionIndex.
inline constexpr Resolution k_Resolutions[] = {
    {800, 600, 1.0f, 1.0f},       {1024, 768, 0.782f, 0.782f},  {1280, 768, 0.625f, 0.781f},
    {1280, 960, 0.625f, 0.625f},  {1600, 900, 0.5f, 0.667f},    {1600, 1000, 0.5f, 0.6f},
    {1600, 1200, 0.5f, 0.5f},     {1680, 1050, 0.476f, 0.571f}, {1920, 1080, 0.416f, 0.555f},
    {1920, 1200, 0.416f, 0.5f}};
constexpr int k_ResolutionCount = 10;
static_assert(std::size(k_Resolutions) == k_ResolutionCount);

// The mode of an index; one outside the table is the first mode.
inline const Resolution& ResolutionOf(int32_t index) {
  return k_Resolutions[index >= 0 && index < k_ResolutionCount ? index : 0];
}

// The mode the game runs in: the settings' entry when the display took it,
// else the window's real drawable size (the window then has the desktop's
// mode), with mouse factors that carry its first and last pixel onto the edges
// of the 800 x 600 interface space. The renderer's sizes, the projections and
// the mouse mapping use it. Written by the main window's creation on the main
// thread before the worker starts; read by both threads afterwards.
extern Resolution g_ScreenMode;
// The running mode for a settings index and the window's drawable size; the
// settings' entry when the two sizes agree or the drawable has no size.
Resolution ScreenModeFor(int32_t resolutionIndex, int32_t drawableWidth, int32_t drawableHeight);

// Key bindings by control, as virtual-key codes (indices of g_KeyDown).
enum class Control { SteerLeft, SteerRight, Accelerate, BrakeReverse, Nitro };
constexpr int k_ControlCount = 5;

// The file's layout; flags are stored as 0 or 1.
struct SettingsRecord {
  int32_t resolutionIndex;
  int32_t displayBitsPerPixel;
  int32_t reflectionQuality;
  int32_t soundOn;
  int32_t musicOn;
  int32_t eaxOn;
  int32_t reserved7;
  int32_t heavyVehicleSetting;
  int32_t motionBlurOn;
  int32_t particlesOn;
  int32_t compressTextures;
  int32_t anisotropicOn;
  int32_t shadowDetail;
  int32_t antiAliasSamples;
  int32_t keyBindings[k_ControlCount];
  int32_t reserved[5];
};
static_assert(sizeof(SettingsRecord) == 96);
static_assert(offsetof(SettingsRecord, compressTextures) == 40);
static_assert(offsetof(SettingsRecord, antiAliasSamples) == 52);
static_assert(offsetof(SettingsRecord, keyBindings) == 56);
static_assert(offsetof(SettingsRecord, reserved) == 76);

// The settings of a first start, light enough for a software renderer: the
// values used when no file can be read, the contents of base/menu.inf, and
// what a damaged value in a file is replaced by.
inline constexpr SettingsRecord k_DefaultSettings = {
    .resolutionIndex = 0,
    .displayBitsPerPixel = 32,
    .reflectionQuality = 1,
    .soundOn = 1,
    .musicOn = 1,
    .eaxOn = 1,
    .reserved7 = 0,
    .heavyVehicleSetting = 0,  // no race ever gives a heavy vehicle a body
    .motionBlurOn = 0,
    .particlesOn = 1,
    .compressTextures = 1,
    .anisotropicOn = 0,
    .shadowDetail = 1,
    .antiAliasSamples = 0,
    .keyBindings = {0x25, 0x27, 0x26, 0x28, 0x20},  // Left, Right, Up, Down, Space
    .reserved = {},
};

extern int32_t g_ResolutionIndex;      // 0..9 into k_Resolutions
extern int32_t g_DisplayBitsPerPixel;  // colour depth of the display mode
extern int32_t g_ReflectionQuality;    // 0..2: 1, 3 or 6 cube faces renewed per tick
extern uint8_t g_SoundOn;              // effects play only while set
extern uint8_t g_MusicOn;
extern uint8_t g_EaxOn;                 // environmental reverberation wanted
extern int32_t g_SettingReserved7;      // stored and loaded, no other use
extern int32_t g_HeavyVehicleSetting;   // 0..2, half the number of heavy vehicles
extern int32_t g_MotionBlurOn;
extern int32_t g_ParticlesOn;
extern uint8_t g_CompressTextures;      // always 1 after loading
extern int32_t g_AnisotropicOn;
extern int32_t g_ShadowDetail;          // 0..3
extern int32_t g_AntiAliasSamples;      // 0, 4 or 8
extern int32_t g_KeyBindings[k_ControlCount];  // 1..255, by Control
extern int32_t g_SettingsReserved[5];   // stored and loaded, no other use

// Derived from g_ResolutionIndex at load and save.
extern int32_t g_ScreenWidth;
extern int32_t g_ScreenHeight;

// Set by the options screens: a change that takes effect at the next start was
// made; the resolution (through g_ScreenWidth/g_ScreenHeight) and the chosen
// anti-aliasing g_PendingAntiAlias then reach the file at the next save.
extern uint8_t g_RestartSettingsChanged;
extern int32_t g_PendingAntiAlias;

// The record a settings file's bytes make over `current`: only whole values
// are taken and the ones the file lacks keep current's; flags become 0 or 1,
// texture compression is always on, and a value that indexes a table or picks
// a mode takes its default when it is out of range. Touches no global.
SettingsRecord SettingsFromFileBytes(const SettingsRecord& current, const std::vector<uint8_t>& bytes);

// Reads the per-user file, else the default copy; values the file lacks keep
// their previous values, damaged values take their defaults. Then saves, so
// the per-user file exists from the first start on. Main thread.
void LoadSettings();
// Writes the per-user file (creating the folder); a failure leaves the old
// file and is not reported. Main thread.
void SaveSettings();
