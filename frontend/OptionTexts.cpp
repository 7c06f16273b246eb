/*
 * Maps settings values and key codes to the strings the settings screens print. A graphics value
 * is looked up in the table of its row, and both an index outside the table and an empty slot end
 * as "no text". Audio values are plain on/off and cannot fail. The strings are literals, so the
 * returned pointers stay valid while the program runs.
 */
#include "frontend/OptionTexts.h"

#include <cstring>
#include <iterator>

#include "core/Settings.h"

// The order is the row numbering shared with GraphicsValueText, ApplyGraphicsArrow and
// GraphicsRowValue; moving a row means moving it in all of them.
const char* const k_GraphicsRowLabels[] = {
    "Display Resolution:", "Anti-Aliasing:", "Car reflection:", "Shadow detail:",
    "Motion blur:",        "Particles:",     "Texture filtering:"};
static_assert(std::size(k_GraphicsRowLabels) == k_GraphicsRowCount);

const char* const k_AudioRowLabels[] = {"Sound:", "Music:", "EAX effects:"};
static_assert(std::size(k_AudioRowLabels) == k_AudioRowCount);

// Row i labels the binding g_KeyBindingsEdit[i] on the controls screen, so the order must match
// that array.
const char* const k_ControlRowLabels[] = {"Steer Left:", "Steer Right:", "Accelerate:", "Brake:",
                                          "N2O boost:"};
static_assert(std::size(k_ControlRowLabels) == k_ControlCount);

namespace {

constexpr float k_ValueX = 490.0f;
constexpr float k_FilteringX = 465.0f;
constexpr float k_AudioValueX = 489.0f;

// Indexed like k_Resolutions, so the two must list the modes in the same order; the assertion
// compares only their lengths.
const char* const k_ResolutionNames[] = {"800x600",   "1024x768",  "1280x768",  "1280x960",
                                         "1600x900",  "1600x1000", "1600x1200", "1680x1050",
                                         "1920x1080", "1920x1200"};
static_assert(std::size(k_ResolutionNames) == k_ResolutionCount);

// Indexed by the setting itself, 0, 4 or 8; the null slots between make other values print
// nothing.
const char* const k_AntiAliasNames[] = {"  Off", nullptr, nullptr, nullptr, "  4xAA",
                                        nullptr, nullptr, nullptr, "  8xAA"};
const char* const k_ReflectionNames[] = {"  Min", "Normal", "  Max"};
// The last entry has index 3, which the arrows do not reach but a settings file may hold.
const char* const k_ShadowNames[] = {"  Off", "Normal", "  Max", "Ultra HD"};
const char* const k_OnOffNames[] = {"  Off", "  On"};
const char* const k_FilteringNames[] = {"    Trilinear", "  Anisotropic"};

// Longer resolution names start further left, so they end near one place.
float ResolutionX(const char* name) {
  // "800x600" has 7 characters and starts at 485, "1024x768" has 8 and starts at 480, "1600x1000"
  // has 9 and starts at 477.
  const size_t length = std::strlen(name);
  return length <= 7 ? 485.0f : length == 8 ? 480.0f : 477.0f;
}

template <size_t N>
const char* Entry(const char* const (&table)[N], int32_t value) {
  // A null slot passes through as null, so callers need one test for both a bad index and a gap.
  return value >= 0 && value < static_cast<int32_t>(N) ? table[value] : nullptr;
}

const char* const k_LetterNames[] = {"A ", "B ", "C ", "D ", "E ", "F ", "G ", "H ", "I ",
                                     "J ", "K ", "L ", "M ", "N ", "O ", "P ", "Q ", "R ",
                                     "S ", "T ", "U ", "V ", "W ", "X ", "Y ", "Z "};
static_assert(std::size(k_LetterNames) == 26);

struct KeyName {
  int32_t code;
  const char* name;
};
// The punctuation names follow the US keyboard layout. A code missing here and outside A to Z has
// no name.
const KeyName k_OtherKeyNames[] = {
    {0x10, "shift"},      {0x11, "ctrl"},       {0x20, "space"},       {0x25, "left arrow"},
    {0x26, "up arrow"},   {0x27, "right arrow"}, {0x28, "down arrow"}, {0xBA, ";"},
    {0xBC, ","},          {0xBE, "."},          {0xBF, "/"},           {0xDB, "["},
    {0xDD, "]"},          {0xDE, "'"}};

}  // namespace

bool GraphicsValueText(int32_t row, int32_t value, OptionValueText& out) {
  const char* text = nullptr;
  float x = k_ValueX;
  switch (row) {
    case 0:
      text = Entry(k_ResolutionNames, value);
      // ResolutionX measures the string, so it must not see the null of an unknown mode.
      if (text) x = ResolutionX(text);
      break;
    case 1: text = Entry(k_AntiAliasNames, value); break;
    case 2: text = Entry(k_ReflectionNames, value); break;
    case 3: text = Entry(k_ShadowNames, value); break;
    case 4: text = Entry(k_OnOffNames, value); break;
    // Here any nonzero value reads as on, while motion blur above has text for 0 and 1 only.
    case 5: text = k_OnOffNames[value != 0]; break;
    case 6:
      text = Entry(k_FilteringNames, value);
      x = k_FilteringX;
      break;
    default: break;
  }
  if (!text) return false;
  out = {text, x};
  return true;
}

OptionValueText AudioValueText(int32_t value) { return {k_OnOffNames[value != 0], k_AudioValueX}; }

const char* KeyNameOf(int32_t code) {
  // Letter keys have the codes of the capital letters, so 'C' gives slot 2.
  if (code >= 'A' && code <= 'Z') return k_LetterNames[code - 'A'];
  for (const KeyName& key : k_OtherKeyNames)
    if (key.code == code) return key.name;
  return nullptr;
}
