// The listener room on EFX reverb.
#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/AudioReverb.h"
#include "tests/support/SoundDevice.h"

namespace {

// The helpers pass each property by its number with a size of 4 bytes, the size of both value
// types.
bool SetInt(ReverbProperty property, int32_t value) {
  return AudioReverbSet(uint32_t(property), &value, 4);
}
bool SetFloat(ReverbProperty property, float value) {
  return AudioReverbSet(uint32_t(property), &value, 4);
}
int32_t GetInt(ReverbProperty property) {
  // The odd starting value matches no expected result, so a getter that reports success without
  // writing is noticed.
  int32_t value = -12345;
  EXPECT_TRUE(AudioReverbGet(uint32_t(property), &value, 4));
  return value;
}
float GetFloat(ReverbProperty property) {
  float value = -12345.0f;
  EXPECT_TRUE(AudioReverbGet(uint32_t(property), &value, 4));
  return value;
}

}  // namespace

// Needs no device fixture: it detaches whatever context is current and puts it back at the end, so
// later tests find it unchanged. The connect and release calls return nothing to check; they only
// have to come back without a context.
TEST(AudioReverb, AbsentWithoutSoundContext) {
  ALCcontext* current = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  EXPECT_FALSE(AudioReverbPresent());
  EXPECT_EQ(AudioReverbSetter(), nullptr);
  EXPECT_FALSE(SetInt(ReverbProperty::Environment, 22));
  AudioReverbConnectSource(1);
  AudioReverbRelease();
  alcMakeContextCurrent(current);
}

using AudioReverbTest = SoundDeviceTest;

TEST_F(AudioReverbTest, PresentExactlyWhenTheDeviceHasEfx) {
  // The expected answer comes from the device itself, so the test holds on machines with and
  // without EFX.
  bool efx = alcIsExtensionPresent(alcGetContextsDevice(alcGetCurrentContext()), "ALC_EXT_EFX");
  EXPECT_EQ(AudioReverbPresent(), efx);
  EXPECT_EQ(AudioReverbSetter() != nullptr, efx);
}

// The start-up's five properties, in its order, and what the room holds after.
TEST_F(AudioReverbTest, StartupPropertiesReachTheReverb) {
  if (!AudioReverbPresent()) GTEST_SKIP() << "device without EFX";
  AudioReverbSetFn set = AudioReverbSetter();
  int32_t environment = 22, reflections = 450;
  float decay = 2.5f, hfRatio = 1.0f, air = -2.0f;
  // The setter is called with bare numbers and the results are read back by name, which ties the
  // two together: 11 is Environment, 7 Reflections, 5 DecayTime, 6 DecayHfRatio and 14
  // AirAbsorptionHf. The environment goes first because loading its preset would overwrite the
  // other four.
  EXPECT_TRUE(set(11, &environment, 4));
  EXPECT_TRUE(set(7, &reflections, 4));
  EXPECT_TRUE(set(5, &decay, 4));
  EXPECT_TRUE(set(6, &hfRatio, 4));
  EXPECT_TRUE(set(14, &air, 4));
  EXPECT_EQ(GetInt(ReverbProperty::Environment), 22);
  EXPECT_EQ(GetInt(ReverbProperty::Reflections), 450);
  EXPECT_FLOAT_EQ(GetFloat(ReverbProperty::DecayTime), 2.5f);
  EXPECT_FLOAT_EQ(GetFloat(ReverbProperty::DecayHfRatio), 1.0f);
  // A tolerance is needed because EFX holds this value as a linear gain: -2 hundredths of a
  // decibel is about 0.9977.
  EXPECT_NEAR(GetFloat(ReverbProperty::AirAbsorptionHf), -2.0f, 0.01f);
}

TEST_F(AudioReverbTest, EnvironmentLoadsItsPresetAndValuesAreClamped) {
  if (!AudioReverbPresent()) GTEST_SKIP() << "device without EFX";
  // A decay unlike the preset's shows that loading the environment replaces it.
  ASSERT_TRUE(SetFloat(ReverbProperty::DecayTime, 7.0f));
  ASSERT_TRUE(SetInt(ReverbProperty::Environment, 22));
  EXPECT_NEAR(GetFloat(ReverbProperty::DecayTime), 1.49f, 1e-4f) << "the preset's own decay";
  EXPECT_NEAR(GetFloat(ReverbProperty::DecayHfRatio), 0.1f, 1e-4f);

  // Values out of range are accepted and held to the EFX limits, so each set succeeds and the read
  // shows the limit.
  ASSERT_TRUE(SetFloat(ReverbProperty::DecayTime, 2500.0f));
  EXPECT_FLOAT_EQ(GetFloat(ReverbProperty::DecayTime), 20.0f);
  ASSERT_TRUE(SetFloat(ReverbProperty::DecayHfRatio, 0.0f));
  EXPECT_FLOAT_EQ(GetFloat(ReverbProperty::DecayHfRatio), 0.1f);
  ASSERT_TRUE(SetInt(ReverbProperty::Reflections, 5000));
  // In hundredths of a decibel a gain of 3.16 is 2000 x log10(3.16), about 999.4, hence the margin
  // of 2.
  EXPECT_NEAR(GetInt(ReverbProperty::Reflections), 1000, 2) << "EFX ceiling 3.16";
  ASSERT_TRUE(SetFloat(ReverbProperty::AirAbsorptionHf, -500.0f));
  // The same conversion turns 0.892 into about -99.3.
  EXPECT_NEAR(GetFloat(ReverbProperty::AirAbsorptionHf), -99.3f, 0.5f) << "EFX floor 0.892";
}

TEST_F(AudioReverbTest, RefusedRequestsChangeNothing) {
  if (!AudioReverbPresent()) GTEST_SKIP() << "device without EFX";
  // A known environment is set first, so the last check can tell whether a refused call got
  // through.
  ASSERT_TRUE(SetInt(ReverbProperty::Environment, 3));
  // 1 is a valid environment other than 3, so the short size is the reason for that refusal, and a
  // write that slipped through would show.
  int32_t value = 1;
  EXPECT_FALSE(SetInt(ReverbProperty::Environment, 26));
  EXPECT_FALSE(SetInt(ReverbProperty::Environment, -1));
  EXPECT_FALSE(AudioReverbSet(99, &value, 4));
  EXPECT_FALSE(AudioReverbSet(uint32_t(ReverbProperty::Environment), &value, 2));
  EXPECT_FALSE(AudioReverbSet(uint32_t(ReverbProperty::Environment), nullptr, 4));
  EXPECT_FALSE(AudioReverbGet(99, &value, 4));
  EXPECT_EQ(GetInt(ReverbProperty::Environment), 3);
}
