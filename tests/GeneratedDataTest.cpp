// The generated game data read back the way the game reads it: every file the
// game opens exists, the tables load without repair, the textures and sounds
// have the formats their loaders take, and a second run gives the same bytes.
#include <AL/alut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CareerFile.h"
#include "core/CareerRecord.h"
#include "core/DataTables.h"
#include "core/ImageDecode.h"
#include "core/Settings.h"
#include "core/UiTextures.h"
#include "frontend/CarCatalogue.h"
#include "render/Font.h"
#include "tests/support/UserFolderFixture.h"

namespace {
namespace fs = std::filesystem;

int32_t I32At(const std::vector<uint8_t>& b, size_t offset) {
  int32_t v;
  std::memcpy(&v, &b[offset], 4);
  return v;
}
float F32At(const std::vector<uint8_t>& b, size_t offset) {
  float v;
  std::memcpy(&v, &b[offset], 4);
  return v;
}

// A generated texture read with the game's own decoder, rows from the bottom
// as GL takes them; empty pixels when the decoder refuses the file.
struct Pixels {
  int width = 0, height = 0, bits = 0;
  std::vector<uint8_t> rgba;
  uint8_t Alpha(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};
Pixels ReadTga(const std::string& path) {
  const std::vector<uint8_t> b = ReadFileBytes(path);
  DecodedImage image;
  Pixels p;
  if (!DecodeTga(b.data(), b.size(), image)) return p;
  p.width = image.width;
  p.height = image.height;
  p.bits = image.components * 8;
  if (image.components == 4) p.rgba = std::move(image.pixels);
  return p;
}

// The build runs the generator into base/ of the build folder; the game's
// loaders read "base/..." of their working folder, which points there.
std::string BuiltBase() { return std::string(VELOCADE_BUILD_DIR) + "/base"; }

class GeneratedData : public UserFolderTest {
 protected:
  void SetUp() override {
    UserFolderTest::SetUp();
    fs::remove(fs::path("base"));
    fs::create_directory_symlink(BuiltBase(), "base");
  }
};

// Every sound the game loads, with its channel count (sounds placed in the
// world are mono) and whether the game loops it.
struct SoundFile {
  const char* name;
  int channels;
  bool looped;
};
const SoundFile k_SoundFiles[] = {
    {"sound/en0", 1, true},      {"sound/en1", 1, true},      {"sound/en2", 1, true},
    {"sound/en_ot0", 1, true},   {"sound/en_ot1", 1, true},   {"sound/en_ot2", 1, true},
    {"sound/en_city", 2, true},  {"sound/cr0", 1, false},     {"sound/cr1", 1, false},
    {"sound/crash0_0", 1, false}, {"sound/crash0_1", 1, false}, {"sound/crash0_2", 1, false},
    {"sound/crash0_3", 1, false}, {"sound/crash1_0", 1, false}, {"sound/crash1_1", 1, false},
    {"sound/crash1_2", 1, false}, {"sound/crash1_3", 1, false}, {"sound/crash2_0", 1, false},
    {"sound/crash2_1", 1, false}, {"sound/crash2_2", 1, false}, {"sound/crash2_3", 1, false},
    {"sound/crash3_0", 1, false}, {"sound/crash3_1", 1, false}, {"sound/crash3_2", 1, false},
    {"sound/crash3_3", 1, false}, {"sound/st1", 1, true},     {"sound/st2", 1, true},
    {"sound/point", 2, false},   {"sound/gear", 1, false},    {"sound/nitro", 1, false},
    {"sound/wind", 1, true},     {"sound/signal0", 2, false}, {"sound/signal1", 2, false},
    {"sound/signal2", 2, false}, {"sound/ambient", 2, true},  {"sound/menu1", 2, false},
    {"sound/menu2", 2, false},   {"sound/menu3", 2, false},   {"sound/menu4", 2, false},
    {"sound/menu5", 2, false},   {"sound/menu6", 2, false},   {"sound/menu7", 2, false},
    {"sound/menu8", 2, false},   {"sound/menu9", 2, false},   {"sound/menu10", 2, false},
    {"music/menu", 2, true},     {"music/1", 2, true},        {"music/2", 2, true},
    {"music/3", 2, true},        {"music/4", 2, true},
};

TEST_F(GeneratedData, EveryFileTheGameOpensIsThere) {
  std::vector<std::string> files = {"menu.inf", "career.inf", "cars.ini", "optica.ini", "font1.ini", "font2.ini",
                                    "effects/firepipe.eff", "effects/smokepipe.eff", "effects/dust.eff"};
  for (int n = 0; n < 61; ++n) files.push_back(UiTextureFile(n).substr(5));
  for (const SoundFile& s : k_SoundFiles) files.push_back(std::string(s.name) + ".wav");
  for (const std::string& f : files) EXPECT_FALSE(ReadFileBytes("base/" + f).empty()) << f;
}

// Every file under folder, by its path inside it.
std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  std::sort(files.begin(), files.end());
  return files;
}

// The jobs run at once on threads of their own; whatever order they end in,
// the bytes must be those of one job after the other. The build's own base/
// is a second parallel run.
TEST_F(GeneratedData, ParallelRunsGiveTheBytesOfOneSerialRun) {
  TempFolder serial, parallel;
  const std::string generator = std::string(VELOCADE_BUILD_DIR) + "/tools/velocade_gen ";
  ASSERT_EQ(std::system((generator + "--jobs 1 " + serial.Path() + "/base").c_str()), 0);
  ASSERT_EQ(std::system((generator + "--jobs 8 " + parallel.Path() + "/base").c_str()), 0);
  const std::vector<std::string> files = FilesUnder(serial.Path() + "/base");
  EXPECT_GT(files.size(), 110u);
  EXPECT_EQ(FilesUnder(parallel.Path() + "/base"), files);
  for (const std::string& file : files) {
    const std::vector<uint8_t> bytes = ReadFileBytes(serial.Path() + "/base/" + file);
    EXPECT_EQ(ReadFileBytes(parallel.Path() + "/base/" + file), bytes) << file;
    EXPECT_EQ(ReadFileBytes((fs::path(BuiltBase()) / file).string()), bytes) << file;
  }
}

TEST_F(GeneratedData, SettingsDefaultsLoadUnchanged) {
  LoadSettings();
  EXPECT_EQ(g_ScreenWidth, 800);
  EXPECT_EQ(g_ScreenHeight, 600);
  EXPECT_EQ(ReadFileBytes(UserFile("menu.inf")), BytesOf(k_DefaultSettings));
}

TEST_F(GeneratedData, CareerDefaultIsWhatANewCareerMakes) {
  InitCarCatalogueTables();
  LoadCarsFile();
  g_Career = CareerRecord{};
  ResetCareerProgress(g_Career);
  SelectCatalogueCar(0);
  CommitCarConfig();
  const std::vector<uint8_t> fresh = BytesOf(g_Career);
  EXPECT_EQ(ReadFileBytes("base/career.inf"), fresh);
  g_Career = CareerRecord{};
  LoadCareer();  // reads the default copy and brings it into range
  EXPECT_EQ(BytesOf(g_Career), fresh);
}

TEST_F(GeneratedData, CatalogueDesignsNeedNoRepair) {
  const std::vector<uint8_t> raw = ReadFileBytes("base/cars.ini");
  ASSERT_EQ(raw.size(), 18u * 128u);
  InitCarCatalogueTables();
  LoadCarsFile();  // puts out-of-range indices and paint to 0
  for (int n = 0; n < k_CarModelCount; ++n) {
    const size_t r = size_t(n) * 128;
    const CarConfig& car = g_CarCatalogue[n];
    const int32_t fields[] = {car.hood, car.spoiler, car.bodyKit, car.optics, car.rims, car.frame, car.sideVinyl,
                              car.topVinyl};
    for (int f = 0; f < 8; ++f) EXPECT_EQ(fields[f], I32At(raw, r + 4 + 4 * f)) << "car " << n << " value " << f + 2;
    for (int c = 0; c < 21; ++c) {
      const float paint = F32At(raw, r + 36 + 4 * c);
      EXPECT_TRUE(paint >= 0.0f && paint <= 1.0f) << "car " << n;
      EXPECT_EQ(car.paint[c / 3][c % 3], paint) << "car " << n;
    }
  }
}

TEST_F(GeneratedData, LampPointsSitAtTheCarsEnds) {
  LoadOpticsFile();
  for (int f = 0; f < k_BodyFamilyCount; ++f)
    for (int v = 0; v < k_OpticsVariantCount; ++v)
      for (int i = 0; i < k_LightPointCount; ++i) {
        const float* p = g_OpticsTable[f][v][i];
        if (i == 0)
          EXPECT_GT(p[0], 3.0f) << f;  // head lamps at the front
        else
          EXPECT_LT(p[0], -2.8f) << f;  // tail, brake and reversing lamps at the back
        EXPECT_GT(p[2], 0.5f);
        EXPECT_LT(p[2], 2.05f);  // within the car's half width
        EXPECT_LT(std::fabs(p[1]), 0.6f);
      }
}

TEST_F(GeneratedData, EffectsDrawWithTheirBlendModes) {
  struct Case {
    const char* file;
    int blend;  // 1 additive
  };
  for (const Case& c : {Case{"firepipe", 1}, Case{"smokepipe", 0}, Case{"dust", 0}}) {
    const std::vector<uint8_t> e = ReadFileBytes(std::string("base/effects/") + c.file + ".eff");
    ASSERT_EQ(e.size(), 96u) << c.file;
    EXPECT_GE(I32At(e, 0), 1) << c.file;
    EXPECT_LE(I32At(e, 0), 100) << c.file;
    EXPECT_EQ(I32At(e, 92), c.blend) << c.file;
    for (size_t offset : {40, 44, 48, 64}) EXPECT_GE(I32At(e, offset), 1) << c.file;  // ranges, fade modulus
    EXPECT_GT(F32At(e, 68), 0.0f) << c.file;                                          // fade divisor
    const float initialSize = F32At(e, 80), maxSize = F32At(e, 8);
    EXPECT_GT(initialSize, 0.0f) << c.file;
    EXPECT_GE(maxSize, initialSize) << c.file;
    EXPECT_LT(maxSize, 3.5f) << c.file;  // a puff stays smaller than half the car
  }
}

// The printer draws a glyph's whole cell starting half its advance after the
// pen: the ink must lie in the middle of the cell, within the advance.
TEST_F(GeneratedData, FontWidthsMatchTheGlyphs) {
  struct Font {
    const char* widths;
    int number;  // the printer's font number
    int texture;
    float cellUnits, advanceUnit;
  };
  for (const Font& font : {Font{"base/font1.ini", 1, 8, 17, 15}, Font{"base/font2.ini", 2, 0, 60, 27}}) {
    LoadFontWidths(font.widths, font.number);
    const float* widths = font.number == 1 ? g_Font1Widths : g_Font2Widths;
    const Pixels atlas = ReadTga(UiTextureFile(font.texture));
    ASSERT_FALSE(atlas.rgba.empty());
    const int cell = atlas.width / 16;
    const float unitsPerPixel = font.cellUnits / cell;
    for (int c = 33; c < 127; ++c) {
      EXPECT_GT(widths[c], 0.0f) << font.widths << " char " << c;
      int left = cell, right = -1;
      const int top = atlas.height - (c / 16) * cell;  // rows counted from the top
      for (int y = top - cell; y < top; ++y)
        for (int x = (c % 16) * cell; x < (c % 16 + 1) * cell; ++x)
          if (atlas.Alpha(x, y) > 96) {
            left = std::min(left, x - (c % 16) * cell);
            right = std::max(right, x - (c % 16) * cell);
          }
      ASSERT_GE(right, left) << "no ink for char " << c;
      const float advance = widths[c] * font.advanceUnit;
      const float boxLeft = (font.cellUnits - advance) / 2, slack = 0.12f * font.cellUnits;
      EXPECT_GE(left * unitsPerPixel, boxLeft - slack) << font.widths << " char " << char(c);
      EXPECT_LE((right + 1) * unitsPerPixel, boxLeft + advance + slack) << font.widths << " char " << char(c);
      if (std::strchr("HMOW0", c)) {  // broad glyphs fill most of their advance
        EXPECT_GE((right - left + 1) * unitsPerPixel, 0.65f * advance) << font.widths << " char " << char(c);
      }
      EXPECT_GT(left, 0) << "ink touches the cell edge: " << char(c);
      EXPECT_LT(right, cell - 1) << "ink touches the cell edge: " << char(c);
    }
    for (int digit = '1'; digit <= '9'; ++digit) EXPECT_EQ(widths[digit], widths[int('0')]) << font.widths;
  }
}

// The confirmation banner centred at x 400 spans about 250..553 on screen,
// its chevrons from about 497: the quit question must end before them and the
// new show's long warning inside the plate.
TEST_F(GeneratedData, ConfirmationQuestionsFitTheirBanner) {
  LoadFontWidths("base/font1.ini", 1);
  const auto end = [](float x, const char* text) {
    for (const char* c = text; *c; ++c) x += 15.0f * g_Font1Widths[static_cast<unsigned char>(*c)];
    return x;
  };
  EXPECT_LE(end(270, " Are you sure you wish to quit the game?"), 497.0f);
  EXPECT_LE(end(250, "Do you wish to overwrite previously saved career?"), 553.0f);
}

TEST_F(GeneratedData, TexturesAreTrueColourPowerOfTwo) {
  for (int n = 0; n < 61; ++n) {
    const std::vector<uint8_t> b = ReadFileBytes(UiTextureFile(n));
    ASSERT_GE(b.size(), 18u) << n;
    EXPECT_EQ(b[0], 0) << n;  // no ID field
    EXPECT_EQ(b[2], 2) << n;  // uncompressed true colour
    const Pixels p = ReadTga(UiTextureFile(n));
    EXPECT_EQ(p.bits, 32) << n;
    EXPECT_EQ(p.width & (p.width - 1), 0) << n;
    EXPECT_EQ(p.height & (p.height - 1), 0) << n;
    EXPECT_FALSE(p.rgba.empty()) << n;
  }
}

// Textures the game tints with its own colour must be white where they show.
TEST_F(GeneratedData, TintedTexturesAreWhite) {
  for (int n : {0, 8, 9, 16, 27, 30, 49, 55}) {
    const Pixels p = ReadTga(UiTextureFile(n));
    ASSERT_FALSE(p.rgba.empty()) << n;
    int coloured = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const uint8_t* px = p.At(x, y);
        if (px[3] > 4 && std::min({px[0], px[1], px[2]}) < 250) ++coloured;
      }
    EXPECT_EQ(coloured, 0) << "texture " << n;
  }
}

// Atlas cells the game reads by texture coordinates: the parts between and
// after the cells it uses stay clear, and every cell it uses has something in it.
TEST_F(GeneratedData, AtlasCellsSitWhereTheGameReadsThem) {
  struct Span {
    int texture;
    float u0, u1, v0, v1;
    bool filled;  // true: must hold something; false: must be clear
  };
  const Span spans[] = {
      {43, 0.0f, 0.166f, 0, 1, true},   {43, 0.166f, 0.332f, 0, 1, true}, {43, 0.332f, 0.498f, 0, 1, true},
      {43, 0.5f, 0.833f, 0, 1, true},   {43, 0.835f, 1.0f, 0, 1, false},  {43, 0.4985f, 0.4995f, 0, 1, false},
      {59, 0.833f, 0.9996f, 0, 1, true}, {4, 0.5f, 1, 0, 0.5f, true},     {4, 0, 0.5f, 0.5f, 1, true},
      {4, 0.5f, 1, 0.5f, 1, true},      {4, 0, 0.5f, 0, 0.5f, true},      {12, 0, 0.5f, 0, 1, true},
      {12, 0.5f, 1, 0, 1, true},        {56, 0, 0.5f, 0, 1, true},        {56, 0.5f, 1, 0, 1, true},
  };
  for (const Span& s : spans) {
    const Pixels p = ReadTga(UiTextureFile(s.texture));
    ASSERT_FALSE(p.rgba.empty());
    int shown = 0;
    for (int y = int(s.v0 * p.height); y < int(s.v1 * p.height); ++y)
      for (int x = int(std::ceil(s.u0 * p.width)); x < int(s.u1 * p.width); ++x) shown += p.Alpha(x, y) > 8;
    if (s.filled)
      EXPECT_GT(shown, 0) << "texture " << s.texture << " u " << s.u0;
    else
      EXPECT_EQ(shown, 0) << "texture " << s.texture << " u " << s.u0;
  }
  for (int i = 0; i < 5; ++i) {  // the championship name plates
    const Pixels p = ReadTga(UiTextureFile(59));
    int shown = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = int(p.width * i / 6.0f) + 2; x < int(p.width * (i + 1) / 6.0f) - 2; ++x) shown += p.Alpha(x, y) > 8;
    EXPECT_GT(shown, 0) << "plate " << i;
  }
}

// The WAV loader the game uses takes every sound; loops join without a click.
TEST_F(GeneratedData, SoundsLoadAndLoopsJoinSmoothly) {
  for (const SoundFile& s : k_SoundFiles) {
    std::string path = std::string("base/") + s.name + ".wav";
    ALenum format = 0;
    ALsizei size = 0, frequency = 0;
    ALvoid* data = nullptr;
    ALboolean loop = AL_FALSE;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    alutLoadWAVFile(reinterpret_cast<ALbyte*>(path.data()), &format, &data, &size, &frequency, &loop);
#pragma GCC diagnostic pop
    ASSERT_NE(data, nullptr) << path;
    EXPECT_EQ(format, s.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16) << path;
    EXPECT_EQ(frequency, 44100) << path;
    const auto* samples = static_cast<const int16_t*>(data);
    const size_t frames = size_t(size) / 2 / s.channels;
    const float seconds = float(frames) / float(frequency);
    if (std::string(s.name).rfind("music/", 0) == 0) {
      EXPECT_GE(seconds, 30.0f) << path;
      EXPECT_LE(seconds, 90.0f) << path;
    }
    if (s.looped) {
      // The jump from the last frame back to the first is no bigger than the
      // steps the sound makes anyway.
      int largestStep = 0;
      for (size_t i = 1; i < frames; ++i)
        largestStep = std::max(largestStep, std::abs(samples[i * s.channels] - samples[(i - 1) * s.channels]));
      EXPECT_LE(std::abs(samples[0] - samples[(frames - 1) * s.channels]), largestStep) << path;
    } else {
      EXPECT_LT(std::abs(int(samples[(frames - 1) * s.channels])), 300) << "a one-shot ends silent: " << path;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    alutUnloadWAV(format, data, size, frequency);
#pragma GCC diagnostic pop
  }
}
}  // namespace
