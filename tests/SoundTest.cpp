// Sound sources, the sound table and the music hand-over, on a silent device.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "core/SoundApi.h"
#include "core/SoundTable.h"
#include "tests/support/SoundDevice.h"
#include "tests/support/TestFiles.h"
#include "tools/datawrite/Bytes.h"

namespace {

// Checks the table of sound effects, the loading and release of its sources, and the music source
// that can be replaced at run time. The table tests read k_SoundTable alone. The SoundTest ones
// load sounds through the game's own calls and then ask OpenAL for the state of the source behind
// a Sound, which SourceInt does for integer values. The effects and the music are globals shared
// between tests, so a test that loads them releases them before it ends.
ALint SourceInt(const Sound& sound, ALenum what) {
  // A failed query leaves value untouched, so -1 means no answer and equals neither AL_TRUE nor
  // AL_FALSE.
  ALint value = -1;
  alGetSourcei(sound.SourceId(), what, &value);
  return value;
}

// Returns the flag of the first row whose path matches. Paths can repeat: st2.wav fills three
// rows, and the first of them answers for it here.
bool RowLoops(std::string_view path) {
  for (const SoundTableRow& row : k_SoundTable)
    if (row.path == path) return row.loop;
  // Records a failure without ending the test. Without it a misspelt path would pass for a sound
  // that does not loop.
  ADD_FAILURE() << path << " is not in the table";
  return false;
}

}  // namespace

TEST(SoundTable, RowsInLoadOrder) {
  // Fatal, because row 46 is read below and must exist.
  ASSERT_EQ(std::size(k_SoundTable), 47u);
  EXPECT_STREQ(k_SoundTable[0].path, "base/sound/en0.wav");
  EXPECT_STREQ(k_SoundTable[46].path, "base/sound/menu10.wav");
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // The id doubles as the row index. For r = 2 and c = 3 the row must name crash2_3.wav and
      // point to g_SoundImpact[2][3], so a table out of step with the ids shows up here.
      const SoundTableRow& row = k_SoundTable[int(ImpactSound(r, c))];
      EXPECT_EQ(row.path, "base/sound/crash" + std::to_string(r) + "_" + std::to_string(c) + ".wav");
      EXPECT_EQ(row.sound, &g_SoundImpact[r][c]);
    }
  EXPECT_STREQ(k_SoundTable[int(SoundId::Signal) + 2].path, "base/sound/signal2.wav");
  EXPECT_STREQ(k_SoundTable[int(SoundId::Ambient)].path, "base/sound/ambient.wav");
  // A set drops repeated pointers, so a size below 47 would mean that two rows name the same
  // Sound.
  std::set<const Sound*> sounds;
  for (const SoundTableRow& row : k_SoundTable) sounds.insert(row.sound);
  EXPECT_EQ(sounds.size(), 47u) << "every row fills its own sound";
  EXPECT_EQ(sounds.count(&g_Music), 0u) << "the worker loads the music";
}

TEST(SoundTable, LoopFlags) {
  const struct {
    const char* path;
    bool loop;
  } cases[] = {{"base/sound/en2.wav", true},     {"base/sound/en_ot1.wav", true},
               {"base/sound/en_city.wav", true}, {"base/sound/cr1.wav", false},
               {"base/sound/crash2_1.wav", false}, {"base/sound/st1.wav", true},
               {"base/sound/st2.wav", true},     {"base/sound/point.wav", false},
               {"base/sound/gear.wav", false},   {"base/sound/nitro.wav", false},
               {"base/sound/wind.wav", true},    {"base/sound/signal0.wav", false},
               {"base/sound/ambient.wav", true}, {"base/sound/menu4.wav", false}};
  for (const auto& c : cases) EXPECT_EQ(RowLoops(c.path), c.loop) << c.path;
}

TEST(SoundTable, OpponentSkidsAreThreeSourcesOfOneFile) {
  // These rows share a path, so the path cannot tell them apart and the Sound pointer is checked
  // too.
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_STREQ(k_SoundTable[int(SkidSound(slot))].path, "base/sound/st2.wav");
    EXPECT_EQ(k_SoundTable[int(SkidSound(slot))].sound, &g_SoundSkid[slot]);
  }
  EXPECT_STREQ(k_SoundTable[int(SkidSound(0))].path, "base/sound/st1.wav");
}

using SoundTest = SoundDeviceTest;

// From the build's generated data every row gets its own filled source with
// the row's loop flag and placement, and the release leaves nothing behind.
TEST_F(SoundTest, LoadAllAndReleaseAll) {
  LoadSoundEffects();
  // The source names are copied before the release, because SourceId() gives 0 afterwards and
  // OpenAL could no longer be asked about the old ones.
  std::set<ALuint> sources;
  for (const SoundTableRow& row : k_SoundTable) {
    ASSERT_NE(row.sound->SourceId(), 0u) << row.path;
    // Having a source does not prove that the file was read: a failed load also leaves a source,
    // but with buffer 0.
    EXPECT_NE(SourceInt(*row.sound, AL_BUFFER), 0) << row.path << " did not load";
    sources.insert(row.sound->SourceId());
    EXPECT_EQ(SourceInt(*row.sound, AL_LOOPING), row.loop ? AL_TRUE : AL_FALSE) << row.path;
    // A relative source takes its position from the listener, so it needs no placing as the camera
    // moves.
    EXPECT_EQ(SourceInt(*row.sound, AL_SOURCE_RELATIVE),
              row.placement == SoundPlacement::Listener ? AL_TRUE : AL_FALSE)
        << row.path;
  }
  EXPECT_EQ(sources.size(), 47u);
  g_SoundSkid[1].Play();
  g_SoundSkid[2].Play();
  EXPECT_TRUE(g_SoundSkid[1].IsPlaying() && g_SoundSkid[2].IsPlaying()) << "independent sources";
  ReleaseAllSounds();
  for (ALuint source : sources) EXPECT_FALSE(alIsSource(source));
  for (const SoundTableRow& row : k_SoundTable) EXPECT_EQ(row.sound->SourceId(), 0u);
}

TEST_F(SoundTest, NeverPlacedSoundsRideOnTheListener) {
  const struct {
    SoundId id;
    bool onListener;
  } cases[] = {{SoundId::Menu1, true},       {SoundId::Menu10, true},  {SoundId::Ambient, true},
               {SoundId::CityEngine, true},  {EngineSound(0), false},  {SoundId::Gear, false},
               {SoundId::Checkpoint, false}, {ImpactSound(1, 2), false}, {SkidSound(2), false}};
  for (const auto& c : cases) {
    EXPECT_EQ(k_SoundTable[int(c.id)].placement == SoundPlacement::Listener, c.onListener)
        << int(c.id);
  }
  TempFolder folder;
  // The music is no row of the table, so its two flags are checked on the loaded source. The
  // temporary path string lives until the end of this statement, long enough for the call.
  LoadMusic(WriteTestWav(folder.File("menu.wav"), 0.2f).c_str());
  EXPECT_EQ(SourceInt(g_Music, AL_SOURCE_RELATIVE), AL_TRUE);
  EXPECT_EQ(SourceInt(g_Music, AL_LOOPING), AL_TRUE);
  g_Music.Release();
}

TEST_F(SoundTest, UnreadableFileGivesSilentSource) {
  TempFolder folder;
  std::vector<uint8_t> wav = ReadFileBytes(WriteTestWav(folder.File("good.wav"), 0.5f));
  WriteFileBytes(folder.File("empty.wav"), {});
  WriteFileBytes(folder.File("garbage.wav"), std::vector<uint8_t>(300, 0x5A));
  // Thirty bytes is less than the usual 44-byte WAV header, so this file begins well and then
  // breaks off.
  WriteFileBytes(folder.File("header.wav"), std::vector<uint8_t>(wav.begin(), wav.begin() + 30));
  // A good file that goes on past the cap (sparse, so nothing is written).
  WriteFileBytes(folder.File("oversized.wav"), wav);
  // The start is still the good file, so its size alone can make this load fail.
  std::filesystem::resize_file(folder.File("oversized.wav"), k_MaxWavFileBytes + 1);
  for (const char* name : {"missing.wav", "empty.wav", "garbage.wav", "header.wav", "oversized.wav"}) {
    Sound sound;
    sound.Load(folder.File(name).c_str(), true);
    // A failed load still gives a source, just without a buffer, so Play and Release below work on
    // a real source name.
    ASSERT_NE(sound.SourceId(), 0u) << name;
    EXPECT_EQ(SourceInt(sound, AL_BUFFER), 0) << name;
    // OpenAL does not keep a source without a buffer in the playing state.
    sound.Play();
    EXPECT_FALSE(sound.IsPlaying()) << name;
    sound.Release();
  }
}

// A reload that fails must not upload what the earlier file left behind.
TEST_F(SoundTest, FailedReloadIsSilent) {
  TempFolder folder;
  Sound sound;
  sound.Load(WriteTestWav(folder.File("a.wav"), 0.5f).c_str(), true);
  sound.Play();
  ASSERT_TRUE(sound.IsPlaying());
  sound.Release();
  // The same Sound object is used again on purpose: a fresh one would hold nothing from an earlier
  // file.
  sound.Load(folder.File("missing.wav").c_str(), true);
  sound.Play();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_EQ(SourceInt(sound, AL_BUFFER), 0);
  sound.Release();
}

TEST_F(SoundTest, PlayAfterPauseResumes) {
  TempFolder folder;
  Sound sound;
  sound.Load(WriteTestWav(folder.File("loop.wav"), 2.0f).c_str(), true);
  sound.Play();
  // Jumps to 1.5 s of a 2 s clip, far from the start, so that resuming and restarting give clearly
  // different offsets.
  alSourcef(sound.SourceId(), AL_SEC_OFFSET, 1.5f);
  sound.Pause();
  EXPECT_EQ(SourceInt(sound, AL_SOURCE_STATE), AL_PAUSED);
  EXPECT_FALSE(sound.IsPlaying());
  sound.Play();
  EXPECT_TRUE(sound.IsPlaying());
  float offset = 0.0f;
  alGetSourcef(sound.SourceId(), AL_SEC_OFFSET, &offset);
  EXPECT_GE(offset, 1.4f) << "a restart would begin at 0";
  sound.Release();
}

TEST_F(SoundTest, MusicLoadedTwiceLeavesOneSource) {
  TempFolder folder;
  std::string path = WriteTestWav(folder.File("1.wav"), 0.3f);
  LoadMusic(path.c_str());
  ALuint first = g_Music.SourceId();
  LoadMusic(path.c_str());
  ALuint second = g_Music.SourceId();
  EXPECT_NE(second, 0u);
  // OpenAL may hand out a deleted name again, so this check also needs the second source to be
  // created while the first still exists.
  EXPECT_FALSE(alIsSource(first));
  EXPECT_TRUE(alIsSource(second));
  g_Music.Play();
  EXPECT_TRUE(g_Music.IsPlaying());
  g_Music.Release();
  EXPECT_FALSE(alIsSource(second));
  EXPECT_EQ(g_Music.SourceId(), 0u);
}

// The worker replaces the music while the main thread keeps playing and
// pausing it; afterwards exactly the last source is alive.
TEST_F(SoundTest, MusicReplacedWhileAnotherThreadPlaysIt) {
  TempFolder folder;
  std::string paths[2] = {WriteTestWav(folder.File("1.wav"), 0.1f),
                          WriteTestWav(folder.File("2.wav"), 0.1f)};
  // The release store and the acquire load pair up: once the main thread reads true, the effects
  // of all 40 loads are visible to it.
  std::atomic<bool> done{false};
  std::set<ALuint> seen;
  std::thread worker([&] {
    for (int i = 0; i < 40; ++i) LoadMusic(paths[i % 2].c_str());
    done.store(true, std::memory_order_release);
  });
  while (!done.load(std::memory_order_acquire)) {
    g_Music.Play();
    // A sample of the sources: loads that finish between two passes go unseen, and 0 can be seen
    // before the first load is done. That is why 0 is skipped below.
    seen.insert(g_Music.SourceId());
    g_Music.Pause();
  }
  // Joined before the first ASSERT, since a fatal failure returns from the test, and destroying a
  // thread that is still joinable ends the program.
  worker.join();
  ALuint last = g_Music.SourceId();
  ASSERT_NE(last, 0u);
  for (ALuint source : seen)
    if (source != 0 && source != last) {
      EXPECT_FALSE(alIsSource(source));
    }
  g_Music.Release();
  // Reading the error also clears it, so none stays pending after the race.
  alGetError();
}

TEST_F(SoundTest, GameSoundsDriveTheTableSounds) {
  LoadSoundEffects();
  TempFolder folder;
  LoadMusic(WriteTestWav(folder.File("menu.wav"), 0.2f).c_str());
  const struct {
    SoundId id;
    const Sound* sound;
  } cases[] = {{EngineSound(2), &g_SoundEngine[2]}, {OpponentEngineSound(0), &g_SoundOpponentEngine[0]},
               {ImpactSound(2, 3), &g_SoundImpact[2][3]}, {SkidSound(3), &g_SoundSkid[3]},
               {SoundId::Nitro, &g_SoundNitro}, {SoundId::Menu7, &g_SoundMenu7},
               {SoundId::Music, &g_Music}};
  // The gain grows by 0.1 a case, from 0.1 to 0.7, with the pitch at twice that. A value set for
  // one sound therefore cannot pass for the next one's.
  float gain = 0.1f;
  for (const auto& c : cases) {
    GameSounds().SetGain(c.id, gain);
    GameSounds().SetPitch(c.id, 2.0f * gain);
    // The last argument is the velocity. Its z carries the case's gain, so the value read back
    // below is different for each sound.
    GameSounds().Place(c.id, {1, 2, 3}, {4, 5, gain});
    float value = 0.0f;
    alGetSourcef(c.sound->SourceId(), AL_GAIN, &value);
    EXPECT_FLOAT_EQ(value, gain) << int(c.id);
    alGetSourcef(c.sound->SourceId(), AL_PITCH, &value);
    EXPECT_FLOAT_EQ(value, 2.0f * gain) << int(c.id);
    float velocity[3] = {};
    alGetSourcefv(c.sound->SourceId(), AL_VELOCITY, velocity);
    EXPECT_FLOAT_EQ(velocity[2], gain) << int(c.id);
    gain += 0.1f;
  }
  GameSounds().Play(SoundId::Music);
  EXPECT_TRUE(GameSounds().IsPlaying(SoundId::Music));
  GameSounds().Stop(SoundId::Music);
  EXPECT_FALSE(g_Music.IsPlaying());

  RecordingSounds recording;
  SetGameSounds(&recording);
  GameSounds().Play(SoundId::Gear);
  // Taken out before the ASSERT below, which could otherwise leave the test with a pointer to the
  // destroyed local still installed.
  SetGameSounds(nullptr);
  ASSERT_EQ(recording.calls.size(), 1u);
  EXPECT_EQ(recording.calls[0].id, SoundId::Gear);
  // The gear sound was loaded above, so its silence is not due to a missing file.
  EXPECT_FALSE(g_SoundGear.IsPlaying()) << "the recording took the call";
  ReleaseAllSounds();
}
