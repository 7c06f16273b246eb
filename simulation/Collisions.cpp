/*
 * Sorts each contact by the material and body type of its two sides and runs the matching
 * responses: chassis on object, chassis on chassis, and the player's crash. OnCollision wraps the
 * bodies in Side records; CarOf and ObjectOf turn their user data into a record or null, and the
 * handlers drop a side that gives null. Timers and flags kept in the cars and objects limit how
 * often a response repeats. The timers are only set back to zero here, never advanced.
 */
#include "simulation/Collisions.h"

#include <algorithm>

#include "core/Random.h"
#include "core/Settings.h"
#include "core/SoundApi.h"
#include "core/VecMath.h"
#include "physics/neCollision.h"
#include "physics/neRigidBody.h"
#include "simulation/Awards.h"
#include "simulation/Car.h"
#include "simulation/RaceSounds.h"
#include "simulation/TracksideObjects.h"

std::atomic<float> g_ImpactFlash{0.0f};

namespace {

constexpr int k_TerrainMaterial = 0;
constexpr int k_ChassisMaterial = 1;
constexpr int k_ObjectMaterial = 2;

constexpr int k_ImpactSoundColumns = 4;
constexpr float k_ImpactSoundGap = 0.5f;  // seconds between one object's impact sounds
constexpr int k_ImpactSoundTries = 12;
constexpr float k_DestroyerSpeed = 12.0f;
constexpr float k_FlashSpeed = 15.0f;
constexpr float k_StunSeconds = 2.0f;
constexpr float k_RamSpeed = 7.5f;
constexpr float k_CrashSoundGap = 2.0f;  // in the force model's crash-sound time
constexpr float k_LightCrashFlashSpeed = 10.0f;
constexpr float k_HeavyCrashSpeed = 12.5f;

struct Side {
  neRigidBody* body;
  bool rigid;
  int material;
};

bool Is(const Side& side, int material) { return side.rigid && side.body != nullptr && side.material == material; }

// A chassis's car, when its user data is one of the four records.
Car* CarOf(const Side& side) {
  if (!Is(side, k_ChassisMaterial)) return nullptr;
  const uintptr_t data = side.body->GetUserData();
  for (Car& car : g_Cars)
    if (data == reinterpret_cast<uintptr_t>(&car)) return &car;
  return nullptr;
}

TracksideObject* ObjectOf(const Side& side) {
  if (!Is(side, k_ObjectMaterial)) return nullptr;
  const uintptr_t index = side.body->GetUserData();
  // A negative count is raised to 0 before the unsigned cast; otherwise it would become a huge
  // limit and let every index through.
  return index < static_cast<uintptr_t>(std::max(g_TracksideObjectCount, 0)) ? &g_TracksideObjects[index] : nullptr;
}

bool IsPlayer(const Car* car) { return car != nullptr && car->slot == 0; }

// Picks at random among the eight sounds of rows 1 and 2 until one is not playing. When all 12
// tries hit busy sounds the object stays silent and its timer keeps its value, so its next contact
// may try again.
void PlayImpactSound(TracksideObject& object, neRigidBody* body) {
  if (!(object.impactSoundTimer > k_ImpactSoundGap)) return;
  SoundApi& sounds = GameSounds();
  for (int attempt = 0; attempt < k_ImpactSoundTries; ++attempt) {
    const int row = 1 + GameRand() % 2;
    const int column = GameRand() % k_ImpactSoundColumns;
    const SoundId id = ImpactSound(row, column);
    if (sounds.IsPlaying(id)) continue;
    // The slot and the timer are set even with sound off; only the playing itself depends on the
    // setting.
    g_ImpactSoundSlots[row][column] = {1, body};
    object.impactSoundTimer = 0.0f;
    if (g_SoundOn) sounds.Play(id);
    return;
  }
}

void ChassisOnObject(const Side& chassis, const Side& objectSide, float speed) {
  TracksideObject* object = ObjectOf(objectSide);
  if (object == nullptr || CarOf(chassis) == nullptr) return;
  PlayImpactSound(*object, objectSide.body);
  // The flag lets an object give its award once. As this return also guards the flash, later hits
  // on the same object play sounds only.
  if (object->hitAwarded || !(speed > k_DestroyerSpeed)) return;
  RaiseAward(AwardCode::Destroyer);
  if (speed > k_FlashSpeed) g_ImpactFlash.store(1.0f, std::memory_order_relaxed);
  object->hitAwarded = 1;
}

// The speeds compared are the bodies' own before the contact's impulse, which
// has already sent the rammed car off faster than the rammer.
void ChassisOnChassis(const Side& a, const Side& b, float speed, float speedA, float speedB) {
  Car* carA = CarOf(a);
  Car* carB = CarOf(b);
  if (carA == nullptr || carB == nullptr) return;
  // The stun comes before the speed test, so even a light touch by the player stuns the opponent;
  // only the award needs a hard hit.
  if (IsPlayer(carA)) carB->hitStun = k_StunSeconds;
  if (IsPlayer(carB)) carA->hitStun = k_StunSeconds;
  if (!(speed > k_RamSpeed)) return;
  // The player must be the faster car. With the player at 20, the opponent at 11 and a contact
  // speed of 9 the award is raised; with the two car speeds swapped it is not.
  if ((IsPlayer(carA) && speedB < speedA) || (IsPlayer(carB) && speedA < speedB))
    RaiseAward(AwardCode::AggressiveDriver);
}

void PlayCrash(Car& car, neRigidBody* body, float speed) {
  if (!(car.crashSoundTimer > k_CrashSoundGap)) return;
  car.crashSoundTimer = 0.0f;
  const bool heavy = speed >= k_HeavyCrashSpeed;
  const SoundId id = heavy ? SoundId::CrashHeavy : SoundId::CrashLight;
  const neV3 position = body->GetPos();
  const neV3 velocity = body->GetVelocity();
  SoundApi& sounds = GameSounds();
  sounds.Place(id, {position.x, position.y, position.z}, {velocity.x, velocity.y, velocity.z});
  // A light crash scales its gain with speed: 4 gives 0.4, and from 10 on it is full. The gain of
  // the heavy sound is left alone.
  if (!heavy) sounds.SetGain(id, std::min(0.1f * speed, 1.0f));
  if (g_SoundOn) sounds.Play(id);
  if (heavy || speed > k_LightCrashFlashSpeed) g_ImpactFlash.store(1.0f, std::memory_order_relaxed);
}

}  // namespace

void OnCollision(neCollisionInfo& contact) {
  const Side a{contact.bodyA, contact.typeA == neBodyType::RigidBody, contact.materialIdA};
  const Side b{contact.bodyB, contact.typeB == neBodyType::RigidBody, contact.materialIdB};
  const float speed = VecLength(contact.velocity);

  // The physics may report a pair in either order, so both are tried and the handler gets the
  // chassis first.
  if (Is(a, k_ChassisMaterial) && Is(b, k_ObjectMaterial)) ChassisOnObject(a, b, speed);
  if (Is(b, k_ChassisMaterial) && Is(a, k_ObjectMaterial)) ChassisOnObject(b, a, speed);

  if (Is(a, k_ChassisMaterial) && Is(b, k_ChassisMaterial))
    ChassisOnChassis(a, b, speed, VecLength(contact.bodyVelocityA), VecLength(contact.bodyVelocityB));

  // The chassis side of a contact with the ground or an object: A when A is
  // a chassis, else B.
  const Side& chassis = Is(a, k_ChassisMaterial) ? a : b;
  const Side& other = Is(a, k_ChassisMaterial) ? b : a;
  // The other side's material is read directly, not through Is, which would reject ground that is
  // not a rigid body.
  const bool chassisOnGround = Is(chassis, k_ChassisMaterial) &&
                               (other.material == k_TerrainMaterial || other.material == k_ObjectMaterial);
  if (chassisOnGround && IsPlayer(CarOf(chassis))) g_AwardTimers[AwardIndex(AwardCode::AccurateDriver)] = 0.0f;

  const bool crash = (a.material == k_ChassisMaterial || b.material == k_ChassisMaterial) &&
                     a.material != k_ObjectMaterial && b.material != k_ObjectMaterial;
  if (!crash) return;
  // Against another chassis the player's side sounds, whichever it is.
  const Side& crashSide = Is(b, k_ChassisMaterial) && IsPlayer(CarOf(b)) ? b : chassis;
  // A side that is no known car gives null here, which IsPlayer turns down, so opponents and
  // unknown bodies make no crash sound.
  Car* car = CarOf(crashSide);
  if (IsPlayer(car)) PlayCrash(*car, crashSide.body, speed);
}
