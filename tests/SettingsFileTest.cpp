// The settings file: first start, the values a load derives and repairs, and
// the choices that only reach the file at the next save.
#include <gtest/gtest.h>

#include <cstring>

#include "core/Settings.h"
#include "tests/support/UserFolderFixture.h"

namespace {

// Puts settings records on disk as raw bytes, runs LoadSettings or SaveSettings, and checks the
// resulting globals and the bytes of the per-user file. Sample supplies a record that a load keeps
// unchanged, and SavedRecord and SavedValue read back what was written. The globals hold their
// values from one load to the next, and several tests depend on that by loading twice or by
// changing a global between a load and a save.
class SettingsFile : public UserFolderTest {
 protected:
  void SetUp() override {
    UserFolderTest::SetUp();
    // SaveSettings acts on this flag, so a value left by another test would change which choices
    // reach the file.
    g_RestartSettingsChanged = 0;
  }

  static SettingsRecord Sample() {
    // Every value set here must be one a load accepts, since two tests compare the saved file with
    // this record byte for byte. The odd numbers in the reserved fields show whether a load
    // carries them through.
    SettingsRecord r = k_DefaultSettings;
    r.resolutionIndex = 2;
    r.displayBitsPerPixel = 24;
    r.reflectionQuality = 2;
    r.musicOn = 0;
    r.reserved7 = -7;
    r.shadowDetail = 3;
    r.antiAliasSamples = 8;
    r.keyBindings[4] = 0x41;
    r.reserved[4] = 12345;
    return r;
  }

  SettingsRecord SavedRecord() const {
    std::vector<uint8_t> bytes = ReadFileBytes(UserFile("menu.inf"));
    SettingsRecord r{};
    EXPECT_EQ(bytes.size(), sizeof r);
    // The size check above does not stop the test, so the copy is bounded by both sizes; a short
    // file leaves the rest of the record zero.
    std::memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r));
    return r;
  }

  int32_t SavedValue(int number) const {
    SettingsRecord r = SavedRecord();
    int32_t value;
    // Values are numbered from 1 and take four bytes each, so number 4 starts at byte 12.
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&r) + 4 * (number - 1), 4);
    return value;
  }
};

}  // namespace

TEST_F(SettingsFile, FirstStartCopiesTheDefaultsIntoANewFolder) {
  SettingsRecord sample = Sample();
  WriteBytes(DefaultFile("menu.inf"), &sample, sizeof sample);
  LoadSettings();
  EXPECT_EQ(ReadFileBytes(UserFile("menu.inf")), BytesOf(sample));
  EXPECT_EQ(g_ScreenWidth, 1280);
  EXPECT_EQ(g_ScreenHeight, 768);
  EXPECT_EQ(g_MusicOn, 0);
  EXPECT_EQ(g_KeyBindings[4], 0x41);
}

TEST_F(SettingsFile, PerUserFileWinsOverTheDefaults) {
  SettingsRecord sample = Sample(), other = k_DefaultSettings;
  WriteBytes(DefaultFile("menu.inf"), &other, sizeof other);
  WriteBytes(UserFile("menu.inf"), &sample, sizeof sample);
  LoadSettings();
  EXPECT_EQ(g_ResolutionIndex, 2);
}

// Value number in the file, the value stored, the value a load keeps (and the
// write-back saves).
struct StoredValueCase {
  int number;
  int32_t stored;
  int32_t loaded;
};

TEST_F(SettingsFile, LoadedValuesAreFlagsOrInRange) {
  // The key rows probe both ends of the range: 1 and 255 stay, while 0, 256 and -40 are each
  // replaced by a key belonging to that slot.
  const StoredValueCase cases[] = {
      {4, 5, 1},       // sound flag
      {6, 0, 0},       // reverberation off stays off
      {11, 0, 1},      // texture compression is always on
      {1, 12, 0},      // resolution index past the table
      {1, -1, 0},
      {1, 9, 9},
      {3, 3, 1},       // reflection quality
      {8, 3, 0},       // heavy vehicles past the range: none
      {8, 2, 2},
      {13, 4, 1},      // shadow detail
      {14, 5, 0},      // anti-aliasing samples
      {15, 0, 0x25},   // steer left unbound
      {16, 256, 0x27},
      {17, -40, 0x26},
      {18, 255, 255},
      {19, 1, 1},
      {7, -99, -99},   // reserved values are carried
      {24, 1 << 30, 1 << 30},
  };
  for (const StoredValueCase& c : cases) {
    // Each case starts from a fresh sample, so only one value is ever out of order.
    SettingsRecord record = Sample();
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + 4 * (c.number - 1), &c.stored, 4);
    WriteBytes(UserFile("menu.inf"), &record, sizeof record);
    LoadSettings();
    EXPECT_EQ(SavedValue(c.number), c.loaded) << "value " << c.number << " stored as " << c.stored;
  }
}

TEST_F(SettingsFile, ResolutionOutsideTheTableGivesTheFirstMode) {
  SettingsRecord record = Sample();
  record.resolutionIndex = 12;
  WriteBytes(UserFile("menu.inf"), &record, sizeof record);
  LoadSettings();
  EXPECT_EQ(g_ScreenWidth, 800);
  EXPECT_EQ(g_ScreenHeight, 600);
}

TEST_F(SettingsFile, ShortFileKeepsTheValuesItLacks) {
  SettingsRecord full = Sample();
  WriteBytes(UserFile("menu.inf"), &full, sizeof full);
  // This load fills the globals with the sample; they are the values the short file must leave
  // alone.
  LoadSettings();
  SettingsRecord head = k_DefaultSettings;
  head.resolutionIndex = 7;
  head.displayBitsPerPixel = 16;
  head.reflectionQuality = 0;
  // Ten bytes hold 7 and 16 whole but only two bytes of the third value, so the reflection quality
  // must stay 2 and not take the 0 or a mix of both.
  WriteBytes(UserFile("menu.inf"), &head, 10);  // two values and half of the third
  LoadSettings();
  EXPECT_EQ(g_ResolutionIndex, 7);
  EXPECT_EQ(g_DisplayBitsPerPixel, 16);
  EXPECT_EQ(g_ReflectionQuality, 2);
  EXPECT_EQ(g_AntiAliasSamples, 8);
  EXPECT_EQ(SavedRecord().reserved[4], 12345);
}

TEST_F(SettingsFile, NoFileAtAllStillWritesOne) {
  SettingsRecord sample = Sample();
  WriteBytes(DefaultFile("menu.inf"), &sample, sizeof sample);
  LoadSettings();
  // With both files gone, the second load can only write what the first one left in memory.
  std::remove(UserFile("menu.inf").c_str());
  std::remove(DefaultFile("menu.inf").c_str());
  LoadSettings();
  EXPECT_EQ(ReadFileBytes(UserFile("menu.inf")), BytesOf(sample));
}

TEST_F(SettingsFile, RestartBoundChoicesReachTheFileAtSave) {
  struct Case {
    int32_t width, height;
    int32_t savedIndex;
  } cases[] = {{1680, 1050, 7}, {1000, 700, 2}};
  // 1680 by 1050 is found as mode 7. No mode fits 1000 by 700, so the sample's index 2 stays.
  for (const Case& c : cases) {
    SettingsRecord record = Sample();
    WriteBytes(UserFile("menu.inf"), &record, sizeof record);
    LoadSettings();
    g_ScreenWidth = c.width;
    g_ScreenHeight = c.height;
    g_PendingAntiAlias = 4;
    g_RestartSettingsChanged = 1;
    SaveSettings();
    g_RestartSettingsChanged = 0;
    EXPECT_EQ(SavedRecord().resolutionIndex, c.savedIndex) << c.width;
    EXPECT_EQ(SavedRecord().antiAliasSamples, 4) << c.width;
    // After the unmatched size the width must be back at 1280, that of mode 2, and not remain
    // 1000.
    EXPECT_EQ(g_ScreenWidth, k_Resolutions[c.savedIndex].width) << c.width;
  }
}

TEST_F(SettingsFile, WithoutRestartBoundChangesTheAntiAliasingStays) {
  SettingsRecord record = Sample();
  WriteBytes(UserFile("menu.inf"), &record, sizeof record);
  LoadSettings();
  // The restart flag is still 0 from SetUp, so this pending 4 must not replace the loaded 8.
  g_PendingAntiAlias = 4;
  SaveSettings();
  EXPECT_EQ(SavedRecord().antiAliasSamples, 8);
}
