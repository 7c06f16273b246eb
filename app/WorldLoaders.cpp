/*
 * Switches the game between the garage and a race, each loader clearing away the other's models
 * and any old physics before it finishes building its own. LoadRaceWorld fills the racers and
 * loads their cars, reads the course and the world models, builds the trackside objects, quadtree
 * and buffers, and then sets up physics and the first handover. LoadGarage takes all that down and
 * loads the garage again. The file tables pair with the global model arrays by index. Freed
 * pointers are set to null, so both loaders can run whatever the last one left.
 */
#include "app/WorldLoaders.h"

#include <iterator>

#include "app/CarModelLoader.h"
#include "core/CarModels.h"
#include "core/DataTables.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/ModelLoad.h"
#include "core/Random.h"
#include "core/ScreenId.h"
#include "core/Settings.h"
#include "core/SoundTable.h"
#include "frontend/CarCatalogue.h"
#include "frontend/RaceFinishOverlay.h"
#include "frontend/RaceHud.h"
#include "physics/neSimulator.h"
#include "platform/Platform.h"
#include "render/Quadtree.h"
#include "render/WorldBuffers.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/CarDesign.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Collisions.h"
#include "simulation/Handover.h"
#include "simulation/ObjectPoses.h"
#include "simulation/RaceFinish.h"
#include "simulation/RacePhysics.h"
#include "simulation/RaceSounds.h"
#include "simulation/SimulationTick.h"
#include "simulation/TracksideObjects.h"

namespace {

// One model to load, passed field by field to ReplaceMs3dModel. The path may be null too, as it is
// for the layout of an unknown track.
struct ModelFile {
  const char* path;
  const char* textureFolder;  // null: no material textures
  bool tangents;
};

constexpr const char* k_GarageFolder = "base/garage/";
constexpr const char* k_WorldTextureFolder = "base/world/textures/";

constexpr ModelFile k_GarageModelFiles[] = {{"base/garage/garage.sbm", k_GarageFolder, false},
                                            {"base/garage/special.sbm", k_GarageFolder, true},
                                            {"base/garage/ground.sbm", k_GarageFolder, true},
                                            {"base/garage/transparency.sbm", k_GarageFolder, false}};
// Entry m fills g_GarageModels[m]. The assert catches a missing entry but not a swapped one.
static_assert(std::size(k_GarageModelFiles) == k_GarageModelCount);

constexpr ModelFile k_WorldPhysicsFile = {"base/world/models/physic.sbm", nullptr, false};
constexpr ModelFile k_WorldModelFiles[] = {
    {"base/world/models/main_road.sbm", k_WorldTextureFolder, false},
    {"base/world/models/main_map.sbm", k_WorldTextureFolder, false},
    {"base/world/models/main_transparency.sbm", k_WorldTextureFolder, false},
    {"base/world/models/add_map.sbm", nullptr, false},
    {"base/world/models/add_transparency.sbm", nullptr, false}};
// The order is that of g_WorldModels, again checked by length only.
static_assert(std::size(k_WorldModelFiles) == k_WorldModelCount);

// Track n (1..30) is entry n - 1.
constexpr const char* k_ObjectLayoutFiles[] = {
    "base/world/models/objects1.sbm",  "base/world/models/objects2.sbm",
    "base/world/models/objects3.sbm",  "base/world/models/objects4.sbm",
    "base/world/models/objects5.sbm",  "base/world/models/objects6.sbm",
    "base/world/models/objects7.sbm",  "base/world/models/objects8.sbm",
    "base/world/models/objects9.sbm",  "base/world/models/objects10.sbm",
    "base/world/models/objects11.sbm", "base/world/models/objects12.sbm",
    "base/world/models/objects13.sbm", "base/world/models/objects14.sbm",
    "base/world/models/objects15.sbm", "base/world/models/objects16.sbm",
    "base/world/models/objects17.sbm", "base/world/models/objects18.sbm",
    "base/world/models/objects19.sbm", "base/world/models/objects20.sbm",
    "base/world/models/objects21.sbm", "base/world/models/objects22.sbm",
    "base/world/models/objects23.sbm", "base/world/models/objects24.sbm",
    "base/world/models/objects25.sbm", "base/world/models/objects26.sbm",
    "base/world/models/objects27.sbm", "base/world/models/objects28.sbm",
    "base/world/models/objects29.sbm", "base/world/models/objects30.sbm"};
static_assert(std::size(k_ObjectLayoutFiles) == k_TrackCount);

constexpr int32_t k_RaceLapCount = 4;
constexpr float k_StartCountdownSeconds = 7.0f;

void Load(MeshModel*& model, const ModelFile& file) {
  ReplaceMs3dModel(model, file.path, file.textureFolder, file.tangents);
}

// Deleting null does nothing, so this may be called on a model that is already gone, as LoadGarage
// does with the physics model.
void Delete(MeshModel*& model) {
  delete model;
  model = nullptr;
}

void StopAndReleaseMusic() {
  // Stopping depends on the music setting, but the track is released either way, so the next
  // LoadMusic starts from nothing.
  if (g_MusicOn) g_Music.Stop();
  g_Music.Release();
}

// Slot 0 races the live car; slots 1..3 get three opponents from the catalogue.
void FillRacers() {
  Car& player = g_Cars[0];
  player.design = CarDesignFromConfig(g_CarConfig);
  player.carId = g_CarConfig.carModel;
  UpdateEffectiveRatings();
  int slots[k_CarSlotCount];
  int count = 0;
  // The player's car is listed only when its look has changed, so the list holds three or four
  // slots and each array entry has room.
  if (CarLooksDifferent(g_CarConfig, g_LoadedCarConfig[0])) slots[count++] = 0;
  int32_t opponents[k_OpponentCount];
  DrawOpponentModels(g_CarConfig.carModel, GameRand, opponents);
  for (int i = 0; i < k_OpponentCount; ++i) {
    const int slot = i + 1;
    g_Cars[slot].design = CarDesignFromConfig(g_CarCatalogue[opponents[i]]);
    g_Cars[slot].carId = opponents[i];
    slots[count++] = slot;
  }
  // Comes after the designs and car ids are set, because the loader reads slots 1 to 3 from
  // g_Cars. Slot 0 is read from the live configuration instead.
  LoadCarModelsInTurn(slots, count);
}

void LoadWorldModels(int track) {
  Load(g_WorldPhysicsModel, k_WorldPhysicsFile);
  for (int m = 0; m < k_WorldModelCount; ++m) Load(g_WorldModels[m], k_WorldModelFiles[m]);
  // Track 1 takes entry 0 and track 30 entry 29. A number such as 0 or 31 gives a null path
  // instead of reading outside the table.
  const bool known = track >= 1 && track <= k_TrackCount;
  Load(g_ObjectLayoutModel, {known ? k_ObjectLayoutFiles[track - 1] : nullptr, nullptr, false});
}

// Puts the race back before its start: not started, not finished, and the timer at 7 seconds for
// the countdown. The camera's up vector begins at its target, while its heading begins away from
// it.
void ResetRaceState() {
  g_RaceLaps = k_RaceLapCount;
  g_RaceNotStarted.store(1, std::memory_order_relaxed);
  g_RaceFinished.store(0, std::memory_order_relaxed);
  g_RaceTimer.store(k_StartCountdownSeconds, std::memory_order_relaxed);
  g_RenderSpeedFovFactor = 0.0f;
  g_ChaseHeadingTargetX = 1.0f;
  g_ChaseHeadingTargetZ = 0.0f;
  g_ChaseHeadingX = -5.5f;
  g_ChaseHeadingZ = -1.0f;
  g_ChaseUpTarget = neV3(0.0f, 1.0f, 0.0f);
  g_ChaseUp = g_ChaseUpTarget;
  g_RaceResultBooked = 0;
  ResetRaceHud();
}

// The award code and banner timer exist twice, on the handover side and on the render side. Both
// are reset, so neither copy carries the last race's award into the new one.
void ResetAwards() {
  ResetRaceAwards();
  g_HandoverAwardCode = 0;
  g_RenderAwardCode = 0;
  g_HandoverAwardBannerTimer = k_AwardBannerSeconds;
  g_RenderAwardBannerTimer = k_AwardBannerSeconds;
}

void PlayRaceMusic() {
  LoadMusic(k_RaceMusicPaths[GameRand() % k_RaceMusicCount]);
  if (g_MusicOn) g_Music.Play();
}

// The simulator goes, and with it every body the race records point at.
void DestroyRacePhysics() {
  if (g_Simulator) neSimulator::DestroySimulator(g_Simulator);
  g_Simulator = nullptr;
  for (Car& car : g_Cars) car.body = nullptr;
  // Goes over the whole array, not just the first g_TracksideObjectCount entries, so no entry
  // keeps a pointer into the destroyed simulator.
  for (TracksideObject& object : g_TracksideObjects) {
    for (neRigidBody*& body : object.bodies) body = nullptr;
    object.active = 0;
  }
  g_TracksideObjectCount = 0;
  ClearObjectPoses();
}

}  // namespace

// Draws by rejection. With 18 models and the player on 4, a random 22 gives 4 and is drawn again,
// 7 is taken, and a later 25 gives 7 and is drawn again. The source must return non-negative
// numbers, since the result indexes the catalogue, and must reach enough different remainders, or
// the loop does not end.
void DrawOpponentModels(int32_t playerModel, const std::function<int()>& random,
                        int32_t opponents[k_OpponentCount]) {
  for (int i = 0; i < k_OpponentCount; ++i) {
    bool taken;
    do {
      opponents[i] = random() % k_CarModelCount;
      taken = opponents[i] == playerModel;
      for (int j = 0; j < i; ++j) taken = taken || opponents[i] == opponents[j];
    } while (taken);
  }
}

void LoadGarageModels() {
  for (int m = 0; m < k_GarageModelCount; ++m) Load(g_GarageModels[m], k_GarageModelFiles[m]);
}

void LoadRaceWorld(int track) {
  // Seeding comes first because both the opponent draw and the choice of race music use GameRand.
  SeedGameRand(PlatformWallSeconds());
  StopAndReleaseMusic();
  // The old bodies go before FillRacers gives the car records new designs, so no record mixes a
  // new car with a body from the last race.
  DestroyRacePhysics();
  FillRacers();
  for (MeshModel*& model : g_GarageModels) Delete(model);
  // The result is kept for the physics step below; the world is loaded whether or not the course
  // is usable.
  const bool course = LoadRaceWaypoints(track);
  LoadWorldModels(track);
  // Must follow LoadWorldModels, which loads the layout for this track.
  PlaceTracksideObjects(*g_ObjectLayoutModel);
  BuildWorldQuadtree();
  BuildWorldVertexBuffers();
  ResetRaceState();
  // Without a course g_Simulator and the car bodies stay null, as DestroyRacePhysics left them.
  if (course) SetupRacePhysics();
  // The physics model lives only within this load: LoadWorldModels brings it in and it is freed
  // once the set-up is over.
  Delete(g_WorldPhysicsModel);
  ClearImpactSounds();
  PlayRaceMusic();
  ResetAwards();
  PrimeRaceHandover();  // last: from the grid the set-up built
}

void LoadGarage() {
  // Reads and drops a pending GL error, so that a later check does not take it for one raised by
  // the work below.
  glGetError();
  StopRaceSounds();
  StopAndReleaseMusic();
  DestroyRacePhysics();
  for (MeshModel*& model : g_WorldModels) Delete(model);
  Delete(g_ObjectLayoutModel);
  Delete(g_WorldPhysicsModel);
  DeleteWorldVertexBuffers();
  DestroyWorldQuadtree();
  g_RaceTimer.store(0.0f, std::memory_order_relaxed);
  g_RaceNotStarted.store(1, std::memory_order_relaxed);
  g_RaceFinished.store(0, std::memory_order_relaxed);
  // LoadRaceWorld deleted these models, so they are read from disk again on each return.
  LoadGarageModels();
  LoadMusic(k_MenuMusicPath);
  // If the player is already on the way to another race, the menu music is loaded but stays
  // silent; LoadRaceWorld will release it.
  if (g_MusicOn && g_NextScreen.load() != ScreenId::Race) g_Music.Play();
  glGetError();
  // The race world has gone; without this its freed pages stay resident and
  // every later race adds what the one before could not reuse.
  PlatformReleaseFreeMemory();
}
