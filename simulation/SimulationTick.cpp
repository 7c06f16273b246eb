#include "simulation/SimulationTick.h"

#include "core/FrameTimer.h"
#include "core/SoundTable.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/ChaseCamera.h"
#include "simulation/Handover.h"
#include "simulation/RacePhysics.h"
#include "simulation/TickRules.h"
#include "simulation/TracksideObjects.h"

std::atomic<uint8_t> g_RaceFinished{0};
int32_t g_HeavyVehicleCount = 0;
float g_PointSoundFade = -1.5f;

namespace {

// The tick's own clock: the menu frames keep theirs, so neither steals the
// other's time.
FrameTimer g_RaceTickTimer;
std::atomic<TickCullingFn> g_TickCulling{nullptr};

}  // namespace

void SetTickCulling(TickCullingFn cull) { g_TickCulling.store(cull, std::memory_order_release); }

void SimulationStep() {
  MeasureFrameTime(g_RaceTickTimer);
  float tick = g_FrameTicks.load(std::memory_order_relaxed);

  // Without a usable course the race has no physics world: the cars stand
  // where they are and the camera stays put.
  if (g_Simulator) {
    StepRacePhysics();
    UpdateTracksideObjects();
    UpdateChaseCamera(0, false);
  }

  g_PointSoundFade = AdvanceCheckpointFade(g_PointSoundFade, tick);
  g_SoundCheckpoint.SetGain(CheckpointGain(g_PointSoundFade));
  g_SpeedFovFactor = AdvanceSpeedFactor(g_SpeedFovFactor, g_Cars[0].speed, tick);

  if (TickCullingFn cull = g_TickCulling.load(std::memory_order_acquire)) cull();
  HandOverTickResults();

  AdvanceAwards(g_Cars[0].speed, tick);
  HandOverBannerAndTick(tick);
}
