// The collision callback on hand-made contacts between fixture bodies: what
// each pair of surfaces gives in sounds, awards, stuns and flashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/Settings.h"
#include "physics/neCollision.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/Collisions.h"
#include "simulation/RaceSounds.h"
#include "simulation/TracksideObjects.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/SoundDevice.h"

namespace {

// Builds single contacts by hand and passes them to OnCollision, then reads the effects from the
// shared game state and a recording sound device. Each kind stands for a body, body type and
// surface material, which the fixture's SideOf fills in for either side of a contact. Reset must
// run before each table case, because timers, points and sounds carry over from one hit to the
// next. The physics scene supplies bodies with positions and velocities, but the tests never step
// it, so the contacts come from Hit alone.
enum class Kind { Player, Opponent1, Opponent2, Object, StrayObject, Terrain, PlayerWheel };

class Collisions : public testing::Test {
 protected:
  void SetUp() override {
    SetGameSounds(&sounds);
    g_SoundOn = 1;
    for (int slot = 0; slot < 3; ++slot) {
      chassis[slot] = scene.AddBox({10.0f * static_cast<float>(slot), 1, 0}, {4, 1.5f, 2}, 1, 100.0f);
      // The body's user data holds the address of its car, which is how a contact leads back to
      // the car that was hit.
      chassis[slot]->SetUserData(reinterpret_cast<uintptr_t>(&g_Cars[slot]));
    }
    object = scene.AddBox({0, 1, 20}, {1, 1, 1});
    // For an object the user data is its index in g_TracksideObjects, so this body is entry 1.
    object->SetUserData(1);
    stray = scene.AddBox({0, 1, 30}, {1, 1, 1});
    // Index 7 lies past the two objects Reset places, so a hit on this body must have no effect.
    stray->SetUserData(7);
    Reset();
  }
  // Fresh cars, objects, awards (all past their cooldown), sounds and flash.
  void Reset() {
    for (int slot = 0; slot < k_CarCount; ++slot) {
      g_Cars[slot] = Car();
      g_Cars[slot].slot = slot;
      // Long enough since the last crash sound for the next hit to play one.
      g_Cars[slot].crashSoundTimer = 3.0f;
      g_Cars[slot].nitro = 0.0f;
      // Car() has just cleared the body pointer's old value, so it is set again for the three cars
      // that have a chassis here.
      if (slot < 3) g_Cars[slot].body = chassis[slot];
    }
    // Assigning a fresh recorder clears the calls and playing flags but keeps the object's
    // address, so the pointer given to SetGameSounds stays valid.
    sounds = RecordingSounds();
    g_TracksideObjectCount = 2;
    for (int i = 0; i < 2; ++i) {
      // An impact sound needs a timer above 0.5, so 1.0 lets the first hit play.
      g_TracksideObjects[i].impactSoundTimer = 1.0f;
      g_TracksideObjects[i].hitAwarded = 0;
    }
    ResetRaceAwards();
    AdvanceAwards(0.0f, 1.0f);
    // Cleared after the awards have advanced, so each case counts its points from zero.
    std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
    ClearImpactSounds();
    g_ImpactFlash = 0.0f;
  }
  void TearDown() override {
    // The cars point at bodies of this fixture's scene, which goes away with the test, so the
    // pointers must not stay behind.
    for (Car& car : g_Cars) car = Car();
    g_TracksideObjectCount = 0;
    g_TracksideObjects[1].impactSoundTimer = 0.0f;
    g_TracksideObjects[1].hitAwarded = 0;
    ResetRaceAwards();
    std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
    ClearImpactSounds();
    g_ImpactFlash = 0.0f;
    // The recorder is a member of the fixture, so the game must let go of it before it is
    // destroyed.
    SetGameSounds(nullptr);
  }

  // Fills one side of a contact through its reference parameters. Terrain has no body, and the
  // player's wheel shares the player's chassis and differs only in its material, 3 instead of 1.
  void SideOf(Kind kind, neRigidBody*& body, neBodyType& type, int& material) {
    type = neBodyType::RigidBody;
    switch (kind) {
      case Kind::Player: body = chassis[0]; material = 1; break;
      case Kind::Opponent1: body = chassis[1]; material = 1; break;
      case Kind::Opponent2: body = chassis[2]; material = 1; break;
      case Kind::Object: body = object; material = 2; break;
      case Kind::StrayObject: body = stray; material = 2; break;
      case Kind::Terrain: body = nullptr; type = neBodyType::Terrain; material = 0; break;
      case Kind::PlayerWheel: body = chassis[0]; material = 3; break;
    }
  }
  // Sends one contact with the given speed along z. Body velocities are read from the bodies
  // themselves, so a car moving at 8 along x can be told apart from the contact's speed.
  void Hit(Kind a, Kind b, float speed) {
    neCollisionInfo contact;
    SideOf(a, contact.bodyA, contact.typeA, contact.materialIdA);
    SideOf(b, contact.bodyB, contact.typeB, contact.materialIdB);
    contact.velocity.Set(0.0f, 0.0f, speed);
    // Terrain leaves the body null, so there is no velocity to read on that side.
    if (contact.bodyA) contact.bodyVelocityA = contact.bodyA->GetVelocity();
    if (contact.bodyB) contact.bodyVelocityB = contact.bodyB->GetVelocity();
    OnCollision(contact);
  }
  int Plays(SoundId id) const {
    return static_cast<int>(std::count_if(sounds.calls.begin(), sounds.calls.end(),
                                          [&](const RecordingSounds::Call& c) { return c.op == "play" && c.id == id; }));
  }
  // Adds up the plays of all 16 sources, because the callback may choose any free one in its rows.
  int ImpactPlays() const {
    int plays = 0;
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) plays += Plays(ImpactSound(row, column));
    return plays;
  }
  // Returns the gain set last for the sound, or -1 if none was set, a value no expected gain has.
  float LastGain(SoundId id) const {
    float gain = -1.0f;
    for (const auto& c : sounds.calls)
      if (c.op == "gain" && c.id == id) gain = c.value;
    return gain;
  }

  PhysicsScene scene;
  RecordingSounds sounds;
  // These pointers refer to bodies added to the scene above.
  neRigidBody* chassis[3] = {};
  neRigidBody* object = nullptr;
  neRigidBody* stray = nullptr;
};

}  // namespace

// Each case lists only what differs from no effect at all, so an unexpected sound, award or stun
// fails it too.
TEST_F(Collisions, EachPairOfSurfacesGivesItsOwnEvents) {
  struct Case {
    std::string name;
    Kind a, b;
    float speed;
    // Repeats the same contact, as when two bodies touch at several points. The four-point ram
    // must still give one award and one sound.
    int contacts = 1;
    // The default of 5.1 is past the award's cooldown and 4.0 is within it. The hit within it
    // earns no points, yet still marks the object as awarded.
    float destroyerTimer = 5.1f;
    float destroyer = 0, aggressive = 0, nitro = 0;
    bool flash = false, hitAwarded = false;
    int impacts = 0, light = 0, heavy = 0;
    // A negative value means the gain is not checked. Otherwise a light crash has a tenth of the
    // contact speed: 7.6 gives 0.76.
    float lightGain = -1.0f;
    bool accurateCleared = false;
    // Only the rammed opponent, car 1, is ever stunned; cars 0 and 2 must stay at zero in all
    // cases.
    float stun1 = 0.0f;
  };
  const Case cases[] = {
      {.name = "object at exactly 12", .a = Kind::Player, .b = Kind::Object, .speed = 12.0f, .impacts = 1,
       .accurateCleared = true},
      {.name = "object at 13 by an opponent", .a = Kind::Object, .b = Kind::Opponent1, .speed = 13.0f,
       .destroyer = 100, .nitro = 25, .hitAwarded = true, .impacts = 1},
      {.name = "object at 20 inside the cooldown", .a = Kind::Player, .b = Kind::Object, .speed = 20.0f,
       .destroyerTimer = 4.0f, .flash = true, .hitAwarded = true, .impacts = 1, .accurateCleared = true},
      {.name = "object past the placed ones", .a = Kind::Opponent1, .b = Kind::StrayObject, .speed = 20.0f},
      {.name = "player rams, four points", .a = Kind::Player, .b = Kind::Opponent1, .speed = 7.6f, .contacts = 4,
       .aggressive = 350, .nitro = 50, .light = 1, .lightGain = 0.76f, .stun1 = 2.0f},
      {.name = "player on side A, slow", .a = Kind::Player, .b = Kind::Opponent1, .speed = 5.0f, .light = 1,
       .lightGain = 0.5f, .stun1 = 2.0f},
      {.name = "player on side B", .a = Kind::Opponent1, .b = Kind::Player, .speed = 5.0f, .light = 1,
       .lightGain = 0.5f, .stun1 = 2.0f},
      {.name = "two opponents", .a = Kind::Opponent1, .b = Kind::Opponent2, .speed = 12.0f},
      {.name = "player on terrain at 10", .a = Kind::Player, .b = Kind::Terrain, .speed = 10.0f, .light = 1,
       .lightGain = 1.0f, .accurateCleared = true},
      {.name = "player on terrain at 12.5", .a = Kind::Player, .b = Kind::Terrain, .speed = 12.5f, .flash = true,
       .heavy = 1, .accurateCleared = true},
      {.name = "player's wheel on the chassis", .a = Kind::PlayerWheel, .b = Kind::Opponent1, .speed = 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    chassis[0]->SetVelocity({8, 0, 0});
    // Set after Reset, which would otherwise overwrite the case's timer.
    g_AwardTimers[AwardIndex(AwardCode::Destroyer)] = c.destroyerTimer;
    // Any value but zero will do: a hit that spoils accurate driving puts the timer back to 0, and
    // the check below looks for that.
    g_AwardTimers[AwardIndex(AwardCode::AccurateDriver)] = 3.0f;
    for (int i = 0; i < c.contacts; ++i) Hit(c.a, c.b, c.speed);
    EXPECT_FLOAT_EQ(g_RaceAwardPoints[AwardIndex(AwardCode::Destroyer)], c.destroyer);
    EXPECT_FLOAT_EQ(g_RaceAwardPoints[AwardIndex(AwardCode::AggressiveDriver)], c.aggressive);
    EXPECT_FLOAT_EQ(g_Cars[0].nitro, c.nitro);
    EXPECT_EQ(g_ImpactFlash.load() == 1.0f, c.flash);
    EXPECT_EQ(g_TracksideObjects[1].hitAwarded != 0, c.hitAwarded);
    EXPECT_EQ(ImpactPlays(), c.impacts);
    EXPECT_EQ(Plays(SoundId::CrashLight), c.light);
    EXPECT_EQ(Plays(SoundId::CrashHeavy), c.heavy);
    if (c.lightGain >= 0.0f) {
      EXPECT_NEAR(LastGain(SoundId::CrashLight), c.lightGain, 1e-5f);
    }
    EXPECT_EQ(g_AwardTimers[AwardIndex(AwardCode::AccurateDriver)] == 0.0f, c.accurateCleared);
    EXPECT_FLOAT_EQ(g_Cars[1].hitStun, c.stun1);
    EXPECT_FLOAT_EQ(g_Cars[2].hitStun, 0.0f);
    EXPECT_EQ(g_Cars[0].hitStun, 0.0f);
  }
}

// Terrain is on side A here, so the player has to be found on side B. At 11 the crash is still the
// light one but already flashes.
TEST_F(Collisions, TheCrashSoundSitsOnTheChassisAndWaitsForItsTimer) {
  chassis[0]->SetVelocity({8, 0, 0});
  Hit(Kind::Terrain, Kind::Player, 11.0f);
  auto place = std::find_if(sounds.calls.begin(), sounds.calls.end(),
                            [](const RecordingSounds::Call& c) { return c.op == "place"; });
  ASSERT_NE(place, sounds.calls.end());
  EXPECT_EQ(place->id, SoundId::CrashLight);
  EXPECT_FLOAT_EQ(place->position.x, 0.0f);
  EXPECT_FLOAT_EQ(place->position.y, 1.0f);
  // The sound takes the chassis's own velocity of 8 along x, not the contact's 11 along z.
  EXPECT_FLOAT_EQ(place->velocity.x, 8.0f);
  EXPECT_EQ(g_ImpactFlash.load(), 1.0f);
  EXPECT_FLOAT_EQ(g_Cars[0].crashSoundTimer, 0.0f);
  // This hit would be hard enough for the heavy sound, but the first one has just put the timer to
  // 0, so the count stays at 1.
  Hit(Kind::Player, Kind::Terrain, 20.0f);
  EXPECT_EQ(Plays(SoundId::CrashLight) + Plays(SoundId::CrashHeavy), 1) << "within its timer";
}

TEST_F(Collisions, AnImpactSoundTakesAFreeSourceOfRowsOneAndTwoOnly) {
  // Twenty hits give a choice from a wrong row many chances to show.
  for (int hit = 0; hit < 20; ++hit) {
    // Each hit that plays puts the timer to 0, so it has to be wound on again before the next one.
    g_TracksideObjects[1].impactSoundTimer = 1.0f;
    Hit(Kind::Player, Kind::Object, 5.0f);
    EXPECT_FLOAT_EQ(g_TracksideObjects[1].impactSoundTimer, 0.0f);
  }
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      const bool used = g_ImpactSoundSlots[row][column].active != 0;
      if (row == 0 || row == 3) {
        EXPECT_FALSE(used);
      }
      if (used) {
        // A used slot remembers the body that was struck.
        EXPECT_EQ(g_ImpactSoundSlots[row][column].body, object);
      }
    }
  // Exactly 0.5 is still too early. The earlier calls are dropped first, so the count covers this
  // hit alone.
  g_TracksideObjects[1].impactSoundTimer = 0.5f;
  sounds.calls.clear();
  Hit(Kind::Player, Kind::Object, 5.0f);
  EXPECT_EQ(ImpactPlays(), 0) << "the timer must pass 0.5";
}

TEST_F(Collisions, WithAllEightSourcesPlayingAHitPlaysNothing) {
  for (int row = 1; row <= 2; ++row)
    for (int column = 0; column < 4; ++column) sounds.playing[static_cast<int>(ImpactSound(row, column))] = true;
  Hit(Kind::Player, Kind::Object, 5.0f);
  EXPECT_EQ(ImpactPlays(), 0);
  // A hit that finds no source leaves the timer alone, so the next hit can try again at once.
  EXPECT_FLOAT_EQ(g_TracksideObjects[1].impactSoundTimer, 1.0f);
  for (const auto& row : g_ImpactSoundSlots)
    for (const ImpactSoundSlot& slot : row) EXPECT_EQ(slot.active, 0);
}
