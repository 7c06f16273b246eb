/*
 * Brings a car slot's part models and paint in line with the design it should show. For each slot
 * the wanted design is read once and compared with the loaded record, the differing models are
 * replaced and a paint bake is begun. That bake is ended, and the record updated, only once the
 * next slot's models are in or the list is done. At most one bake is open at a time, because all
 * slots share g_CarLoadWork.
 */
#include "app/CarModelLoader.h"

#include <iterator>

#include "core/CarModels.h"
#include "core/ModelLoad.h"
#include "render/PaintSources.h"
#include "simulation/Car.h"
#include "simulation/CarDesign.h"

namespace {

// The model first, then the parts in their order.
constexpr CarPartRow k_LoadOrder[] = {CarPartRow::Body,    CarPartRow::Glass,   CarPartRow::Driver,
                                      CarPartRow::BodyKit, CarPartRow::Spoiler, CarPartRow::Frame,
                                      CarPartRow::Hood,    CarPartRow::Optics,  CarPartRow::OpticsGlass,
                                      CarPartRow::Rim};
// One row has no place in the order, hence the minus one. Raising the row count fails the build
// here until the new row is placed too.
static_assert(std::size(k_LoadOrder) == k_CarPartRowCount - 1);

// Rows without an option of their own yield the car model itself. Optics and OpticsGlass share one
// option, so the lamp and its glass follow the same choice.
int32_t OptionOf(CarPartRow row, const CarConfig& design) {
  switch (row) {
    case CarPartRow::BodyKit: return design.bodyKit;
    case CarPartRow::Spoiler: return design.spoiler;
    case CarPartRow::Frame: return design.frame;
    case CarPartRow::Hood: return design.hood;
    case CarPartRow::Optics:
    case CarPartRow::OpticsGlass: return design.optics;
    case CarPartRow::Rim: return design.rims;
    default: return design.carModel;
  }
}

CarConfig WantedDesign(int slot) {
  if (slot == 0) return g_CarConfig;
  CarConfig wanted{};
  CopyDesignIntoConfig(g_Cars[slot].design, wanted);
  wanted.carModel = g_Cars[slot].carId;
  return wanted;
}

void ReplacePartModel(CarPartRow row, int slot, const CarConfig& wanted) {
  const std::string file = CarPartFile(row, wanted.carModel, OptionOf(row, wanted));
  ReplaceMs3dModel(g_CarModels[int(row)][slot], file.empty() ? nullptr : file.c_str(),
                   CarPartFolder(row, wanted.carModel).c_str(), true);
}

void ReplacePartModels(int slot, const CarConfig& wanted) {
  // The comparison is with the design EndPaint recorded last, so a slot already up to date
  // replaces no model here, though its paint is still baked.
  const uint32_t rows = CarRowsToReload(g_LoadedCarConfig[slot], wanted);
  for (CarPartRow row : k_LoadOrder)
    if (rows & CarRowBit(row)) ReplacePartModel(row, slot, wanted);
}

// The bake reads the paint from g_CarLoadWork, so it holds the slot's design
// until the bake has ended.
void BeginPaint(int slot, const CarConfig& wanted) {
  g_CarLoadWork = wanted;
  BeginCarPaintBake(slot, wanted.carModel % k_BodyFamilyCount, wanted.hood, wanted.bodyKit, wanted.topVinyl,
                    wanted.sideVinyl);
}

void EndPaint(int slot) {
  EndCarPaintBake(slot);
  // Ratings and tuning are recorded too; they change no model and no paint.
  g_LoadedCarConfig[slot] = g_CarLoadWork;
}

}  // namespace

void LoadCarModels(int slot) { LoadCarModelsInTurn(&slot, 1); }

void LoadCarModelsInTurn(const int* slots, int count) {
  int baking = -1;
  for (int i = 0; i < count; ++i) {
    const int slot = slots[i];
    if (slot < 0 || slot >= k_CarSlotCount) continue;
    const CarConfig wanted = WantedDesign(slot);
    ReplacePartModels(slot, wanted);
    // The open bake must end before BeginPaint overwrites g_CarLoadWork, which EndPaint also
    // records as the loaded design. Slots 0 and 2 run as: models 0, begin 0, models 2, end 0,
    // begin 2, end 2.
    if (baking >= 0) EndPaint(baking);
    BeginPaint(slot, wanted);
    baking = slot;
  }
  if (baking >= 0) EndPaint(baking);
}
