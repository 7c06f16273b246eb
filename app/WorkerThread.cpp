#include "app/WorkerThread.h"

#include <thread>

#include "app/CarModelLoader.h"
#include "app/Window.h"
#include "app/WorldLoaders.h"
#include "core/CareerFile.h"
#include "core/DataTables.h"
#include "core/Gl.h"
#include "core/ModelLoad.h"
#include "core/ObjectModels.h"
#include "core/Settings.h"
#include "core/SoundTable.h"
#include "core/UiTextures.h"
#include "frontend/CarCatalogue.h"
#include "frontend/ScreenFlow.h"
#include "platform/Platform.h"
#include "simulation/SimulationTick.h"

namespace {

std::thread g_WorkerThread;

// With no tick and no job due the worker sleeps rather than spins, leaving
// its core to the drawing; a job starts at most this much later.
constexpr uint32_t k_IdleSleepMs = 1;

bool GameEnding() { return g_MainLoopDone.load(std::memory_order_acquire); }

void LoadWheelModel(MeshModel*& model, const char* path) {
  ReplaceMs3dModel(model, path, "base/cars/wheels/", true);
}

void InitialLoad() {
  LoadMusic(k_MenuMusicPath);
  if (g_MusicOn) g_Music.Play();
  LoadUiTexturesLate();
  LoadObjectModels();
  LoadWheelModel(g_WheelSupportModel, "base/cars/wheels/support.sbm");
  LoadWheelModel(g_BrakeDiskModel, "base/cars/wheels/brake_disk.sbm");
  LoadGarageModels();
  InitCarCatalogueTables();
  LoadCarsFile();
  RevertCarConfig();
  LoadCarModels(0);
}

void FinishGl() { glFinish(); }

// Runs one job under the loader context and only then publishes its result.
// No job runs before the renderer's set-up has been published.
bool RunLoadingJob(WorkerJob job, const WorkerLoaders& loaders) {
  if (job == WorkerJob::None || GameEnding()) return false;
  if (!g_RendererInitialised.load(std::memory_order_acquire)) return false;
  PlatformMakeLoaderContextCurrent();
  RunJobLoaders(job, g_Career, loaders);
  loaders.finishGl();
  PlatformReleaseCurrentContext();
  g_LoadState.store(LoadStateAfter(job), std::memory_order_release);
  return true;
}

}  // namespace

const WorkerLoaders k_GameLoaders = {InitialLoad, LoadRaceWorld, LoadGarage, LoadCarModels, FinishGl};

void WorkerThreadMain() { RunWorkerLoop(SimulationStep); }

void RunWorkerLoop(void (*tick)(), const WorkerLoaders& loaders) {
  while (!GameEnding()) {
    bool ticked = RunRaceTickIfDue(tick);
    bool loaded = RunLoadingJob(SelectWorkerJob(g_Screen.load(std::memory_order_acquire),
                                                g_LoadState.load(std::memory_order_acquire),
                                                g_IntroClock.load(std::memory_order_relaxed)),
                                 loaders);
    if (!ticked && !loaded) PlatformSleep(k_IdleSleepMs);
  }
  g_WorkerRunning.store(false, std::memory_order_release);
}

void StartWorkerThread(void (*entry)()) {
  g_WorkerRunning.store(true, std::memory_order_release);
  g_WorkerThread = std::thread(entry);
}

void JoinWorkerThread() {
  if (g_WorkerThread.joinable()) g_WorkerThread.join();
}
