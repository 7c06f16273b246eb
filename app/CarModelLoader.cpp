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
static_assert(std::size(k_LoadOrder) == k_CarPartRowCount - 1);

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

}  // namespace

void LoadCarModels(int slot) {
  if (slot < 0 || slot >= k_CarSlotCount) return;
  g_CarLoadWork = WantedDesign(slot);
  const CarConfig& wanted = g_CarLoadWork;
  CarConfig& loaded = g_LoadedCarConfig[slot];
  const uint32_t rows = CarRowsToReload(loaded, wanted);
  for (CarPartRow row : k_LoadOrder)
    if (rows & CarRowBit(row)) ReplacePartModel(row, slot, wanted);
  LoadCarPaintSources(slot, wanted.carModel % k_BodyFamilyCount, wanted.hood, wanted.bodyKit,
                      wanted.topVinyl, wanted.sideVinyl);
  // Ratings and tuning are recorded too; they change no model and no paint.
  loaded = wanted;
}
