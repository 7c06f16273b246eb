// Effect files and the particle pool's motion, without GL.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "simulation/ParticleEmitter.h"
#include "tools/datawrite/EffectWriter.h"

namespace {

// A small additive effect: quick fades, no pull, plain growth.
EffectDesc SmallEffect() {
  // The values are positional, so adding or moving a field in EffectDesc changes what each number
  // sets. The tests below depend on several of them: the ranges of 10 and offsets of 5, 0 and 5
  // bound the velocities at rebirth, and the closing 1 is the blend mode.
  return {8, 2.0f, {0, 0.5f, 0}, {0.01f, 0.01f, 0.01f}, 1.0f, {10, 10, 10}, {5, 0, 5}, 20, 100.0f, 0.1f, 0.05f,
          0.3f, 0.02f, 1.0f, 1};
}

ParticleEmitter& Parsed(ParticleEmitter& emitter, const std::vector<uint8_t>& bytes) {
  EffectValues values;
  // A failed parse is replaced by default values, so nothing it may have half filled reaches Set.
  // The bad-file test relies on those defaults giving a count of 0.
  if (!ParseEffect(bytes.data(), bytes.size(), values)) values = EffectValues{};
  emitter.Set(values);
  return emitter;
}

// An empty list counts as finite, so a caller must check the particle count separately for this to
// prove anything.
bool AllFinite(const std::vector<float>& values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

TEST(ParticleEmitter, GeneratedEffectsLoadWithTheirCounts) {
  struct Case {
    const char* file;
    int32_t count, blendMode;
  };
  for (const Case& c : {Case{"base/effects/firepipe.eff", 28, 1}, Case{"base/effects/smokepipe.eff", 36, 0},
                        Case{"base/effects/dust.eff", 40, 0}}) {
    // A fresh emitter for each file keeps the counts of one load from hiding the failure of the
    // next.
    ParticleEmitter emitter;
    EXPECT_TRUE(emitter.Load(c.file)) << c.file;
    EXPECT_EQ(emitter.Count(), c.count) << c.file;
    EXPECT_EQ(emitter.Effect().blendMode, c.blendMode) << c.file;
    EXPECT_EQ(emitter.Life().size(), static_cast<size_t>(c.count));
  }
  ParticleEmitter missing;
  EXPECT_FALSE(missing.Load("base/effects/none.eff"));
  EXPECT_EQ(missing.Count(), 0);
}

TEST(ParticleEmitter, UnusableFilesGiveAnEmptyEmitter) {
  struct Case {
    const char* what;
    std::function<void(EffectDesc&)> change;
    // 96 is the length that the other tests parse with success; the first case keeps 95 to be one
    // byte short.
    size_t keepBytes = 96;
  };
  // Each case spoils one thing in an otherwise good effect, so a failure points at a single check.
  // The last divisor is finite and not zero, yet dividing anything above about 3.4 by 1e-38 leaves
  // the float range.
  const Case cases[] = {
      {"95 bytes", [](EffectDesc&) {}, 95},
      {"count 0", [](EffectDesc& e) { e.count = 0; }},
      {"count -1", [](EffectDesc& e) { e.count = -1; }},
      {"count 10^9", [](EffectDesc& e) { e.count = 1000000000; }},
      {"range 0", [](EffectDesc& e) { e.range[1] = 0; }},
      {"fade modulus 0", [](EffectDesc& e) { e.fadeModulus = 0; }},
      {"fade divisor 0", [](EffectDesc& e) { e.fadeDivisor = 0.0f; }},
      {"NaN size growth", [](EffectDesc& e) { e.sizeGrowth = NAN; }},
      {"infinite acceleration", [](EffectDesc& e) { e.acceleration[0] = INFINITY; }},
      {"a fade past the float range", [](EffectDesc& e) { e.fadeDivisor = 1e-38f; }},
  };
  for (const Case& c : cases) {
    EffectDesc desc = SmallEffect();
    // The change comes before encoding, so the bad value has to pass through the file bytes and
    // the parser.
    c.change(desc);
    std::vector<uint8_t> bytes = EncodeEffect(desc);
    bytes.resize(c.keepBytes);
    ParticleEmitter emitter;
    Parsed(emitter, bytes);
    EXPECT_EQ(emitter.Count(), 0) << c.what;
    // No storage may be held either, which matters most for the count of 10^9.
    EXPECT_EQ(emitter.Capacity(), 0u) << c.what;
    emitter.Update(5.0f, 1, 2, 3);  // an empty emitter moves nothing and does not fail
  }
}

TEST(ParticleEmitter, TheLastValueIsTheBlendMode) {
  EffectValues values;
  // The encoded vector is a temporary that lives until the end of the full expression, long enough
  // for ParseEffect to read through its pointer.
  ASSERT_TRUE(ParseEffect(EncodeEffect(SmallEffect(), 1).data(), 96, values));
  EffectDesc alpha = SmallEffect();
  alpha.blendMode = 0;
  ASSERT_TRUE(ParseEffect(EncodeEffect(alpha, 1).data(), 96, values));
  EXPECT_EQ(values.blendMode, 0);
  // The second argument runs against the blend mode here and in the parse before: 1 with mode 0,
  // then 0 with mode 1. Reading the wrong field would therefore fail both checks.
  ASSERT_TRUE(ParseEffect(EncodeEffect(SmallEffect(), 0).data(), 96, values));
  EXPECT_EQ(values.blendMode, 1);
}

TEST(ParticleEmitter, StepsPerUpdateGrowWithTheTickUpToSix) {
  // The ordinary cases fit one step plus one for each whole 2.5 of tick: 5.0 gives 1 + 2 = 3, and
  // 12.5 gives 1 + 5 = 6, where the cap holds. Negative and NaN ticks fall back to one step.
  const std::pair<float, int32_t> cases[] = {{0.0f, 1}, {2.4f, 1}, {5.0f, 3}, {12.5f, 6}, {100.0f, 6},
                                             {-3.0f, 1}, {NAN, 1}};
  for (const auto& [tick, steps] : cases) EXPECT_EQ(ParticleSteps(tick), steps) << tick;
}

TEST(ParticleEmitter, RespawnOffLetsEveryParticleDieAndOnRestartsThemAtTheOrigin) {
  ParticleEmitter emitter;
  Parsed(emitter, EncodeEffect(SmallEffect()));
  emitter.initialLife = 0.8f;
  for (int frame = 0; frame < 20; ++frame) emitter.Update(1.0f, 0, 0, 0);
  emitter.respawn = 0u;
  for (int frame = 0; frame < 200; ++frame) emitter.Update(1.0f, 0, 0, 0);
  for (float life : emitter.Life()) EXPECT_LT(life, 0.0f);
  // The tick is ten times larger here, so several steps per update must not revive a dead particle
  // either.
  for (int frame = 0; frame < 200; ++frame) emitter.Update(10.0f, 0, 0, 0);
  for (float life : emitter.Life()) EXPECT_LT(life, 0.0f);  // they stay dead

  // Switched on, each is reborn in the first step: at the origin, with the
  // strength of the moment and the caller's push in its velocity.
  emitter.respawn = 1u;
  // A tick of 0 still runs one step, enough for the rebirth, but adds no fading or travel. That is
  // why life can be compared with 0.8 and the position with exactly 0.
  emitter.Update(0.0f, 0.0f, 300.0f, 0.0f);
  for (int32_t i = 0; i < emitter.Count(); ++i) {
    EXPECT_FLOAT_EQ(emitter.Life()[i], 0.8f);
    EXPECT_EQ(emitter.Position(0)[i], 0.0f);
    EXPECT_EQ(emitter.Position(2)[i], 0.0f);
    EXPECT_GE(emitter.Velocity(1)[i], 300.0f);  // random 0..9 less an offset of 0
    EXPECT_LT(emitter.Velocity(0)[i], 5.0f);   // 0..9 less 5
    EXPECT_GE(emitter.Velocity(0)[i], -5.0f);
  }
}

TEST(ParticleEmitter, LongRunsKeepThePoolAndEveryValueFinite) {
  ParticleEmitter emitter;
  ASSERT_TRUE(emitter.Load("base/effects/dust.eff"));
  const size_t capacity = emitter.Capacity();
  for (int frame = 0; frame < 100000; ++frame) {
    // Respawn is on for frames 0 to 699, off for 700 to 1399, and so on, so the pool is drained
    // and refilled many times.
    emitter.respawn = (frame / 700) % 2 == 0 ? 1u : 0u;
    // Life cycles through 0, 0.25, 0.5, 0.75 and 1, which includes rebirth with no life at all.
    emitter.initialLife = static_cast<float>(frame % 5) * 0.25f;
    emitter.Update(static_cast<float>(frame % 13), 100.0f, 0.0f, -100.0f);
  }
  EXPECT_EQ(emitter.Count(), 40);
  // An unchanged capacity shows that the run did not make the pool grow.
  EXPECT_EQ(emitter.Capacity(), capacity);
  EXPECT_TRUE(AllFinite(emitter.Life()));
  EXPECT_TRUE(AllFinite(emitter.Size()));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_TRUE(AllFinite(emitter.Position(axis)));
    EXPECT_TRUE(AllFinite(emitter.Velocity(axis)));
  }
}

TEST(ParticleEmitter, TheEffectsDrawFromTheirOwnRandomSequence) {
  // The race's shared sequence is untouched by a pool's seeding and rebirths.
  SeedGameRand(77);
  const int first = GameRand();
  // Seeding again rewinds the sequence, so the next draw equals the first one unless the emitter
  // takes a number in between.
  SeedGameRand(77);
  ParticleEmitter emitter;
  Parsed(emitter, EncodeEffect(SmallEffect()));
  for (int frame = 0; frame < 50; ++frame) emitter.Update(5.0f, 0, 0, 0);
  EXPECT_EQ(GameRand(), first);
}
