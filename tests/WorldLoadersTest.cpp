/*
 * Checks the loaders that swap the race world and the garage, together with the opponent draw and
 * the paint-bake request word they share with the front end. The bake tests put the loader's side
 * on a second thread and poll from the test thread; the GL fixture turns this round, loading on
 * the test thread while a helper thread polls. Results are read mostly from globals, so the bake
 * tests clear the request word first and the fixture loads the garage before each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "app/WorldLoaders.h"
#include "core/CarModels.h"
#include "core/DataTables.h"
#include "core/MeshModel.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/ScreenFlow.h"
#include "platform/Platform.h"
#include "render/PaintSources.h"
#include "render/Quadtree.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/RaceFinish.h"
#include "simulation/RacePhysics.h"
#include "simulation/TracksideObjects.h"
#include "support/TestFiles.h"

namespace {

// ---- The opponent draw ------------------------------------------------------

class OpponentDraw : public testing::TestWithParam<int32_t> {};

// With player 5 the draws are 5, 23, 6, 5, 6, 24, 7, 7, 6, 41, 8. Models count modulo 18, so 23
// and 41 are the player's again and 24 repeats 6; the opponents become 6, 7 and 8.
TEST_P(OpponentDraw, DrawsAgainUntilThreeDistinctModelsNoneThePlayers) {
  const int32_t p = GetParam();
  // The modulo keeps the expected models in 0 to 17: player 17 gets 0, 1 and 2.
  const int32_t a = (p + 1) % 18, b = (p + 2) % 18, c = (p + 3) % 18;
  // The player's model (also as a value 18 higher) and earlier picks come up
  // again before each new one.
  const std::vector<int> script = {p, p + 18, a, p, a, a + 18, b, b, a, p + 36, c};
  size_t next = 0;
  int32_t opponents[k_OpponentCount] = {};
  // at() throws if the draw asks for more than the eleven scripted values, and the check on next
  // below fails if it stops early.
  DrawOpponentModels(p, [&] { return script.at(next++); }, opponents);
  EXPECT_EQ(opponents[0], a);
  EXPECT_EQ(opponents[1], b);
  EXPECT_EQ(opponents[2], c);
  EXPECT_EQ(next, script.size());
}

// 0 and 17 are the two ends of the model range.
INSTANTIATE_TEST_SUITE_P(Players, OpponentDraw, testing::Values(0, 5, 17));

// ---- The paint-bake handshake -------------------------------------------------

int32_t g_BakedSlot = -1;
void RecordBake(int32_t slot, const float[7][3]) { g_BakedSlot = slot; }

// A posted request reads as 100 plus the slot, so slot 2 shows as 102, and 0 means that nothing is
// asked for.
TEST(PaintBakeWait, ReturnsOnceTheFrontEndHasBaked) {
  g_PaintBakeRequest.store(0);
  g_BakedSlot = -1;
  std::future<void> loader = std::async(std::launch::async, [] {
    PostPaintBake(2);
    WaitForPostedPaintBake(2);
  });
  while (g_PaintBakeRequest.load() != 102) std::this_thread::yield();
  // Nobody has polled yet, so the loader must still be waiting; a timeout is the passing result.
  EXPECT_EQ(loader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  PollPaintBake(RecordBake);
  EXPECT_EQ(loader.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(g_BakedSlot, 2);
  EXPECT_EQ(g_PaintBakeRequest.load(), 0);
}

// The race load's four cars: each request waits for its own bake, and the
// loader goes on only once the word is cleared.
std::atomic<int32_t> g_WaitsReturned{0};
std::vector<int32_t> g_BakeOrder;
// The bake for slot n must find exactly n finished waits: slot 2 runs after those of 0 and 1. The
// sleep gives a loader that returns too soon the time to raise the count and be caught.
void CheckedBake(int32_t slot, const float[7][3]) {
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(g_WaitsReturned.load(), slot) << "the loader went on before its bake ended";
  g_BakeOrder.push_back(slot);
}

TEST(PaintBakeWait, FourCarsPostInTurnAndEachWaitsForItsBake) {
  g_PaintBakeRequest.store(0);
  g_WaitsReturned.store(0);
  g_BakeOrder.clear();
  std::future<void> loader = std::async(std::launch::async, [] {
    for (int32_t slot = 0; slot < k_CarSlotCount; ++slot) {
      PostPaintBake(slot);
      WaitForPostedPaintBake(slot);
      g_WaitsReturned.fetch_add(1);
    }
  });
  // The second condition ends the loop when the loader finishes without all four bakes, which
  // would otherwise spin forever. Waiting zero seconds only asks for the status.
  while (g_BakeOrder.size() < size_t(k_CarSlotCount) &&
         loader.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    PollPaintBake(CheckedBake);
    std::this_thread::yield();
  }
  EXPECT_EQ(loader.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(g_BakeOrder, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(g_PaintBakeRequest.load(), 0);
}

TEST(PaintBakeWait, EndsWhenTheGameEndsAndNobodyBakes) {
  g_PaintBakeRequest.store(0);
  std::future<void> loader = std::async(std::launch::async, [] {
    PostPaintBake(1);
    WaitForPostedPaintBake(1);
  });
  while (g_PaintBakeRequest.load() != 101) std::this_thread::yield();
  // Nobody polls in this test, so only this flag can end the wait. It is lowered again afterwards
  // because later waits read the same global.
  g_MainLoopDone.store(true);
  EXPECT_EQ(loader.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  g_MainLoopDone.store(false);
  g_PaintBakeRequest.store(0);
}

// ---- The loaders on the generated data -------------------------------------------

// The bakes the answerer below took: the slot and the catalogue model of the
// design the bake read, a while after the request, when the loader has gone
// on with the next car.
struct TakenBake {
  int32_t slot, carModel;
};
std::vector<TakenBake> g_TakenBakes;

// Stands in for the front end's frames while a loader waits for its bakes;
// the compositor needs a context this thread does not have.
class BakeAnswerer {
 public:
  // The sleep before carModel is read leaves time for a loader that overwrites the design too
  // early to show up as a wrong model.
  BakeAnswerer()
      : thread_([this] {
          while (!stop_.load()) {
            PollPaintBake([](int32_t slot, const float(*)[3]) {
              std::this_thread::sleep_for(std::chrono::milliseconds(30));
              g_TakenBakes.push_back({slot, g_CarLoadWork.carModel});
            });
            std::this_thread::yield();
          }
        }) {}
  // The flag must be raised before the join, or the thread would never leave its loop.
  ~BakeAnswerer() {
    stop_.store(true);
    thread_.join();
  }

 private:
  // Declared before thread_ because members are built in this order and the thread reads the flag
  // as soon as it starts.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The context is made once for the suite, while each test gets its own answerer. As a member it is
// already running when SetUp loads the garage.
class WorldLoadersGl : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PlatformCreateTestGlContext(64, 64)) << PlatformLastFailure();
    InitCarCatalogueTables();
    LoadCarsFile();
  }
  // The garage load drops any race world while the context still exists.
  static void TearDownTestSuite() {
    LoadGarage();
    PlatformDestroyTestGlContext();
  }
  // ExpectRaceWorld counts on catalogue car 5 being the player's.
  void SetUp() override {
    SelectCatalogueCar(5);
    g_CarConfig.tuningLevel = 2;
    LoadGarage();
  }

  BakeAnswerer bakes_;
};

// A failed ASSERT in this helper returns from the helper only; the calling test goes on.
void ExpectRaceWorld() {
  for (MeshModel* model : g_GarageModels) EXPECT_EQ(model, nullptr);
  for (MeshModel* model : g_WorldModels) ASSERT_NE(model, nullptr);
  EXPECT_GT(g_WorldModels[1]->numTriangles, 0);
  ASSERT_NE(g_ObjectLayoutModel, nullptr);
  EXPECT_GT(g_ObjectLayoutModel->numTriangles, 0);
  EXPECT_EQ(g_WorldPhysicsModel, nullptr);  // the terrain has taken it
  EXPECT_GT(g_LastWaypoint, 1);
  EXPECT_GT(g_TracksideObjectCount, 0);
  EXPECT_NE(g_QuadTreeRoot, nullptr);
  EXPECT_NE(g_Simulator, nullptr);
  for (const Car& car : g_Cars) EXPECT_NE(car.body, nullptr);
  EXPECT_NE(g_TracksideObjects[0].bodies[0], nullptr);
  // Four different ids in the set mean that no opponent shares a model with the player or another
  // opponent.
  std::set<int32_t> models;
  for (const Car& car : g_Cars) models.insert(car.carId);
  EXPECT_EQ(models.size(), 4u);
  EXPECT_EQ(g_Cars[0].carId, 5);
  EXPECT_FALSE(CarLooksDifferent(g_CarConfig, g_LoadedCarConfig[0]));
  for (int slot = 1; slot < 4; ++slot) {
    EXPECT_EQ(g_LoadedCarConfig[slot].carModel, g_Cars[slot].carId);
    ASSERT_NE(g_CarModels[int(CarPartRow::Body)][slot], nullptr);
    EXPECT_GT(g_CarModels[int(CarPartRow::Body)][slot]->numTriangles, 0);
  }
  // The sum is capped at 1, so a rating of 0.95 would give 1.0 and not 1.05.
  EXPECT_FLOAT_EQ(g_StatAcceleration, std::min(k_CatalogueRatings[5].acceleration + 0.1f, 1.0f));
  EXPECT_EQ(g_RaceLaps, 4);
  EXPECT_FLOAT_EQ(g_RaceTimer.load(), 7.0f);
  EXPECT_EQ(g_AwardQueueLast, -1);
  for (float points : g_RaceAwardPoints) EXPECT_EQ(points, 0.0f);
}

void ExpectGarage() {
  for (MeshModel* model : g_WorldModels) EXPECT_EQ(model, nullptr);
  EXPECT_EQ(g_ObjectLayoutModel, nullptr);
  EXPECT_EQ(g_WorldPhysicsModel, nullptr);
  EXPECT_EQ(g_Simulator, nullptr);
  EXPECT_EQ(g_QuadTreeRoot, nullptr);
  EXPECT_EQ(g_TracksideObjectCount, 0);
  for (const Car& car : g_Cars) EXPECT_EQ(car.body, nullptr);
  for (MeshModel* model : g_GarageModels) {
    ASSERT_NE(model, nullptr);
    EXPECT_GT(model->numTriangles, 0);
  }
  EXPECT_FLOAT_EQ(g_RaceTimer.load(), 0.0f);
}

TEST_F(WorldLoadersGl, RaceWorldReplacesTheGarageAndLeavingBringsItBack) {
  // Zeroed so that a value left by an earlier load cannot satisfy the check.
  g_StatAcceleration = 0.0f;
  LoadRaceWorld(1);
  ExpectRaceWorld();
  LoadGarage();
  ExpectGarage();
}

// The opponents' models load while the car before them is baked; each bake
// still reads its own car's design, and the cars are baked in slot order.
TEST_F(WorldLoadersGl, EachBakeReadsTheDesignOfItsOwnCar) {
  // Cleared after SetUp, so bakes from its garage load are not counted.
  g_TakenBakes.clear();
  LoadRaceWorld(2);
  std::vector<TakenBake> opponents;
  for (const TakenBake& bake : g_TakenBakes)
    if (bake.slot > 0) opponents.push_back(bake);
  ASSERT_EQ(opponents.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(opponents[i].slot, i + 1);
    EXPECT_EQ(opponents[i].carModel, g_Cars[i + 1].carId) << "slot " << i + 1;
  }
}

TEST_F(WorldLoadersGl, LeavingClearsEveryPointerIntoTheSimulator) {
  LoadRaceWorld(3);
  ASSERT_GT(g_TracksideObjectCount, 0);
  ASSERT_NE(g_Simulator, nullptr);
  // Set by hand so that the check for 0 below proves a reset.
  g_TracksideObjects[0].active = 1;  // woken by the player
  LoadGarage();
  ExpectGarage();
  // The count is already 0 here, but the entry itself must also drop its pointer, since the
  // simulator is gone.
  EXPECT_EQ(g_TracksideObjects[0].bodies[0], nullptr);
  EXPECT_EQ(g_TracksideObjects[0].active, 0);
}

// The planted points must be back at 0 after each reload, as ExpectRaceWorld checks. The second
// round catches state that only the first restart leaves behind.
TEST_F(WorldLoadersGl, RestartsLeaveTheSameStateEachTime) {
  LoadRaceWorld(3);
  for (int restart = 0; restart < 2; ++restart) {
    // Awards earned before the race is left without its results screens.
    g_RaceAwardPoints[AwardIndex(AwardCode::Leader)] = 500.0f;
    g_RaceAwardPoints[AwardIndex(AwardCode::CrashIncident)] = 250.0f;
    LoadGarage();
    LoadRaceWorld(3);
    ExpectRaceWorld();
  }
  LoadGarage();
  ExpectGarage();
}

// The loaders find their data relative to the working directory, so an empty folder hides it all.
// The directory belongs to the whole process and must be restored for later tests.
TEST_F(WorldLoadersGl, WithoutAnyDataBothLoadersRunAndNoRaceIsBuilt) {
  TempFolder empty;
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(empty.Path().c_str()), 0);
  LoadRaceWorld(1);
  EXPECT_EQ(g_LastWaypoint, -1);
  EXPECT_EQ(g_Simulator, nullptr);
  EXPECT_EQ(g_WorldPhysicsModel, nullptr);
  for (const Car& car : g_Cars) EXPECT_EQ(car.body, nullptr);
  LoadGarage();
  EXPECT_EQ(g_Simulator, nullptr);
  EXPECT_EQ(g_QuadTreeRoot, nullptr);
  ASSERT_EQ(chdir(here), 0);
}

}  // namespace
