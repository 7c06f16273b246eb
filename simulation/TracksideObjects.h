// The trackside objects: signs, barriers, fences, stacks and drums along the
// course that the cars knock over. Each is a few rigid bodies built from the
// constant rows of its type. They sleep until the player comes within 10,
// hang still at their rest pose until something moves a piece, then fall
// under gravity, and are put back quietly once the player is 15 away and
// every fallen piece is out of sight (50).
//
// Threads: the worker thread places the objects and builds their bodies in
// the race load and updates them in the tick; it alone writes every field.
// The main thread reads, while the worker may change them, only the Relaxed
// fields below (either tick's value will do) and the rest pose, which only a
// race load writes. It never reads `bodies`: the simulator may be advancing
// them. The awake objects' body poses reach it through the tick's hand-over
// (simulation/ObjectPoses.h).
#pragma once

#include <cstdint>

#include "core/ObjectModels.h"
#include "physics/neMath.h"
#include "simulation/Relaxed.h"

struct MeshData;
class neRigidBody;
class neSimulator;

inline constexpr int32_t k_MaxTracksideObjects = 1000;
inline constexpr float k_ObjectWakeDistSq = 100.0f;   // the player within 10 wakes an object
inline constexpr float k_ObjectNearDistSq = 225.0f;   // within 15 nothing parks or resets
inline constexpr float k_ObjectSightDistSq = 2500.0f;  // fallen pieces within 50 stay where they lie
inline constexpr float k_ObjectKnockDistance = 0.1f;   // a piece moved further has been knocked

class TracksideObject {
 public:
  virtual ~TracksideObject() = default;

  // Builds the bodies from the rows of the object's type: inactive, at the
  // rest pose, user data the index, and the pose copies at rest.
  void CreatePhysics(neSimulator* simulator, int32_t objectIndex);

  // The steps of one object's life; UpdateTracksideObjects decides when.
  // Awake at the rest pose with gravity off, a new chance at the award.
  void Wake(neRigidBody* hint);
  // When any piece has moved off its rest pose, every piece falls.
  void TestKnocked();
  // True when every piece is still in place or lies more than 50 from the player.
  bool ReadyToPark(const neV3& player) const;
  // Frozen without gravity, waiting to be put back.
  void Park();
  // Back at the rest pose, out of the simulation.
  void Reset(neRigidBody* hint);

  neV3 RestPositionOf(int32_t body) const { return restPosition + bodyOffset[body]; }

  neRigidBody* bodies[k_MaxObjectParts] = {};  // bodyCount of them; owned by the simulator
  Relaxed<int32_t> active;  // awake: its bodies take part in the simulation
  int32_t index = 0;        // in g_TracksideObjects; the user data of each body
  Relaxed<int32_t> type;    // 0..29, the layout group it came from
  int32_t partCount = 0;    // k_ObjectPartCounts[type]
  Relaxed<int32_t> bodyCount;
  neV3 restPosition;
  neM3 restRotation;                   // a turn about the vertical axis
  neV3 bodyOffset[k_MaxObjectParts];   // each body's rest position from restPosition, already turned
  uint8_t hitAwarded = 0;              // the award of this visit was given or refused
  uint8_t knocked[k_MaxObjectParts] = {};
  uint8_t parked = 0;
  Relaxed<float> playerDistSq;  // squared horizontal distance from the player to restPosition
  float impactSoundTimer = 0.0f;  // seconds since the last impact sound; worker only
};

// Constructed at program start (nothing placed, nothing active).
extern TracksideObject g_TracksideObjects[k_MaxTracksideObjects];
extern int32_t g_TracksideObjectCount;  // placed for the current race

// One object per layout triangle, its group the type: the foot is corner 0
// and the first edge gives the heading of the object's +x. Up to 1000
// objects from groups below 30, in group order, each group's list in order.
void PlaceTracksideObjects(const MeshData& layout);

// The bodies the placed objects build, by the rows of their types.
int32_t TracksideBodyTotal();

// Once per tick after the physics advance: wakes, knocks, parks and resets
// the objects around the player's car. Without a player body nothing
// changes.
void UpdateTracksideObjects();
