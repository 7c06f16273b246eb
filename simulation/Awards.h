// The eight in-race awards of the player: the queue that feeds the banner, the
// timers that space the awards out, the points the race has earned, and the
// one routine through which every award is raised.
//
// Threads: the worker thread only (the player's update, the collision
// handling inside the physics step, the tick, the race load). The results
// screens read and the career settlement clears g_RaceAwardPoints on the main
// thread, only while no race runs. The banner reaches the heads-up display
// only through the hand-over (simulation/Handover.h).
#pragma once

#include <cstdint>

#include "core/CareerRecord.h"

// The award's index into the award arrays is its code - 1 (k_AwardCount places,
// of which the last two only count time).
enum class AwardCode : int32_t {
  None = 0,
  Destroyer = 1,
  AggressiveDriver = 2,
  LostTheTrack = 3,
  CutTheTrack = 4,
  SuperOutrun = 5,
  Leader = 6,
  AccurateDriver = 7,
  CrashIncident = 8,
};
inline constexpr int32_t k_AwardKindCount = 8;
// Every award timer starts a race here, so each award is available at once.
inline constexpr float k_AwardCooldownSeconds = 5.0f;
inline constexpr float k_AwardBannerSeconds = 2.0f;
inline constexpr float k_NitroFull = 100.0f;

constexpr int32_t AwardIndex(AwardCode code) { return static_cast<int32_t>(code) - 1; }

extern int32_t g_AwardQueue[k_AwardCount];  // award codes waiting for the banner, the head at 0; 0 empty
extern int32_t g_AwardQueueLast;            // the newest entry, -1 when empty
extern float g_AwardBannerTimer;            // seconds left for the head's banner
extern float g_AwardTimers[k_AwardCount];   // seconds, by award code - 1
extern float g_RaceAwardPoints[k_AwardCount];  // the race's points, by award code - 1

// Raises an award for the player when the queue has room (fewer than ten
// waiting) and its cooldown timer has run past the award's wait: queues it,
// restarts that timer, adds its points and its nitro refill to the player's
// car (slot 0), which never goes above 100. Crash Incident's cooldown is the
// Lost The Track timer, so each of the two blocks the other. False, with
// nothing changed, when refused.
bool RaiseAward(AwardCode code);

// The points an award brings; 0 for a code that is none of the eight.
float AwardPointsOf(AwardCode code);

// The race load's award state: every timer at the cooldown, the queue empty,
// the banner timer full, no points. A finished race's points are settled by
// the career before the next load; a race left from the pause screen, or
// restarted, earns none, so its points must not reach the next race's results.
void ResetRaceAwards();

// Once per tick after the physics: the timers run on and the banner moves on.
void AdvanceAwards(float playerSpeed, float tick);

// The two halves of AdvanceAwards over any arrays, for the tests. Every award
// timer counts seconds, except Accurate Driver's, which counts only while the
// player drives faster than 10.
void AdvanceAwardTimers(float timers[k_AwardCount], float playerSpeed, float tick);
// The award banner: while awards wait (last >= 0) the banner timer runs down;
// when it passes 0 the head award leaves, the rest move up one place, the
// places behind the new last are cleared and the next award gets 2 s.
struct AwardQueueView {
  int32_t* queue;  // k_AwardCount award codes, the head at 0, 0 for none
  int32_t& last;   // index of the newest award, -1 when none waits
  float& bannerTimer;
};
void AdvanceAwardQueue(const AwardQueueView& awards, float tick);
// The award the banner shows: the head entry, 0 when the queue is empty.
int32_t AwardOnBanner(const int32_t queue[k_AwardCount], int32_t last);
