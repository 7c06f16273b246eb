// The part models of the four car slots (0 the player, 1..3 the opponents):
// which file each part comes from, which models a slot must replace to turn
// the design it holds into the one wanted, and the loaded sets themselves.
//
// Threads: the functions are pure (any thread). The globals are written by
// the car loader on the worker thread inside a loading job; the main thread
// draws a slot only while no job replaces it (the garage while the loader is
// idle, the opponents once their race has loaded) and reads the loaded
// designs only once a job's result is in g_LoadState (acquire).
#pragma once

#include <cstdint>
#include <string>

#include "core/CarConfig.h"

class MeshModel;

constexpr int k_CarSlotCount = 4;

// The part rows of a car slot's models.
enum class CarPartRow {
  Body,
  Glass,
  BodyKit,
  Spoiler,
  Frame,
  Unused,  // no part lives here
  Hood,
  Optics,
  OpticsGlass,
  Rim,
  Driver
};
constexpr int k_CarPartRowCount = 11;

// The file of a row's option for car model 0..17: body, glass and driver take
// the model's own file whatever the option; the rims come from the shared
// wheel folder. Empty when the model or the option is outside its range, or
// for the unused row: that part then stays an empty model.
std::string CarPartFile(CarPartRow row, int32_t model, int32_t option);
// The folder a row's material textures are read from.
std::string CarPartFolder(CarPartRow row, int32_t model);

// The rows, one bit each (bit r for row r), whose models differ between the
// loaded and the wanted design: every row when the car model differs (a slot
// never loaded has model -1), else the rows of the parts whose option
// differs. Paint and vinyls replace no model.
uint32_t CarRowsToReload(const CarConfig& loaded, const CarConfig& wanted);
constexpr uint32_t CarRowBit(CarPartRow row) { return 1u << static_cast<int>(row); }

// Per part row and car slot; a null or empty model draws nothing.
extern MeshModel* g_CarModels[k_CarPartRowCount][k_CarSlotCount];
// Per car slot, the design whose models and paint are loaded: model -1 from
// program start until the slot's first load, so that load loads everything.
extern CarConfig g_LoadedCarConfig[k_CarSlotCount];
// The design being loaded. The main thread's paint bake reads its colours
// while the loader waits for it.
extern CarConfig g_CarLoadWork;
