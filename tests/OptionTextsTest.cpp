// What the settings screens print and the rule that binds a captured key.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "core/KeyBindings.h"
#include "frontend/OptionTexts.h"

namespace {

// Windows virtual-key codes, the same numbers that the bindings store.
constexpr int32_t k_Left = 0x25, k_Right = 0x27, k_Up = 0x26, k_Down = 0x28, k_Shift = 0x10;

std::string ValueOf(int32_t row, int32_t value, float* x = nullptr) {
  OptionValueText text{};
  if (!GraphicsValueText(row, value, text)) return "<none>";
  if (x) *x = text.x;
  return text.text;
}

}  // namespace

// Steer left takes the up arrow from row 2, and row 2 gets steer left's old key. That way no key
// serves two controls and no control is left without one.
TEST(KeyBinding, AKeyHeldByAnotherControlIsSwapped) {
  struct Case {
    const char* name;
    int32_t row, key;
    std::array<int32_t, 5> after;
  };
  const std::array<int32_t, 5> start = {k_Left, k_Right, k_Up, k_Down, k_Shift};
  const Case cases[] = {
      {"accelerate's key onto steer left", 0, k_Up, {k_Up, k_Right, k_Left, k_Down, k_Shift}},
      {"a free key", 3, 'S', {k_Left, k_Right, k_Up, 'S', k_Shift}},
      {"the row's own key", 4, k_Shift, start},
      {"a row past the controls", 5, k_Up, start},
      {"a row before them", -1, k_Up, start},
  };
  for (const Case& c : cases) {
    std::array<int32_t, 5> bindings = start;
    // Only a bare pointer is passed, without a length, so a row outside 0..4 must be refused by
    // the function itself.
    BindControlKey(bindings.data(), c.row, c.key);
    EXPECT_EQ(bindings, c.after) << c.name;
  }
}

// Letter names carry a trailing space. A key without a name gives a null pointer, which callers
// must expect before printing.
TEST(OptionTexts, KeyNames) {
  EXPECT_STREQ(KeyNameOf('A'), "A ");
  EXPECT_STREQ(KeyNameOf('Z'), "Z ");
  EXPECT_STREQ(KeyNameOf(0x10), "shift");
  EXPECT_STREQ(KeyNameOf(0x26), "up arrow");
  EXPECT_STREQ(KeyNameOf(0xDE), "'");
  EXPECT_EQ(KeyNameOf('7'), nullptr);
  EXPECT_EQ(KeyNameOf(0), nullptr);
}

// Each text has its own x, and longer resolutions start farther left: 1600x1000 at 477, 800x600 at
// 485.
TEST(OptionTexts, GraphicsValuesAndWhereTheyStand) {
  float x = 0.0f;
  EXPECT_EQ(ValueOf(0, 5, &x), "1600x1000");
  EXPECT_FLOAT_EQ(x, 477.0f);
  EXPECT_EQ(ValueOf(0, 1, &x), "1024x768");
  EXPECT_FLOAT_EQ(x, 480.0f);
  EXPECT_EQ(ValueOf(0, 0, &x), "800x600");
  EXPECT_FLOAT_EQ(x, 485.0f);
  EXPECT_EQ(ValueOf(3, 3, &x), "Ultra HD");
  EXPECT_FLOAT_EQ(x, 490.0f);
  EXPECT_EQ(ValueOf(1, 4), "  4xAA");
  // Row 5 reads any such non-zero value as on, whereas rows 4 and 6 have no text for 2.
  EXPECT_EQ(ValueOf(5, 7), "  On");
  EXPECT_EQ(ValueOf(6, 1, &x), "  Anisotropic");
  EXPECT_FLOAT_EQ(x, 465.0f);
  // Values just outside each row's range, such as resolution 10 after the last index 9, and row 7,
  // which does not exist.
  for (auto [row, value] : {std::pair{0, 10}, {0, -1}, {1, 6}, {2, 3}, {3, 4}, {4, 2}, {6, 2}, {7, 0}})
    EXPECT_EQ(ValueOf(row, value), "<none>") << row << " " << value;
  EXPECT_STREQ(AudioValueText(0).text, "  Off");
  EXPECT_STREQ(AudioValueText(2).text, "  On");
  EXPECT_FLOAT_EQ(AudioValueText(1).x, 489.0f);
}
