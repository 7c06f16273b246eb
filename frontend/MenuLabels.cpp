/*
 * Finds the texts of the rotary menus in two constant tables, one of item ranges and one of
 * titles. An item lookup scans the ranges in order, takes the first that holds both screen and
 * index, and formats the text into the caller's buffer together with the range's x. A title lookup
 * matches the screen alone and hands back the literal itself. Nothing is kept between calls.
 */
#include "frontend/MenuLabels.h"

#include <cstdio>

#include "frontend/CarCatalogue.h"

namespace {

// Decides which fields of a range are read: Fixed uses the text, Numbered the text and width, and
// CarName neither, since its text comes from k_CarDisplayNames.
enum class LabelKind { Fixed, Numbered, CarName };

// Items first..last of a screen's list. A numbered label is the text followed
// by the item's number in `width` places; the blanks are part of the labels.
struct LabelRange {
  ScreenId screen;
  // Both ends are inclusive and count from item 0, whatever number the label shows.
  int32_t first, last;
  LabelKind kind;
  const char* text;
  // A minimum, padded with blanks on the left: in 2 places 7 prints as " 7" and 12 as "12", so
  // one- and two-digit labels keep the same length.
  int width;
  float x;
};

// Ranges of one screen must not overlap, or the later one is hidden. A leading "NONE" is a range
// of its own, which lets the numbered items after it start at index 1 and read LEVEL 1 with
// firstNumber 0.
constexpr LabelRange k_LabelRanges[] = {
    {ScreenId::MainMenu, 0, 0, LabelKind::Fixed, "  CAR SHOW", 0, 115},
    {ScreenId::MainMenu, 1, 1, LabelKind::Fixed, "  QUICK RACE", 0, 115},
    {ScreenId::MainMenu, 2, 2, LabelKind::Fixed, " RACE SERIES", 0, 115},
    {ScreenId::MainMenu, 3, 3, LabelKind::Fixed, "   OPTIONS", 0, 115},
    {ScreenId::Career, 0, 0, LabelKind::Fixed, "  CONTINUE", 0, 115},
    {ScreenId::Career, 1, 1, LabelKind::Fixed, "  NEW SHOW", 0, 115},
    {ScreenId::Garage, 0, 0, LabelKind::Fixed, "CHAMPIONSHIP", 0, 120},
    {ScreenId::Garage, 1, 1, LabelKind::Fixed, "   TUNING", 0, 119},
    {ScreenId::Garage, 2, 2, LabelKind::Fixed, "   DESIGN", 0, 119},
    {ScreenId::Garage, 3, 3, LabelKind::Fixed, " CAR MARKET", 0, 114},
    {ScreenId::Design, 0, 0, LabelKind::Fixed, "  BODY KIT", 0, 116},
    {ScreenId::Design, 1, 1, LabelKind::Fixed, "    RIMS", 0, 116},
    {ScreenId::Design, 2, 2, LabelKind::Fixed, "   OPTICS", 0, 116},
    {ScreenId::Design, 3, 3, LabelKind::Fixed, " RIGID FRAME", 0, 116},
    {ScreenId::Design, 4, 4, LabelKind::Fixed, "   SPOILER", 0, 118},
    {ScreenId::Design, 5, 5, LabelKind::Fixed, "    HOOD", 0, 116},
    {ScreenId::Design, 6, 6, LabelKind::Fixed, "   PAINT", 0, 116},
    {ScreenId::Design, 7, 7, LabelKind::Fixed, "  TOP VINYL", 0, 120},
    {ScreenId::Design, 8, 8, LabelKind::Fixed, "  SIDE VINYL", 0, 116},
    {ScreenId::Tuning, 0, 0, LabelKind::Fixed, "    NONE", 0, 120},
    {ScreenId::Tuning, 1, 5, LabelKind::Numbered, "   LEVEL ", 1, 114},
    {ScreenId::CarMarket, 0, k_CarModelCount - 1, LabelKind::CarName, nullptr, 0, 100},
    {ScreenId::BodyKit, 0, 2, LabelKind::Numbered, "BODY KIT ", 2, 118},
    {ScreenId::Rims, 0, 9, LabelKind::Numbered, "   RIM ", 2, 116},
    {ScreenId::Optics, 0, 3, LabelKind::Numbered, " OPTICS ", 2, 116},
    {ScreenId::RigidFrame, 0, 0, LabelKind::Fixed, "   NONE", 0, 119},
    {ScreenId::RigidFrame, 1, 3, LabelKind::Numbered, "   FRAME ", 2, 116},
    {ScreenId::Spoiler, 0, 0, LabelKind::Fixed, "   NONE", 0, 119},
    {ScreenId::Spoiler, 1, 5, LabelKind::Numbered, "SPOILER ", 2, 113},
    {ScreenId::Hood, 0, 3, LabelKind::Numbered, "  HOOD ", 2, 118},
    {ScreenId::VinylOnTop, 0, 35, LabelKind::Numbered, "  VINYL ", 2, 118},
    {ScreenId::VinylOnSide, 0, 35, LabelKind::Numbered, "  VINYL ", 2, 118},
    {ScreenId::Options, 0, 0, LabelKind::Fixed, "GRAPHICS", 0, 120},
    {ScreenId::Options, 1, 1, LabelKind::Fixed, "  SOUND", 0, 132},
    {ScreenId::Options, 2, 2, LabelKind::Fixed, "CONTROLS", 0, 125},
};

struct TitleRow {
  ScreenId screen;
  const char* title;
};

// Covers the same screens as k_LabelRanges; a list screen added there needs a row here too, or its
// title lookup gives null.
constexpr TitleRow k_RotaryTitles[] = {
    {ScreenId::MainMenu, "MAIN MENU"},     {ScreenId::Options, "OPTIONS"},
    {ScreenId::Career, "CAREER"},          {ScreenId::Garage, "GARAGE"},
    {ScreenId::Design, "DESIGN"},          {ScreenId::Tuning, "TUNING"},
    {ScreenId::CarMarket, "CAR MARKET"},   {ScreenId::BodyKit, "BODY KIT"},
    {ScreenId::Rims, "RIMS"},              {ScreenId::Optics, "OPTICS"},
    {ScreenId::RigidFrame, "RIGID FRAME"}, {ScreenId::Spoiler, "SPOILER"},
    {ScreenId::Hood, "HOOD"},              {ScreenId::VinylOnTop, "VINYL ON TOP"},
    {ScreenId::VinylOnSide, "VINYL ON SIDE"},
};

}  // namespace

bool ListLabelOf(ScreenId screen, int32_t index, int32_t firstNumber, ListLabel& label) {
  for (const LabelRange& range : k_LabelRanges) {
    if (range.screen != screen || index < range.first || index > range.last) continue;
    switch (range.kind) {
      case LabelKind::Fixed:
        std::snprintf(label.text, sizeof label.text, "%s", range.text);
        break;
      case LabelKind::Numbered:
        // Rims item 9 with firstNumber 1 becomes "   RIM 10", and item 0 becomes "   RIM  1".
        std::snprintf(label.text, sizeof label.text, "%s%*d", range.text, range.width,
                      index + firstNumber);
        break;
      case LabelKind::CarName:
        // The range test has already held index to 0..k_CarModelCount - 1, which this lookup
        // relies on. A name longer than 31 characters is cut to fit the buffer.
        std::snprintf(label.text, sizeof label.text, "%s", k_CarDisplayNames[index]);
        break;
    }
    label.x = range.x;
    return true;
  }
  return false;
}

// The result points to a string literal, so the caller may keep it and must not free it.
const char* RotaryTitleOf(ScreenId screen) {
  for (const TitleRow& row : k_RotaryTitles)
    if (row.screen == screen) return row.title;
  return nullptr;
}
