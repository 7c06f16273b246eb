/*
 * Drives a race through the same globals the simulation reads, on the calling thread. Load fills
 * them in order: course, object layout, collision model, race state, then the physics built on
 * these. Release clears the not-started flag, and Tick steps the cars, objects and awards. As the
 * state is global, the destructor puts it back for the next user.
 */
#include "tests/support/HeadlessRace.h"

#include <string>

#include "core/DataTables.h"
#include "core/FrameTimer.h"
#include "core/Ms3dModel.h"
#include "core/Random.h"
#include "core/WorldModels.h"
#include "frontend/CarCatalogue.h"
#include "physics/neRigidBody.h"
#include "physics/neSimulator.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/Handover.h"
#include "simulation/PlayerUpdate.h"
#include "simulation/RaceFinish.h"
#include "simulation/RacePhysics.h"
#include "simulation/SimulationTick.h"
#include "simulation/TracksideObjects.h"
#include "tools/autopilot/Autopilot.h"

bool HeadlessRace::Load(int track, uint32_t seed) {
  SeedGameRand(seed);
  InitCarCatalogueTables();
  if (!LoadRaceWaypoints(track)) return false;
  Ms3dModel layout;
  if (!layout.LoadFromFile(("base/world/models/objects" + std::to_string(track) + ".sbm").c_str())) return false;
  PlaceTracksideObjects(layout);
  auto* terrain = new Ms3dModel;
  // The global takes the model only after a good read; a failed one is deleted here.
  if (!terrain->LoadFromFile("base/world/models/physic.sbm")) {
    delete terrain;
    return false;
  }
  g_WorldPhysicsModel = terrain;
  const int models[k_CarCount] = {0, 7, 11, 17};
  for (int slot = 0; slot < k_CarCount; ++slot) g_Cars[slot].carId = models[slot];
  g_StatAcceleration = k_CatalogueRatings[models[0]].acceleration;  // at tuning level 0

  g_RaceLaps = 4;
  g_RaceNotStarted = 1;
  g_RaceFinished = 0;
  g_RaceTimer = 7.0f;
  g_PlayerRun = {};
  ResetRaceAwards();
  SetupRacePhysics();
  loaded_ = g_Simulator != nullptr;
  return loaded_;
}

HeadlessRace::~HeadlessRace() {
  ReleaseAutopilotKeys();
  if (g_Simulator) neSimulator::DestroySimulator(g_Simulator);
  g_Simulator = nullptr;
  // The bodies went with the simulator, while the cars are globals that live on.
  for (Car& car : g_Cars) car.body = nullptr;
  g_TracksideObjectCount = 0;
  g_PhysicsStep = 0.0f;
  g_RaceNotStarted = 1;
  g_RaceFinished = 0;
  g_LastWaypoint = -1;
  g_PlayerRun = {};
  ResetRaceAwards();
}

void HeadlessRace::Release() { g_RaceNotStarted = 0; }

void HeadlessRace::Tick() {
  // Needs a Load that returned true, as slot 0's body is read at once. The pose is copied before
  // the autopilot runs, so its keys answer where the last step left the car.
  g_RenderCarMatrix[0] = BodyMatrix(g_Cars[0].body->GetTransform());
  DriveAutopilot();
  g_FrameSeconds = 1.0f / 60.0f;
  g_FrameTicks = k_Ticks;
  StepRacePhysics();
  UpdateTracksideObjects();
  AdvanceAwards(g_Cars[0].speed, k_Ticks);
  ++ticks_;
}
