// What the push buttons do: one row per (screen, hotkey) pair, holding the
// next screen and its list cursor, the load request, the revert of the live
// car, the price of a purchase and the sound, with a few named steps for what
// those columns cannot say. A pair without a row does nothing but take the
// latch and flash. Main thread.
#pragma once

#include <cstdint>

#include "core/Worker.h"
#include "frontend/CarCatalogue.h"
#include "frontend/MenuButton.h"
#include "core/ScreenId.h"

enum class ButtonSound : uint8_t { None, Confirm, Menu1 };
enum class PriceKind : uint8_t { None, Row, Fixed };
// The car that must be live before the button may act.
enum class NeededCar : uint8_t { Any, SeriesCar, QuickCar };

enum class ButtonStep : uint8_t {
  None,
  SeriesStart,      // a locked series race only refuses
  QuickDraw,        // a new quick-race track and car
  NewCareer,        // StartNewCareer before leaving
  ResultsContinue,  // on to the screen of the race's mode
  ResumeRace,       // back into the paused race
  GraphicsAccept,   // a resolution or shadow change waits for the next start
  BindKey,          // the controls screen waits for a key
  StopBinding,      // leaving the controls screen ends the wait
  Quit,             // the main loop ends
};

constexpr int32_t k_KeepCursor = -1;

struct ButtonAction {
  ScreenId screen;
  ButtonHotkey hotkey;
  ScreenId next;   // where it goes (after a purchase only when it succeeds); the screen itself stays
  int32_t cursor;  // the next screen's list cursor, or k_KeepCursor
  LoadState load;  // the load request; Idle requests none
  bool revert;     // the owned car becomes live again
  PriceKind price;
  PriceRow priceRow;   // PriceKind::Row: the price is this row at the list cursor
  int32_t fixedPrice;  // PriceKind::Fixed
  // A shop's live field that its list previews; a purchase first puts the
  // list's item there, so what is paid for is what the cursor shows even
  // while the list turns. Null when the shop has none.
  int32_t CarConfig::*previewed;
  NeededCar car;
  ButtonSound sound;
  ButtonStep step;
};

// The row of a pair; null when the pair has none.
const ButtonAction* ButtonActionFor(ScreenId screen, ButtonHotkey hotkey);

// True when the live car is what the action needs (the mode's car for a race
// start) and a purchase's cursor lies inside its price row. Until then the
// button does nothing and leaves the latch free, so a held key acts as soon
// as the car has caught up.
bool ButtonActionReady(const ButtonAction& action);

// Puts the list cursor's item into the shop's previewed field of the live
// car: the catalogue car in the market, the part, vinyl or tuning level
// elsewhere. Only while the loader is idle and no rebuild holds the input.
void PutListItemOnCar(const ButtonAction& action);

// Performs the row's action; the caller has taken the latch.
void PerformButtonAction(const ButtonAction& action);
