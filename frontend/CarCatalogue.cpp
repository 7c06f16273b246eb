/*
 * Keeps the live, owned and catalogue copies of a car configuration in step and fills the rating
 * and price tables. Selecting, committing and reverting all go through one copy helper that leaves
 * the target's spare field and model alone, so each caller sets the model itself. The tables must
 * be filled before a catalogue car is selected. A visible difference between the live car and the
 * loaded one ends in a rebuild request to the worker.
 */
#include "frontend/CarCatalogue.h"

#include <algorithm>
#include <cstring>

#include "core/CarModels.h"
#include "core/CareerFile.h"
#include "core/Worker.h"
#include "frontend/FrontEnd.h"
#include "frontend/ScreenFlow.h"

const char* const k_CarDisplayNames[k_CarModelCount] = {
    "PEGAS  1.3L",   "SALUT  1.5L",   "SATURN 2.4L",   "BURAN  1.6L",   "VEGA   1.5L",
    "SPORT  1.7L",   "PEGAS  1.6L",   "SALUT  1.7L",   "SATURN 2.5L",   "BURAN  1.8L",
    "VEGA   1.7L",   "SPORT  1.8L",   "PEGAS  1.6L T", "SALUT  1.7L T", "SATURN 2.5L T",
    "BURAN  1.8L T", "VEGA   1.7L T", "SPORT  1.8L T"};

int32_t g_PriceTable[k_PriceRowCount][k_PriceColumnCount];

namespace {

// The count marks how many prices are real, since a 0 may be a genuine price, as in the first
// spoiler entry.
struct PriceList {
  PriceRow row;
  int count;
  int32_t prices[10];
};

constexpr PriceList k_PartPrices[] = {
    {PriceRow::BodyKit, 4, {2500, 3500, 5000, 6500}},
    {PriceRow::Spoiler, 6, {0, 1000, 2000, 3000, 4000, 5000}},
    {PriceRow::RigidFrame, 6, {0, 100, 150, 200, 300, 400}},
    {PriceRow::Hood, 6, {0, 2500, 3500, 4500, 5500, 6500}},
    {PriceRow::Optics, 8, {1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000}},
    {PriceRow::Tuning, 6, {0, 5000, 8000, 12000, 15000, 20000}},
    {PriceRow::Rims, 10, {1500, 1500, 2000, 2000, 2500, 2500, 3000, 3000, 3500, 3500}},
};

// Every field but `spare` and the record's own model, which stay the target's.
void CopyCarKeepingSpareAndModel(CarConfig& target, const CarConfig& source) {
  // Copying the whole struct and putting two fields back means that a field added to CarConfig is
  // carried along without a change here.
  const int32_t spare = target.spare, model = target.carModel;
  target = source;
  target.spare = spare;
  target.carModel = model;
}

// Each tuning level adds 0.05, capped at 1: a rating of 0.8 at level 3 gives 0.95, while 0.9 at
// level 5 stops at 1.
float Effective(float rating) {
  return std::min(rating + 0.05f * float(g_CarConfig.tuningLevel), 1.0f);
}

}  // namespace

void InitCarCatalogueTables() {
  InitCarWheelGeometry();
  for (int model = 0; model < k_CarModelCount; ++model) {
    g_CarCatalogue[model].acceleration = k_CatalogueRatings[model].acceleration;
    g_CarCatalogue[model].topSpeed = k_CatalogueRatings[model].topSpeed;
    g_CarCatalogue[model].handling = k_CatalogueRatings[model].handling;
  }
  std::memset(g_PriceTable, 0, sizeof g_PriceTable);
  for (const PriceList& list : k_PartPrices)
    std::copy(list.prices, list.prices + list.count, g_PriceTable[int(list.row)]);
  // Prices rise by 2500 up to car 9 and by 5000 from car 10: car 0 costs 7500, car 9 costs 30000,
  // car 10 costs 35000 and car 17 costs 70000.
  for (int car = 0; car < k_CarModelCount; ++car)
    g_PriceTable[int(PriceRow::Car)][car] = car < 10 ? 7500 + 2500 * car : 35000 + 5000 * (car - 10);
}

void SelectCatalogueCar(int32_t model) {
  if (model < 0 || model >= k_CarModelCount) return;
  CopyCarKeepingSpareAndModel(g_CarConfig, g_CarCatalogue[model]);
  g_CarConfig.tuningLevel = 0;
  g_CarConfig.carModel = model;
}

void CommitCarConfig() {
  // The model is stored apart from the record, because the copy below leaves the record's own
  // model field as it was.
  g_Career.ownedCarModel = g_CarConfig.carModel;
  CopyCarKeepingSpareAndModel(g_Career.ownedCar, g_CarConfig);
}

void RevertCarConfig() {
  CopyCarKeepingSpareAndModel(g_CarConfig, g_Career.ownedCar);
  g_CarConfig.carModel = g_Career.ownedCarModel;
}

bool LiveCarDiffersFromOwned(const CarConfig& live, const CareerRecord& career) {
  // Starting from the live car makes the spare field equal on both sides, so it cannot count as a
  // difference.
  CarConfig owned = live;
  CopyCarKeepingSpareAndModel(owned, career.ownedCar);
  owned.carModel = career.ownedCarModel;
  return std::memcmp(&owned, &live, sizeof owned) != 0;
}

void RevertCarConfigIfChanged() {
  if (LiveCarDiffersFromOwned(g_CarConfig, g_Career)) RevertCarConfig();
}

void UpdateEffectiveRatings() {
  g_StatAcceleration = Effective(g_CarConfig.acceleration);
  g_StatTopSpeed = Effective(g_CarConfig.topSpeed);
  g_StatHandling = Effective(g_CarConfig.handling);
}

bool CarLooksDifferent(const CarConfig& live, const CarConfig& loaded) {
  // Bit patterns, not float equality: a NaN from a file never equals itself
  // and would rebuild the car every frame.
  return std::memcmp(live.paint, loaded.paint, sizeof live.paint) != 0 ||
         live.carModel != loaded.carModel || live.bodyKit != loaded.bodyKit ||
         live.spoiler != loaded.spoiler || live.frame != loaded.frame || live.hood != loaded.hood ||
         live.optics != loaded.optics || live.rims != loaded.rims ||
         live.topVinyl != loaded.topVinyl || live.sideVinyl != loaded.sideVinyl;
}

// Slot 0's loaded design is the worker's to write while a job runs; only the
// idle state, read with acquire, makes its last write visible here.
void RequestCarReloadIfChanged() {
  if (!LoaderIdle()) return;
  if (!CarLooksDifferent(g_CarConfig, g_LoadedCarConfig[0])) return;
  // The overlay's fade and freeze are set before the release store, so the request is published
  // last.
  g_CarRebuildFade = 1.0f;
  g_CarRebuildFreeze = 1;
  g_LoadState.store(LoadState::Pending, std::memory_order_release);
}
