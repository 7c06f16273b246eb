// TGA and BMP decoding, and the anisotropy rule of material textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "core/ImageDecode.h"
#include "core/Texture.h"
#include "tests/support/TestFiles.h"
#include "tools/datawrite/BmpWriter.h"
#include "tools/datawrite/TgaWriter.h"

namespace {

// Two pixels, bottom row first, in R, G, B, A order.
const std::vector<uint8_t> k_Rgba = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<uint8_t> k_Rgb = {1, 2, 3, 5, 6, 7};

struct TgaCase {
  const char* name;
  int channels;
  std::function<void(std::vector<uint8_t>&)> edit;
  bool accepted;
};

void SetU16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

TEST(ImageDecode, TgaHeadersAndBodies) {
  const TgaCase cases[] = {
      {"24 bit", 3, [](auto&) {}, true},
      {"32 bit", 4, [](auto&) {}, true},
      {"top-left origin bit is ignored", 3, [](auto& b) { b[17] = 0x20; }, true},
      {"trailing bytes", 3, [](auto& b) { b.push_back(9); }, true},
      {"run-length encoded", 3, [](auto& b) { b[2] = 10; }, false},
      {"colour-mapped", 3, [](auto& b) { b[1] = 1; }, false},
      {"ID field", 3, [](auto& b) { b[0] = 4; }, false},
      {"y origin", 3, [](auto& b) { b[10] = 1; }, false},
      {"16 bit", 3, [](auto& b) { b[16] = 16; }, false},
      {"zero width", 3, [](auto& b) { SetU16(b, 12, 0); }, false},
      {"zero height", 3, [](auto& b) { SetU16(b, 14, 0); }, false},
      {"truncated header", 3, [](auto& b) { b.resize(17); }, false},
      {"truncated pixels", 4, [](auto& b) { b.pop_back(); }, false},
      {"size beyond the file", 4, [](auto& b) { SetU16(b, 12, 65535); SetU16(b, 14, 65535); }, false},
  };
  for (const TgaCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = EncodeTga(2, 1, c.channels, c.channels == 4 ? k_Rgba : k_Rgb);
    c.edit(file);
    DecodedImage image{7, 7, 3, {9}};
    ASSERT_EQ(DecodeTga(file.data(), file.size(), image), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(image.width, 7);  // a rejected file leaves the output alone
      EXPECT_EQ(image.pixels.size(), 1u);
      continue;
    }
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.components, c.channels);
    EXPECT_EQ(image.pixels, c.channels == 4 ? k_Rgba : k_Rgb);
  }
}

TEST(ImageDecode, PaddedBmpRowsComeBottomFirst) {
  // Three pixels a row leave three bytes of padding at the end of each row.
  std::vector<uint8_t> pixels;
  for (uint8_t i = 0; i < 3 * 2 * 3; ++i) pixels.push_back(i * 10);
  const std::vector<uint8_t> file = EncodeBmp(3, 2, pixels);
  DecodedImage image;
  ASSERT_TRUE(DecodeBmp(file.data(), file.size(), image));
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.components, 3);
  EXPECT_EQ(image.pixels, pixels);

  std::vector<uint8_t> cut(file.begin(), file.begin() + 30);
  EXPECT_FALSE(DecodeBmp(cut.data(), cut.size(), image));
}

// A header may claim more pixels than the decoder should ever hold: above
// 4096 x 4096 the file is refused before any pixel is decoded, even when the
// file is large enough for the claim.
TEST(ImageDecode, BmpAboveThePixelCapIsRefused) {
  const struct {
    int32_t width, height;
    bool accepted;
  } cases[] = {{2, 2, true}, {4097, 4096, false}, {16384, 1025, false}, {65536, 256, false}};
  for (const auto& c : cases) {
    std::vector<uint8_t> file = EncodeBmp(2, 2, std::vector<uint8_t>(2 * 2 * 3, 50));
    std::memcpy(&file[18], &c.width, 4);
    std::memcpy(&file[22], &c.height, 4);
    // Room for the claim at one bit a pixel, so only the cap can refuse it.
    file.resize(std::max(file.size(), size_t(uint64_t(c.width) * c.height / 8 + 64)));
    DecodedImage image;
    EXPECT_EQ(DecodeBmp(file.data(), file.size(), image), c.accepted) << c.width << " x " << c.height;
    EXPECT_EQ(image.pixels.empty(), !c.accepted);
  }
}

TEST(ImageDecode, ReadersFailQuietlyOnMissingFiles) {
  TempFolder folder;
  EXPECT_FALSE(ReadTgaImage(nullptr));
  EXPECT_FALSE(ReadBmpImage(folder.File("absent.bmp").c_str()));
  EXPECT_FALSE(ReadTgaImage(folder.Path().c_str()));  // a folder is no image
}

TEST(ImageDecode, MaterialAnisotropy) {
  struct Case {
    int on, max;
    bool extension;
    int expected;
  } cases[] = {
      {1, 16, true, 15}, {1, 2, true, 1}, {1, 1, true, 1}, {1, 0, true, 0},
      {0, 16, true, 0},  {1, 16, false, 0}, {2, 16, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MaterialAnisotropy(c.on, c.max, c.extension), c.expected) << c.on << " " << c.max << " " << c.extension;
}
