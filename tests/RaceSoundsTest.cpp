// The race sounds through a recording sound door: each car's sounds ride on its
// body, impact sounds follow the struck body at a gain from its speed and free
// their slot when they end, and the looped group stops, pauses and resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "physics/neRigidBody.h"
#include "simulation/Car.h"
#include "simulation/RaceSounds.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/SoundDevice.h"

namespace {

// Runs the race sound calls against a recorder and then reads back the operations it kept. The
// fixture installs the recorder before each test; teardown takes it out, detaches the cars from
// their bodies and empties the impact slots, because those are globals that outlast the test while
// the bodies come from the fixture's own scene. Tests pick calls out of the record by operation
// name, as a set of ids or by walking the list.
class RaceSounds : public testing::Test {
 protected:
  void SetUp() override { SetGameSounds(&sounds); }
  void TearDown() override {
    SetGameSounds(nullptr);
    for (Car& car : g_Cars) car.body = nullptr;
    ClearImpactSounds();
  }
  // A set counts a sound once however often it was called, so the sizes compared below are numbers
  // of different sounds, not of calls.
  std::set<int> Ids(const char* op) const {
    std::set<int> ids;
    for (const auto& call : sounds.calls)
      if (call.op == op) ids.insert(static_cast<int>(call.id));
    return ids;
  }
  RecordingSounds sounds;
  PhysicsScene scene;
};

TEST_F(RaceSounds, EachCarsSoundsSitOnItsBody) {
  // Slot n stands at x = 10n and moves at z = 1 + n, so a recorded x gives away the car and the
  // velocity it must carry: x = 20 is slot 2 with z = 3.
  for (int slot = 0; slot < k_CarCount; ++slot) {
    g_Cars[slot].body = scene.AddBox(neV3(10.0f * slot, 1, 0), neV3(1, 1, 1));
    g_Cars[slot].body->SetVelocity(neV3(0, 0, 1.0f + slot));
  }
  PlaceRaceSounds();

  auto placedAt = [&](SoundId id) -> float {
    for (const auto& call : sounds.calls)
      if (call.op == "place" && call.id == id) return call.position.x;
    // No car stands at -1, so a sound that was not placed fails the comparison.
    return -1.0f;
  };
  for (SoundId id : {EngineSound(0), EngineSound(1), EngineSound(2), SoundId::Gear, SoundId::Nitro, SoundId::Wind,
                     SkidSound(0)})
    EXPECT_EQ(placedAt(id), 0.0f) << int(id);
  for (int slot = 1; slot < k_CarCount; ++slot) {
    EXPECT_EQ(placedAt(OpponentEngineSound(slot - 1)), 10.0f * slot);
    EXPECT_EQ(placedAt(SkidSound(slot)), 10.0f * slot);
  }
  for (const auto& call : sounds.calls) EXPECT_EQ(call.velocity.z, 1.0f + call.position.x / 10.0f);
  // The lookup above stops at the first match; the exact total of 13 also catches a sound placed
  // twice.
  EXPECT_EQ(sounds.calls.size(), 6u + 1u + 3u * 2u);
}

TEST_F(RaceSounds, ACarWithoutABodyPlacesNothing) {
  PlaceRaceSounds();
  EXPECT_TRUE(sounds.calls.empty());
}

TEST(ImpactGain, RisesWithTheStruckBodysSpeed) {
  // Speeds 1 and 5 fit 0.15 + 0.075 * speed. At 11.4 that gives 1.005, which is capped at 1, and
  // standing still is silent rather than 0.15.
  const struct {
    float speed, gain;
  } cases[] = {{0, 0}, {1, 0.225f}, {5, 0.525f}, {11.4f, 1}, {20, 1}};
  for (const auto& c : cases) EXPECT_NEAR(ImpactGain(c.speed), c.gain, 1e-6f) << c.speed;
}

TEST_F(RaceSounds, ImpactSoundsFollowTheirBodyUntilTheyEnd) {
  neRigidBody* body = scene.AddBox(neV3(4, 2, 6), neV3(1, 1, 1));
  body->SetVelocity(neV3(3, 0, 4));  // speed 5
  // One slot for each outcome: a body with its sound playing, a body whose sound is not playing,
  // and no body.
  g_ImpactSoundSlots[1][2] = {1, body};
  g_ImpactSoundSlots[2][0] = {1, body};
  g_ImpactSoundSlots[3][3] = {1, nullptr};
  sounds.playing[int(ImpactSound(1, 2))] = true;

  FollowImpactSounds();
  EXPECT_EQ(Ids("place"), std::set<int>{int(ImpactSound(1, 2))});
  const auto gain = std::find_if(sounds.calls.begin(), sounds.calls.end(), [](auto& c) { return c.op == "gain"; });
  ASSERT_NE(gain, sounds.calls.end());
  EXPECT_NEAR(gain->value, 0.525f, 1e-6f);
  EXPECT_EQ(g_ImpactSoundSlots[1][2].active, 1);
  EXPECT_EQ(g_ImpactSoundSlots[2][0].active, 0);  // its sound had ended
  EXPECT_EQ(g_ImpactSoundSlots[3][3].active, 0);  // no body
  EXPECT_EQ(g_ImpactSoundSlots[2][0].body, nullptr);
}

TEST_F(RaceSounds, TheLoopedGroupStopsPausesAndResumes) {
  StopRaceSounds();
  const std::set<int> stopped = Ids("stop");
  EXPECT_EQ(stopped.size(), 14u);
  EXPECT_TRUE(stopped.count(int(SoundId::Nitro)));
  EXPECT_TRUE(stopped.count(int(SoundId::CityEngine)));

  PauseRaceSounds();
  std::set<int> paused = Ids("pause");
  EXPECT_EQ(paused.size(), 13u);
  EXPECT_FALSE(paused.count(int(SoundId::Nitro)));
  // With nitro put back the two sets must match, which equal counts alone would not prove.
  paused.insert(int(SoundId::Nitro));
  EXPECT_EQ(paused, stopped);

  ResumeRaceSounds();
  const std::set<int> played = Ids("play");
  EXPECT_EQ(played.size(), 13u);
  EXPECT_TRUE(played.count(int(SoundId::CityEngine)));
  EXPECT_FALSE(played.count(int(SoundId::Nitro)));
}

TEST_F(RaceSounds, TheListenerNeverFacesNowhere) {
  // A facing without direction falls back to +x; the second call's facing of length 4 comes out as
  // a unit vector.
  PlaceListener(neV3(1, 2, 3), neV3(0, 0, 5), neV3());
  PlaceListener(neV3(1, 2, 3), neV3(), neV3(0, 0, -4));
  ASSERT_EQ(sounds.calls.size(), 2u);
  const auto& first = sounds.calls[0];
  EXPECT_EQ(first.position.y, 2.0f);
  EXPECT_EQ(first.velocity.z, 5.0f);
  EXPECT_EQ(first.forward.x, 1.0f);
  EXPECT_EQ(first.up.y, 1.0f);
  EXPECT_EQ(sounds.calls[1].forward.z, -1.0f);
}

}  // namespace
