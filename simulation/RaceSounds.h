// The race's sounds in the world: the listener at the chase camera, each
// car's sounds on its body, the impact sounds of struck trackside objects on
// the struck body, and the race's looped sounds as a group (the four skids,
// the three engine layers, the opponents' engines, the city engine, the
// wind, the ambience and the nitro). Every call goes through GameSounds().
//
// Threads: the placing calls and the impact slots belong to the worker's
// tick; Stop to the worker's garage load; Pause and Resume to the main
// thread while no tick runs.
#pragma once

#include <cstdint>

#include "physics/neMath.h"

class neRigidBody;

// A trackside object's impact sound that follows the struck body; one per
// impact sound, by its row and column. The collision handling fills them,
// the race load clears them.
struct ImpactSoundSlot {
  uint8_t active = 0;
  neRigidBody* body = nullptr;
};
extern ImpactSoundSlot g_ImpactSoundSlots[4][4];

// Marks every impact slot inactive, with no body.
void ClearImpactSounds();

// The gain of an impact sound on a body moving at `speed`: silent below 1,
// then rising from 0.225 to full at about 11.3.
float ImpactGain(float speed);

// The listener at `eye`, moving with `velocity`, facing `forward` with up
// (0, 1, 0); a forward of no length faces +x instead.
void PlaceListener(const neV3& eye, const neV3& velocity, const neV3& forward);
// Each car's sounds at its body's position and velocity: the player's engine
// layers, gear, nitro and wind, each opponent's engine, every car's skid. A
// car without a body places nothing.
void PlaceRaceSounds();
// Each active impact slot: its playing sound is kept on its body with the
// body's speed as gain; a slot without a body or whose sound has stopped is
// freed.
void FollowImpactSounds();

// Stops all fourteen looped sounds.
void StopRaceSounds();
// Pauses them but the nitro (13) when the pause screen opens.
void PauseRaceSounds();
// Plays the same 13 on when the pause screen's Race button returns to the
// race; the city engine plays only from then on.
void ResumeRaceSounds();
