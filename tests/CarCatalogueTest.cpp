// The catalogue tables, the design file, the moves between the live, owned and
// catalogue cars and the rebuild request.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/WorkerThread.h"
#include "core/CarModels.h"
#include "core/CareerFile.h"
#include "core/DataTables.h"
#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/FrontEnd.h"
#include "platform/Platform.h"
#include "render/PaintSources.h"
#include "tests/support/UserFolderFixture.h"
#include "tools/datawrite/Bytes.h"

namespace {

// A car's design is followed from cars.ini into g_CarCatalogue, from there into the live
// g_CarConfig, and between that and the owned car in g_Career. Most checks are rows of one table:
// Reset rebuilds the global state, then the row's function makes its moves and returns a single
// number to compare. Further tests cover a missing file, a whole rebuild job run with the game's
// loaders, and the comparison that decides whether the owned car comes back.
constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();

// cars.ini: 18 records of 32 values. Record 3 holds one distinct value per
// field; record 4 holds values outside the shop's lists.
std::vector<uint8_t> CarsFile() {
  ByteWriter out;
  for (int n = 0; n < k_CarModelCount; ++n) {
    if (n == 3) {
      // Nine integers, 21 paint values and two more integers make up the 32 values of a record.
      for (int32_t v : {11, 1, 2, 1, 3, 4, 2, 5, 6}) out.I32(v);
      // The paint values fill seven parts of three colours in order: i = 0 is read back as
      // paint[0][0] and i = 20, which writes 21 / 25, as paint[6][2].
      for (int i = 0; i < 21; ++i) out.F32(float(i + 1) / 25.0f);
      out.I32(31);
      out.I32(-32);
    } else if (n == 4) {
      // From the second value on, each number lies outside its part's list, such as 4 for the hood
      // or -1 for the optics, and must arrive as 0.
      for (int32_t v : {0, 4, 6, 3, -1, 10, 4, 36, 1000}) out.I32(v);
      out.F32(k_NaN);
      out.F32(1.5f);
      // These valid neighbours of the NaN and the 1.5 must survive, which shows that paint is
      // checked value by value and not rejected as a whole.
      for (int i = 0; i < 19; ++i) out.F32(0.5f);
      out.I32(0);
      out.I32(0);
    } else {
      // A 32-bit integer zero has the same bytes as the float 0.0, so one call serves both kinds
      // of field.
      for (int i = 0; i < 32; ++i) out.I32(0);
    }
  }
  return out.Take();
}

class CarCatalogue : public UserFolderTest {
 protected:
  void SetUp() override {
    UserFolderTest::SetUp();
    // The file has to exist before Reset, which loads it.
    ASSERT_TRUE(WriteFileBytes(DefaultFile("cars.ini"), CarsFile()));
    Reset();
  }

  // A fresh catalogue, career, live car and idle loader.
  static void Reset() {
    for (CarConfig& car : g_CarCatalogue) car = CarConfig{};
    // The tables come first because they supply the ratings; the file holds only the design and
    // must leave those ratings as they are.
    InitCarCatalogueTables();
    LoadCarsFile();
    g_Career = CareerRecord{};
    g_CarConfig = CarConfig{};
    // The loader has to be idle, as a rebuild is not asked for while it is busy.
    g_LoadState.store(LoadState::Idle);
    g_CarRebuildFade = 0.0f;
    g_CarRebuildFreeze = 0;
  }
};

struct CatalogueCase {
  const char* name;
  // Whole numbers, prices and colours all come back as double, so one table and one comparison
  // serve them all.
  std::function<double()> value;
  double expected;
};

// The live car after a change, loaded as it was before: whether the front end
// asked for a rebuild.
double RebuildAfter(const std::function<void(CarConfig&)>& change, LoadState state = LoadState::Idle) {
  SelectCatalogueCar(3);
  // The loaded record starts as an exact copy of the live car, so the change made next is the only
  // difference the request can find.
  g_LoadedCarConfig[0] = g_CarConfig;
  change(g_CarConfig);
  g_LoadState.store(state);
  RequestCarReloadIfChanged();
  bool asked = g_LoadState.load() == LoadState::Pending && g_CarRebuildFade == 1.0f && g_CarRebuildFreeze;
  bool untouched = g_LoadState.load() == state && g_CarRebuildFade == 0.0f && !g_CarRebuildFreeze;
  // A request must set the state, the fade and the freeze together, or touch none of them.
  // Anything in between gives -1, which matches no expected value.
  return asked ? 1 : untouched ? 0 : -1;
}

double EffectiveAt(int model, int tuning, float CarConfig::*rating, float& stat) {
  SelectCatalogueCar(model);
  // This has to follow the selection, which sets the tuning back to 0.
  g_CarConfig.tuningLevel = tuning;
  // Model -1 is outside the catalogue, so the selection changed nothing and the rating is set by
  // hand. Starting at 0.98, one tuning level takes the sum past 1 and the limit has to act.
  if (model < 0) g_CarConfig.*rating = 0.98f;  // a rating only a career file can hold
  UpdateEffectiveRatings();
  return stat;
}

// The functions capture nothing and work on the globals alone. Rows that check several fields at
// once pack them into the decimal digits of one number.
const CatalogueCase k_CatalogueCases[] = {
    {"value 1 carried", [] { return g_CarCatalogue[3].iniValue1; }, 11},
    {"value 2 hood", [] { return g_CarCatalogue[3].hood; }, 1},
    {"value 3 spoiler", [] { return g_CarCatalogue[3].spoiler; }, 2},
    {"value 4 body kit", [] { return g_CarCatalogue[3].bodyKit; }, 1},
    {"value 5 optics", [] { return g_CarCatalogue[3].optics; }, 3},
    {"value 6 rims", [] { return g_CarCatalogue[3].rims; }, 4},
    {"value 7 frame", [] { return g_CarCatalogue[3].frame; }, 2},
    {"value 8 side vinyl", [] { return g_CarCatalogue[3].sideVinyl; }, 5},
    {"value 9 top vinyl", [] { return g_CarCatalogue[3].topVinyl; }, 6},
    {"value 10 body red", [] { return g_CarCatalogue[3].paint[0][0]; }, 1.0f / 25.0f},
    {"value 30 trunk roof blue", [] { return g_CarCatalogue[3].paint[6][2]; }, 21.0f / 25.0f},
    {"value 31 carried", [] { return g_CarCatalogue[3].iniValue31; }, 31},
    {"value 32 carried", [] { return g_CarCatalogue[3].iniValue32; }, -32},
    {"ratings kept", [] { return g_CarCatalogue[3].acceleration; }, 0.6f},
    {"model is the index", [] { return g_CarCatalogue[3].carModel; }, 3},
    {"hood past the list", [] { return g_CarCatalogue[4].hood; }, 0},
    {"spoiler past the list", [] { return g_CarCatalogue[4].spoiler; }, 0},
    {"body kit past the list", [] { return g_CarCatalogue[4].bodyKit; }, 0},
    {"negative optics", [] { return g_CarCatalogue[4].optics; }, 0},
    {"rims past the list", [] { return g_CarCatalogue[4].rims; }, 0},
    {"frame past the list", [] { return g_CarCatalogue[4].frame; }, 0},
    {"side vinyl past the list", [] { return g_CarCatalogue[4].sideVinyl; }, 0},
    {"top vinyl past the list", [] { return g_CarCatalogue[4].topVinyl; }, 0},
    {"NaN paint", [] { return g_CarCatalogue[4].paint[0][0]; }, 0},
    {"paint above one", [] { return g_CarCatalogue[4].paint[0][1]; }, 0},
    {"paint in range", [] { return g_CarCatalogue[4].paint[0][2]; }, 0.5},
    {"first car price", [] { return g_PriceTable[int(PriceRow::Car)][0]; }, 7500},
    {"tenth car price", [] { return g_PriceTable[int(PriceRow::Car)][9]; }, 30000},
    {"eleventh car price", [] { return g_PriceTable[int(PriceRow::Car)][10]; }, 35000},
    {"last car price", [] { return g_PriceTable[int(PriceRow::Car)][17]; }, 70000},
    {"no car past the catalogue", [] { return g_PriceTable[int(PriceRow::Car)][18]; }, 0},
    {"top tuning price", [] { return g_PriceTable[int(PriceRow::Tuning)][5]; }, 20000},
    {"last rims price", [] { return g_PriceTable[int(PriceRow::Rims)][9]; }, 3500},
    {"last optics price", [] { return g_PriceTable[int(PriceRow::Optics)][7]; }, 5000},
    {"unused row", [] { return g_PriceTable[7][0]; }, 0},
    {"wheel geometry by body", [] { return g_CarWheelGeometry[15][int(WheelGeometry::FrontAxle)]; }, 3.965f},
    {"rear wheel scale", [] { return g_CarWheelGeometry[5][int(WheelGeometry::RearScale)]; }, 1.06f},
    {"tuning adds to the rating", [] { return EffectiveAt(0, 2, &CarConfig::acceleration, g_StatAcceleration); }, 0.7f},
    {"catalogue top reaches exactly one", [] { return EffectiveAt(17, 5, &CarConfig::handling, g_StatHandling); }, 1.0},
    {"larger sums are limited to one", [] { return EffectiveAt(-1, 1, &CarConfig::topSpeed, g_StatTopSpeed); }, 1.0},
    {"select resets tuning", [] {
       g_CarConfig.tuningLevel = 4;
       SelectCatalogueCar(3);
       return g_CarConfig.tuningLevel;
     }, 0},
    {"select keeps spare", [] {
       g_CarConfig.spare = 42;
       SelectCatalogueCar(3);
       return g_CarConfig.spare;
     }, 42},
    {"select takes the model", [] {
       SelectCatalogueCar(3);
       SelectCatalogueCar(3);
       // Model 3 and frame 2 give 302, and selecting the same car twice must not change that.
       return g_CarConfig.carModel * 100 + g_CarConfig.frame;
     }, 302},
    {"select outside the catalogue changes nothing", [] {
       SelectCatalogueCar(3);
       // The catalogue ends at index 17, so 18 is the first one outside it.
       SelectCatalogueCar(18);
       return g_CarConfig.carModel;
     }, 3},
    {"commit names the owned model", [] {
       SelectCatalogueCar(3);
       CommitCarConfig();
       return g_Career.ownedCarModel;
     }, 3},
    {"commit keeps the owned record's own model", [] {
       // The model of the owned car is kept in ownedCarModel; the copy inside ownedCar is not
       // written by a commit, so the 9 stays.
       g_Career.ownedCar.carModel = 9;
       SelectCatalogueCar(3);
       CommitCarConfig();
       return g_Career.ownedCar.carModel;
     }, 9},
    {"commit keeps the owned spare", [] {
       g_Career.ownedCar.spare = 7;
       g_CarConfig.spare = 8;
       CommitCarConfig();
       return g_Career.ownedCar.spare;
     }, 7},
    {"commit takes the tuning and the parts", [] {
       SelectCatalogueCar(3);
       g_CarConfig.tuningLevel = 5;
       CommitCarConfig();
       // Tuning 5, rims 4 and the last digit of iniValue1, 11, give 541.
       return g_Career.ownedCar.tuningLevel * 100 + g_Career.ownedCar.rims * 10 + g_Career.ownedCar.iniValue1 % 10;
     }, 541},
    {"revert restores parts and model", [] {
       SelectCatalogueCar(3);
       CommitCarConfig();
       // Car 4's optics and spoiler were both read as 0, so without the revert the result would be
       // 400 instead of 332. The model must come back from ownedCarModel, since the commit leaves
       // ownedCar.carModel alone.
       SelectCatalogueCar(4);
       RevertCarConfig();
       return g_CarConfig.carModel * 100 + g_CarConfig.optics * 10 + g_CarConfig.spoiler;
     }, 332},
    {"revert keeps the live spare", [] {
       g_Career.ownedCar.spare = 7;
       g_CarConfig.spare = 8;
       RevertCarConfig();
       return g_CarConfig.spare;
     }, 8},
    {"paint change rebuilds", [] { return RebuildAfter([](CarConfig& c) { c.paint[5][1] += 1e-6f; }); }, 1},
    {"model change rebuilds", [] { return RebuildAfter([](CarConfig& c) { c.carModel = 4; }); }, 1},
    {"top vinyl change rebuilds", [] { return RebuildAfter([](CarConfig& c) { c.topVinyl = 7; }); }, 1},
    {"tuning change does not", [] { return RebuildAfter([](CarConfig& c) { c.tuningLevel = 3; }); }, 0},
    {"rating change does not", [] { return RebuildAfter([](CarConfig& c) { c.handling = 0.1f; }); }, 0},
    {"busy loader is not asked", [] {
       // The hood differs, yet the state must stay LoadRace: a request here would overwrite the
       // job in progress.
       return RebuildAfter([](CarConfig& c) { c.hood = 3; }, LoadState::LoadRace);
     }, 0},
    {"NaN paint live and loaded", [] {
       // NaN never equals itself in a float comparison, which would ask for a rebuild again and
       // again. Equal bits must count as unchanged.
       return RebuildAfter([](CarConfig& c) { c.paint[2][0] = g_LoadedCarConfig[0].paint[2][0] = k_NaN; });
     }, 0},
};

}  // namespace

TEST_F(CarCatalogue, Cases) {
  for (const CatalogueCase& c : k_CatalogueCases) {
    // Rows change the catalogue, the career and the live car, so each starts from a fresh state
    // and their order does not matter.
    Reset();
    EXPECT_NEAR(c.value(), c.expected, 1e-6) << c.name;
  }
}

TEST_F(CarCatalogue, MissingDesignFileStillNumbersTheModels) {
  std::remove(DefaultFile("cars.ini").c_str());
  // The wrong number 77 shows that the models are numbered by this load and not left over from the
  // one in SetUp.
  for (CarConfig& car : g_CarCatalogue) car.carModel = 77;
  LoadCarsFile();
  for (int n = 0; n < k_CarModelCount; ++n) EXPECT_EQ(g_CarCatalogue[n].carModel, n);
  EXPECT_FLOAT_EQ(g_CarCatalogue[5].acceleration, 0.65f);
}

// The renderer marks every slot unloaded; one rebuild job of the game's own
// loaders later the front end must see the player's car as built, ask for
// nothing more and let the rebuild freeze fade, or no menu would ever take
// input again. The job runs here with a GL context of its own; the game's end
// stands in for the main thread's paint bake, which the loader then stops
// waiting for.
TEST_F(CarCatalogue, OneRebuildJobEndsTheRebuildRequests) {
  ASSERT_TRUE(PlatformCreateTestGlContext(64, 64)) << "no GL context";
  SelectCatalogueCar(3);
  // No catalogue model is -1, so the request below is certain to find a difference.
  for (CarConfig& loaded : g_LoadedCarConfig) loaded.carModel = -1;
  RequestCarReloadIfChanged();
  ASSERT_EQ(g_LoadState.load(), LoadState::Pending);

  const WorkerJob job = SelectWorkerJob(ScreenId::Garage, g_LoadState.load(), 0.0f);
  ASSERT_EQ(job, WorkerJob::RebuildPlayerCar);
  g_MainLoopDone = true;
  RunJobLoaders(job, g_Career, k_GameLoaders);
  // Both globals are put back at once, so that later tests meet neither a finished game nor a
  // paint bake that nobody will carry out.
  g_MainLoopDone = false;
  g_PaintBakeRequest = 0;
  g_LoadState.store(LoadStateAfter(job));
  PlatformDestroyTestGlContext();

  // The request runs in each frame as well, so a loaded record that still differed would turn the
  // state to Pending and fail at once. The fade must reach exactly 0 within the 200 steps, which
  // also lifts the freeze.
  for (int frame = 0; frame < 200; ++frame) {
    RequestCarReloadIfChanged();
    ASSERT_EQ(g_LoadState.load(), LoadState::Idle) << "frame " << frame;
    DecayCarRebuildFade(1.0f);
  }
  EXPECT_EQ(g_CarRebuildFreeze, 0);
  EXPECT_EQ(g_CarRebuildFade, 0.0f);
}

TEST(CarNames, ShortNamesKeepTheirBlanks) {
  EXPECT_STREQ(k_CarDisplayNames[0], "PEGAS  1.3L");
  EXPECT_STREQ(k_CarDisplayNames[17], "SPORT  1.8L T");
}

// The menus bring the owned car back when any field a purchase would keep
// differs, bit for bit, or the model does; `spare` means nothing.
TEST(OwnedCarRevert, AnyCommittedFieldOrTheModelCounts) {
  struct Case {
    const char* name;
    void (*change)(CarConfig& live);
    bool reverts;
  };
  // nextafter moves the 0.5 to the very next float, a change that any tolerance in the comparison
  // would let through.
  const Case cases[] = {
      {"equal", [](CarConfig&) {}, false},
      {"a paint bit", [](CarConfig& c) { c.paint[6][2] = std::nextafter(c.paint[6][2], 1.0f); }, true},
      {"a part", [](CarConfig& c) { c.rims = 5; }, true},
      {"the tuning", [](CarConfig& c) { c.tuningLevel = 1; }, true},
      {"the model", [](CarConfig& c) { c.carModel = 9; }, true},
      {"only spare", [](CarConfig& c) { c.spare = 99; }, false},
  };
  CareerRecord career{};
  career.ownedCarModel = 2;
  career.ownedCar.paint[6][2] = 0.5f;
  career.ownedCar.rims = 3;
  career.ownedCar.handling = k_NaN;  // equals itself bit for bit
  for (const Case& c : cases) {
    CarConfig live = career.ownedCar;
    live.carModel = 2;
    // Unlike the owned car's spare, this makes even the "equal" row differ in spare, which must
    // not count.
    live.spare = 7;
    c.change(live);
    EXPECT_EQ(LiveCarDiffersFromOwned(live, career), c.reverts) << c.name;
  }
}
