// The car catalogue's rules over the copies of a car configuration: the live
// car the player sees and edits (`g_CarConfig`) and the 18 catalogue cars,
// both kept in core/CarConfig.h with the ratings, and the owned car in the
// career; and the tables built once at start-up (prices, display names; the
// wheel geometry lives in core/CarWheelGeometry.h).
//
// Threads: the worker builds the tables and makes the owned car live once at
// start-up while the main thread only draws the title; afterwards everything
// here runs on the main thread, which changes `g_CarConfig` only while the
// loader is idle. The worker reads `g_CarConfig` when it builds car slot 0,
// and the race load recomputes the effective ratings from it (the loading and
// pause screens, which show meanwhile, write no ratings), so every race
// pulls with the grid's own car whichever screen last wrote them.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/CarConfig.h"
#include "core/CareerRecord.h"
#include "core/CarWheelGeometry.h"

// The names printed for the catalogue cars (the blanks inside are part of them).
extern const char* const k_CarDisplayNames[k_CarModelCount];

// Rows of the price table; the column is the shop list's cursor.
enum class PriceRow { BodyKit, Spoiler, RigidFrame, Hood, Optics, Tuning, Rims = 9, Car = 10 };
constexpr int k_PriceRowCount = 11;
constexpr int k_PriceColumnCount = 21;
extern int32_t g_PriceTable[k_PriceRowCount][k_PriceColumnCount];  // dollars

// Fills the wheel geometry (core/CarWheelGeometry.h), the catalogue ratings
// and the price table.
void InitCarCatalogueTables();
// Makes catalogue car `model` live at tuning level 0, keeping `spare`.
// A model outside 0..17 changes nothing.
void SelectCatalogueCar(int32_t model);
// The live car becomes the owned one (every field but `spare` and the record's
// own model; the model goes to the career's owned model). Does not save.
void CommitCarConfig();
// The owned car becomes live again.
void RevertCarConfig();
// True when the live car is not the owned one: the model differs, or any field
// CommitCarConfig would copy, bit for bit (a NaN from a file equals itself,
// and `spare` does not count). A catalogue car of the owned model differs.
bool LiveCarDiffersFromOwned(const CarConfig& live, const CareerRecord& career);
// Makes the owned car live again when the live one differs from it.
void RevertCarConfigIfChanged();
// Recomputes the effective ratings (core/CarConfig.h) from the live car.
void UpdateEffectiveRatings();

// True when the live car looks different from the car loaded for slot 0: any
// paint bit, the model, a part or a vinyl. Ratings and tuning do not show.
bool CarLooksDifferent(const CarConfig& live, const CarConfig& loaded);
// At the end of every front-end frame but the title's: while the loader is
// idle and the live car looks different from slot 0's, asks the worker to
// rebuild it and freezes the front end behind the rebuild overlay.
void RequestCarReloadIfChanged();
