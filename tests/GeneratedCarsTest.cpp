// The generated car data as the game loads it: every file the car loader and
// the paint compositor open exists in the form they read, the vinyls keep the
// compositor's inverted alpha, and the generation repeats byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TestFiles.h"

namespace {

const std::string k_Cars = "base/cars/";

struct TgaInfo {
  int width = 0, height = 0, bits = 0;
  std::vector<uint8_t> bytes;
  bool ok = false;
  uint8_t Alpha(size_t pixel) const { return bytes[18 + pixel * 4 + 3]; }
};

TgaInfo ReadTga(const std::string& path) {
  TgaInfo info;
  info.bytes = ReadFileBytes(path);
  const auto& b = info.bytes;
  if (b.size() < 18 || b[0] != 0 || b[2] != 2) return info;
  info.width = b[12] | b[13] << 8;
  info.height = b[14] | b[15] << 8;
  info.bits = b[16];
  info.ok = b.size() == 18 + size_t(info.width) * info.height * (info.bits / 8);
  return info;
}

bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

std::string Family(int f) { return k_Cars + std::to_string(f) + "/"; }

}  // namespace

// The compositor loads 8 body, 32 kit (kits 0..3) and 48 hood (hoods 0..5)
// sources per body group; a missing one would paint the car from another's.
TEST(GeneratedCars, PaintSourcesExistForEveryReachableKitAndHood) {
  std::vector<std::string> prefixes = {"car"};
  for (int k = 0; k < 4; ++k) prefixes.push_back("obves" + std::to_string(k));
  for (int h = 0; h < 6; ++h) prefixes.push_back("kovsh" + std::to_string(h));
  for (int f = 0; f < 6; ++f)
    for (const std::string& prefix : prefixes) {
      std::vector<std::string> names = {prefix + "_refl.tga"};
      for (int z = 0; z < 7; ++z) names.push_back(prefix + "_paint_zone" + std::to_string(z) + ".tga");
      for (const std::string& name : names) {
        const TgaInfo tga = ReadTga(Family(f) + name);
        EXPECT_TRUE(tga.ok && tga.bits == 32 && PowerOfTwo(tga.width) && PowerOfTwo(tga.height))
            << Family(f) + name;
      }
    }
}

// Each body texel belongs to at most one zone (the lowest-numbered painted
// zone wins, so overlaps would hide a colour), and the body, bumper and skirt
// zones every body has paint somewhere.
TEST(GeneratedCars, BodyZonesPaintDisjointAreasAndNoneIsEmpty) {
  for (int f = 0; f < 6; ++f) {
    TgaInfo zones[7];
    for (int z = 0; z < 7; ++z) zones[z] = ReadTga(Family(f) + "car_paint_zone" + std::to_string(z) + ".tga");
    ASSERT_TRUE(zones[0].ok);
    const size_t pixels = size_t(zones[0].width) * zones[0].height;
    std::vector<int> painted(7, 0);
    for (size_t p = 0; p < pixels; ++p) {
      int covering = 0;
      for (int z = 0; z < 7; ++z)
        if (zones[z].Alpha(p) == 0) ++covering, ++painted[z];
      ASSERT_LE(covering, 1) << "family " << f << " pixel " << p;
    }
    for (int z : {0, 2, 3, 4}) EXPECT_GT(painted[z], 0) << "family " << f << " zone " << z;
    EXPECT_EQ(painted[1], 0) << "the hood is painted on its own texture";
  }
}

// Vinyl alpha is inverted: 0 covers the paint. "0.tga" covers nothing; every
// numbered vinyl covers some of the car and leaves some paint showing.
TEST(GeneratedCars, VinylsCoverPartOfTheCarWithInvertedAlpha) {
  const TgaInfo none = ReadTga(k_Cars + "decals/0.tga");
  ASSERT_TRUE(none.ok && none.bits == 32);
  for (size_t p = 0; p < size_t(none.width) * none.height; ++p) ASSERT_EQ(none.Alpha(p), 255);
  for (const char* kind : {"t", "b"})
    for (int n = 1; n <= 120; ++n) {
      const std::string path = k_Cars + "decals/" + kind + std::to_string(n) + ".tga";
      const TgaInfo tga = ReadTga(path);
      ASSERT_TRUE(tga.ok && tga.bits == 32) << path;
      size_t covered = 0, clear = 0;
      for (size_t p = 0; p < size_t(tga.width) * tga.height; ++p) {
        covered += tga.Alpha(p) == 0;
        clear += tga.Alpha(p) == 255;
      }
      EXPECT_GT(covered, 0u) << path;
      EXPECT_GT(clear, 0u) << path;
    }
}

// The "none" parts are the smallest valid model: header and four zero counts.
TEST(GeneratedCars, NonePartsAreTheEmptyModel) {
  for (int f = 0; f < 6; ++f)
    for (const char* name : {"krilo0.sbm", "rama0.sbm"}) {
      const std::vector<uint8_t> bytes = ReadFileBytes(Family(f) + name);
      ASSERT_EQ(bytes.size(), 22u) << Family(f) + name;
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "MS3D000000");
    }
}

TEST(GeneratedCars, GenerationRepeatsByteForByte) {
  TempFolder again;
  const std::string command = std::string(VELOCADE_BUILD_DIR) + "/tools/velocade_gen " + again.Path();
  ASSERT_EQ(std::system(command.c_str()), 0);
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(again.Path() + "/cars")) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = std::filesystem::relative(entry.path(), again.Path()).string();
    ASSERT_EQ(ReadFileBytes(entry.path().string()), ReadFileBytes("base/" + relative)) << relative;
    ++files;
  }
  EXPECT_GT(files, 6u * 48u);
}
