// Stand-ins for what other parts of the game provide until their code lands.
// Each block belongs to one owner, who deletes it and points the includes at
// the real header. Nothing here does real work.
#pragma once

#include <cstdint>

// ==== Settings and career files (issue 3) ====================================

void LoadSettings();
void SaveSettings();
void LoadCareer();
void SaveCareer();

extern int32_t g_ResolutionIndex;
extern int32_t g_DisplayBitsPerPixel;
extern uint8_t g_SoundOn;
extern uint8_t g_MusicOn;
extern uint8_t g_EaxOn;
extern int32_t g_HeavyVehicleSetting;
extern int32_t g_ShadowDetail;
extern int32_t g_AntiAliasSamples;
extern int32_t g_KeyBindings[5];
extern int32_t g_ScreenWidth;
extern int32_t g_ScreenHeight;

enum class RaceMode : int32_t { Career = 1, RaceSeries = 2, QuickRace = 3 };

struct CarConfig {
  float acceleration, topSpeed, handling;
  int32_t iniValue1, hood, frame, spoiler, bodyKit, optics, rims, spare, sideVinyl, topVinyl;
  float paint[7][3];
  int32_t iniValue31, iniValue32, tuningLevel, carModel;
};
static_assert(sizeof(CarConfig) == 152);

struct CareerRecord {
  CarConfig ownedCar;
  float cash, bonusPoints;
  int32_t bonusLevel;
  float awardPoints[10];
  int32_t wins, races, ownedCarModel, marketLastCar, champRace, championship, champUnlocked;
  int32_t champBestPlace[30];
  int32_t series, seriesRace;
  int32_t seriesProgress[3];
  int32_t seriesCar;
  int32_t seriesBestPlace[15];
  int32_t quickTrack, quickCar, raceMode, reserved;
  uint8_t goToGarage;
  uint8_t padding[3];
};
static_assert(sizeof(CareerRecord) == 456);

extern CareerRecord g_Career;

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

// ==== Data tables and the car catalogue (issue 5) =============================

void LoadOpticsFile();
void LoadCarsFile();
void InitCarCatalogueTables();
void RevertCarConfig();

// ==== Models and interface textures (issue 4) =================================

class MeshModel {
 public:
  MeshModel() = default;
  virtual ~MeshModel() = default;
  void LoadMaterialTextures(const char* folder);
  void ComputeTangents();
};

class Ms3dModel : public MeshModel {
 public:
  virtual bool LoadFromFile(const char* path);
};

void LoadUiTexturesLate();
void LoadObjectModels();
void DestroyUiTextures();

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height);
