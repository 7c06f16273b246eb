// What the race makes of its contacts: the impact sounds of knocked trackside
// objects, the Destroyer and Aggressive Driver awards, the stun of a rammed
// opponent, the end of the Accurate Driver's clean run, the player car's crash
// sounds and the screen's flash on hard impacts. The physical response is the
// physics' own; nothing here changes it.
//
// Threads: OnCollision belongs to the worker thread (the physics step calls
// it; it fills the impact slots of simulation/RaceSounds.h, whose sound
// placement follows and frees them). g_ImpactFlash is shared:
// the worker sets it to 1 and the race frame fades it on the main thread by
// compare-exchange, so a set is never lost.
#pragma once

#include <atomic>

struct neCollisionInfo;

// 0..1 darkening of the race image after a hard impact.
extern std::atomic<float> g_ImpactFlash;
static_assert(std::atomic<float>::is_always_lock_free);

// The physics' collision callback: one call per touching contact point. Side
// materials tell what touches what (0 terrain, 1 chassis, 2 object, 3 wheel);
// a chassis side's user data is its Car, an object side's its index.
void OnCollision(neCollisionInfo& contact);
