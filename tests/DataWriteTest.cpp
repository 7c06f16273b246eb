// The format writers produce the exact headers the game's readers check.
#include <gtest/gtest.h>

#include "tools/datawrite/Ms3dWriter.h"
#include "tools/datawrite/TgaWriter.h"
#include "tools/datawrite/WavWriter.h"

TEST(DataWrite, TgaHeaderAndPixelOrder) {
  std::vector<uint8_t> rgba = {10, 20, 30, 40};
  std::vector<uint8_t> tga = EncodeTga(1, 1, 4, rgba);
  ASSERT_EQ(tga.size(), 18u + 4u);
  EXPECT_EQ(tga[2], 2);   // uncompressed true colour
  EXPECT_EQ(tga[12], 1);  // width
  EXPECT_EQ(tga[14], 1);  // height
  EXPECT_EQ(tga[16], 32);
  EXPECT_EQ(std::vector<uint8_t>(tga.begin() + 18, tga.end()), (std::vector<uint8_t>{30, 20, 10, 40}));
}

TEST(DataWrite, WavCanonicalHeader) {
  std::vector<uint8_t> wav = EncodeWav({1, -1, 2, -2}, 2, 22050);
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(wav[22], 2);                                    // channels
  EXPECT_EQ(wav[24] | (wav[25] << 8), 22050);               // sample rate
  EXPECT_EQ(wav[34], 16);                                   // bits per sample
  EXPECT_EQ(wav[40] | (wav[41] << 8), 8);                   // data bytes
}

TEST(DataWrite, EmptyMilkShapeModelIs22Bytes) {
  EXPECT_EQ(EncodeMs3d(Ms3dModelOut{}).size(), 22u);
}

TEST(DataWrite, MilkShapeSectionSizes) {
  Ms3dModelOut model;
  model.vertices.resize(3);
  model.triangles.resize(1);
  model.groups.push_back({"g", {0}, 0});
  model.materials.push_back({});
  model.materials[0].texture = std::string(200, 'x');  // cut to keep the terminator
  std::vector<uint8_t> bytes = EncodeMs3d(model);
  EXPECT_EQ(bytes.size(), 14u + 2 + 3 * 15 + 2 + 70 + 2 + 36 + 2 + 2 + 361);
  EXPECT_EQ(bytes.back(), 0);
  EXPECT_EQ(bytes[bytes.size() - 129], 0);  // texture name terminated within its 128 bytes
}
