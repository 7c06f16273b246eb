/*
 * Turns a menu button press into its effects through a constant table, whose rows are built at
 * compile time by small helpers that each change a few columns of a basic row. A lookup finds the
 * row of a screen and hotkey, a readiness check compares the live car and the price with what the
 * row needs, and the performer carries the row out. The performer runs the named step first; a
 * priced row then goes to the purchase code, while other rows apply their revert, load request,
 * next screen, cursor and sound in that order.
 */
#include "frontend/ButtonActions.h"

#include <iterator>

#include "core/CareerFile.h"
#include "core/Input.h"
#include "core/Settings.h"
#include "frontend/CareerRules.h"
#include "frontend/FrontEnd.h"
#include "frontend/MenuSounds.h"
#include "frontend/Purchase.h"
#include "frontend/OptionArrows.h"
#include "frontend/ScreenFlow.h"
#include "simulation/RaceSounds.h"

namespace {

using S = ScreenId;
using H = ButtonHotkey;

// The basic row that the other helpers start from: no load, no price, any car, the confirm sound.
// The values stand in the field order of ButtonAction, so a field added there must be added here
// at the same position. BodyKit only fills the price row column, which means nothing while the
// price kind is None.
constexpr ButtonAction Go(S screen, H hotkey, S next, int32_t cursor) {
  return {screen,  hotkey,          next, cursor,         LoadState::Idle,     false,
          PriceKind::None, PriceRow::BodyKit, 0, nullptr, NeededCar::Any, ButtonSound::Confirm,
          ButtonStep::None};
}

// A button that stays on its screen.
constexpr ButtonAction Stay(S screen, H hotkey, ButtonSound sound, ButtonStep step) {
  // The next screen is the button's own, and k_KeepCursor leaves the requested list cursor
  // untouched, so the player's place in the list is not reset.
  ButtonAction action = Go(screen, hotkey, screen, k_KeepCursor);
  action.sound = sound;
  action.step = step;
  return action;
}

// Takes the row by value and returns the changed copy, so the helpers can be nested inside the
// constant table.
constexpr ButtonAction Then(ButtonAction action, ButtonStep step) {
  action.step = step;
  return action;
}

constexpr ButtonAction Load(ButtonAction action, LoadState load) {
  action.load = load;
  return action;
}

// Leaves for the loading screen and requests the race load in one press. The needed car is only
// recorded here; ButtonActionReady enforces it.
constexpr ButtonAction StartRace(S screen, NeededCar car) {
  ButtonAction action = Load(Go(screen, H::Enter, S::Loading, 0), LoadState::LoadRace);
  action.car = car;
  return action;
}

// The cursor is the shop's own entry in the parent's list, so the player returns to the line he
// came from: the optics shop goes back to the design list at 2. The revert drops whatever was
// previewed but not bought.
constexpr ButtonAction ShopBack(S shop, S parent, int32_t cursor) {
  ButtonAction action = Go(shop, H::Escape, parent, cursor);
  action.revert = true;
  return action;
}

// The next screen and cursor are stored in the row, but PerformButtonAction does not apply them
// for a priced row; it hands the whole row to Purchase.
constexpr ButtonAction Buy(S shop, S parent, int32_t cursor, PriceRow row, int32_t CarConfig::*field) {
  ButtonAction action = Go(shop, H::Enter, parent, cursor);
  action.price = PriceKind::Row;
  action.priceRow = row;
  action.previewed = field;
  action.sound = ButtonSound::None;  // the purchase chooses its own
  return action;
}

// Reuses Buy for the parent, preview field and silent sound, then switches the price kind to
// Fixed, so the BodyKit row passed on is only a filler.
constexpr ButtonAction BuyAtFixedPrice(S shop, int32_t cursor, int32_t price, int32_t CarConfig::*field) {
  ButtonAction action = Buy(shop, S::Design, cursor, PriceRow::BodyKit, field);
  action.price = PriceKind::Fixed;
  action.fixedPrice = price;
  return action;
}

constexpr int32_t k_PaintPrice = 1000;
constexpr int32_t k_VinylPrice = 500;
constexpr int k_QuickDrawTracks = 25;     // Change draws from every championship track
constexpr int k_ResultsDrawTracks = 10;  // after a quick race, from the first ten

constexpr ButtonAction k_ButtonActions[] = {
    Go(S::MainMenu, H::Escape, S::Quit, k_KeepCursor),
    Go(S::RaceSeries, H::Escape, S::MainMenu, 2),
    Then(StartRace(S::RaceSeries, NeededCar::SeriesCar), ButtonStep::SeriesStart),
    Go(S::QuickRace, H::Escape, S::MainMenu, 1),
    Stay(S::QuickRace, H::Key1, ButtonSound::Menu1, ButtonStep::QuickDraw),
    StartRace(S::QuickRace, NeededCar::QuickCar),
    Go(S::Career, H::Escape, S::MainMenu, 0),
    Go(S::NewShow, H::Escape, S::Career, 1),
    Then(Go(S::NewShow, H::Enter, S::Garage, 0), ButtonStep::NewCareer),
    Go(S::Garage, H::Escape, S::MainMenu, 0),
    Go(S::Garage, H::Key1, S::Profile, 0),
    Go(S::Profile, H::Escape, S::Garage, 0),
    Go(S::Championship, H::Escape, S::Garage, 0),
    Go(S::Championship, H::Enter, S::SelectTrack, 0),
    Go(S::SelectTrack, H::Escape, S::Championship, 0),
    StartRace(S::SelectTrack, NeededCar::Any),
    Go(S::Results, H::Enter, S::ResultsAwards, 0),
    Then(Go(S::ResultsAwards, H::Enter, S::Garage, 0), ButtonStep::ResultsContinue),
    Then(Go(S::Pause, H::Escape, S::Race, k_KeepCursor), ButtonStep::ResumeRace),
    Load(Stay(S::Pause, H::Key1, ButtonSound::Menu1, ButtonStep::None), LoadState::LoadRace),
    Load(Stay(S::Pause, H::Key2, ButtonSound::Menu1, ButtonStep::None), LoadState::UnloadRace),
    Go(S::Design, H::Escape, S::Garage, 2),
    ShopBack(S::Tuning, S::Garage, 1),
    Buy(S::Tuning, S::Garage, 1, PriceRow::Tuning, &CarConfig::tuningLevel),
    ShopBack(S::CarMarket, S::Garage, 3),
    Buy(S::CarMarket, S::Garage, 3, PriceRow::Car, &CarConfig::carModel),
    ShopBack(S::BodyKit, S::Design, 0),
    Buy(S::BodyKit, S::Design, 0, PriceRow::BodyKit, &CarConfig::bodyKit),
    ShopBack(S::Rims, S::Design, 1),
    Buy(S::Rims, S::Design, 1, PriceRow::Rims, &CarConfig::rims),
    ShopBack(S::Optics, S::Design, 2),
    Buy(S::Optics, S::Design, 2, PriceRow::Optics, &CarConfig::optics),
    ShopBack(S::RigidFrame, S::Design, 3),
    Buy(S::RigidFrame, S::Design, 3, PriceRow::RigidFrame, &CarConfig::frame),
    ShopBack(S::Spoiler, S::Design, 4),
    Buy(S::Spoiler, S::Design, 4, PriceRow::Spoiler, &CarConfig::spoiler),
    ShopBack(S::Hood, S::Design, 5),
    Buy(S::Hood, S::Design, 5, PriceRow::Hood, &CarConfig::hood),
    ShopBack(S::Paint, S::Design, 6),
    BuyAtFixedPrice(S::Paint, 6, k_PaintPrice, nullptr),  // the palette paints at once, no list
    ShopBack(S::VinylOnTop, S::Design, 7),
    BuyAtFixedPrice(S::VinylOnTop, 7, k_VinylPrice, &CarConfig::topVinyl),
    ShopBack(S::VinylOnSide, S::Design, 8),
    BuyAtFixedPrice(S::VinylOnSide, 8, k_VinylPrice, &CarConfig::sideVinyl),
    Go(S::Options, H::Escape, S::MainMenu, 3),
    Go(S::Graphics, H::Escape, S::Options, 0),
    Stay(S::Graphics, H::Enter, ButtonSound::Menu1, ButtonStep::GraphicsAccept),
    Go(S::Audio, H::Escape, S::Options, 1),
    Then(Go(S::Controls, H::Escape, S::Options, 2), ButtonStep::StopBinding),
    Stay(S::Controls, H::Enter, ButtonSound::Menu1, ButtonStep::BindKey),
    Go(S::Quit, H::Escape, S::MainMenu, 0),
    Stay(S::Quit, H::Enter, ButtonSound::None, ButtonStep::Quit),
};
// Every button of every screen (a shop's Back and Buy count as two).
constexpr int k_ButtonActionCount = 52;
// Adding or removing a row without changing the count stops the build.
static_assert(std::size(k_ButtonActions) == k_ButtonActionCount);

// Compares each row with the later ones only, so no row meets itself. The lookup returns the first
// match, so a second row for the same pair could never be reached.
constexpr bool EachPairHasOneRow() {
  for (size_t i = 0; i < std::size(k_ButtonActions); ++i)
    for (size_t j = i + 1; j < std::size(k_ButtonActions); ++j)
      if (k_ButtonActions[i].screen == k_ButtonActions[j].screen &&
          k_ButtonActions[i].hotkey == k_ButtonActions[j].hotkey)
        return false;
  return true;
}
static_assert(EachPairHasOneRow());

// Career breaks out to the garage at the end, which also serves a mode value outside the three
// cases.
ScreenId ScreenAfterResults() {
  switch (g_Career.raceMode) {
    case RaceMode::RaceSeries: return ScreenId::RaceSeries;
    case RaceMode::QuickRace: return ScreenId::QuickRace;
    case RaceMode::Career: break;
  }
  return ScreenId::Garage;
}

void PlayButtonSound(ButtonSound sound) {
  switch (sound) {
    case ButtonSound::Confirm: PlayConfirmSound(); break;
    case ButtonSound::Menu1: PlayMenuSound(SoundId::Menu1); break;
    case ButtonSound::None: break;
  }
}

}  // namespace

// The pointer refers into the constant table, so it stays valid for the whole run and the caller
// owns nothing.
const ButtonAction* ButtonActionFor(ScreenId screen, ButtonHotkey hotkey) {
  for (const ButtonAction& action : k_ButtonActions)
    if (action.screen == screen && action.hotkey == hotkey) return &action;
  return nullptr;
}

bool ButtonActionReady(const ButtonAction& action) {
  switch (action.car) {
    case NeededCar::SeriesCar:
      if (g_CarConfig.carModel != g_Career.seriesCar) return false;
      break;
    case NeededCar::QuickCar:
      if (g_CarConfig.carModel != g_Career.quickCar) return false;
      break;
    case NeededCar::Any: break;
  }
  // Only the success of the price lookup counts here; the price itself is dropped. A row without a
  // price is ready as soon as the car test has passed.
  float price = 0.0f;
  return action.price == PriceKind::None || PurchasePrice(action, price);
}

void PutListItemOnCar(const ButtonAction& action) {
  // Leaving early when the item is already on the car matters most in the market: selecting the
  // same model again would replace its parts and paint by the catalogue's and set its tuning to 0.
  if (!action.previewed || g_CarConfig.*action.previewed == g_ListCursor) return;
  // A model change has to bring the whole catalogue configuration with it. Writing the number
  // alone would leave the former car's ratings and parts on the new model.
  if (action.previewed == &CarConfig::carModel)
    SelectCatalogueCar(g_ListCursor);
  else
    g_CarConfig.*action.previewed = g_ListCursor;
}

void PerformButtonAction(const ButtonAction& action) {
  ScreenId next = action.next;
  switch (action.step) {
    case ButtonStep::SeriesStart:
      // A locked race returns before the load request and the screen change below, so the refusal
      // sound is the only effect.
      if (SeriesRaceLocked(g_Career, g_Career.series, g_Career.seriesRace)) {
        PlayMenuSound(SoundId::Menu5);
        return;
      }
      break;
    case ButtonStep::QuickDraw: DrawQuickRace(g_Career, k_QuickDrawTracks); break;
    case ButtonStep::NewCareer: StartNewCareer(); break;
    case ButtonStep::ResultsContinue:
      // The garage in the table row is only a default; the mode of the finished race decides. For
      // a quick race a new track and car are drawn before its screen appears.
      next = ScreenAfterResults();
      if (next == ScreenId::QuickRace) DrawQuickRace(g_Career, k_ResultsDrawTracks);
      break;
    case ButtonStep::ResumeRace:
      if (g_SoundOn) ResumeRaceSounds();
      g_GarageCameraDrag = 0;
      if (g_MusicOn) GameSounds().Play(SoundId::Music);
      break;
    case ButtonStep::GraphicsAccept:
      if (g_ResolutionChanged) g_RestartSettingsChanged = 1;
      break;
    case ButtonStep::BindKey: g_WaitingForKey = 1; break;
    case ButtonStep::StopBinding: g_WaitingForKey = 0; break;
    case ButtonStep::Quit: g_QuitRequested = 1; break;
    case ButtonStep::None: break;
  }
  // Nothing below this point runs for a purchase, so its screen change, cursor and sound are left
  // to Purchase.
  if (action.price != PriceKind::None) {
    Purchase(action);
    return;
  }
  if (action.revert) RevertCarConfig();
  // The release store publishes the writes made before it, such as a reverted car or a drawn
  // track, to a thread that reads the state with acquire. The next screen and cursor are written
  // afterwards and are not covered by it.
  if (action.load != LoadState::Idle) g_LoadState.store(action.load, std::memory_order_release);
  g_NextScreen = next;
  if (action.cursor != k_KeepCursor) g_NextListCursor = action.cursor;
  PlayButtonSound(action.sound);
}
