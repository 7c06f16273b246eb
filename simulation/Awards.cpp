/*
 * Keeps the queue of awards waiting for the banner, a cooldown timer per award and the points
 * earned in the race. RaiseAward pays points and nitro at once and appends the code; AdvanceAwards
 * then runs the timers up and the banner time down, dropping the front entry when its time is
 * over. g_AwardQueueLast is the index of the last entry, not a count, and -1 means empty.
 */
#include "simulation/Awards.h"

#include <algorithm>
#include <iterator>

#include "simulation/Car.h"

int32_t g_AwardQueue[k_AwardCount] = {};
int32_t g_AwardQueueLast = -1;
float g_AwardBannerTimer = k_AwardBannerSeconds;
float g_AwardTimers[k_AwardCount] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
float g_RaceAwardPoints[k_AwardCount] = {};

namespace {

constexpr float k_SecondsPerTick = 0.01f;
constexpr float k_AccurateDriverMinSpeed = 10.0f;

struct AwardRule {
  float points;
  float nitroRefill;
  AwardCode cooldownTimer;  // whose timer must have run past the wait, and restarts
  float waitSeconds;
};

// Rows are found by AwardIndex, so their order must follow it; the assert below checks only their
// number.
constexpr AwardRule k_AwardRules[] = {
    {100.0f, 25.0f, AwardCode::Destroyer, 5.0f},
    {350.0f, 50.0f, AwardCode::AggressiveDriver, 5.0f},
    {350.0f, 25.0f, AwardCode::LostTheTrack, 5.0f},
    {500.0f, 0.0f, AwardCode::CutTheTrack, 5.0f},
    {250.0f, 0.0f, AwardCode::SuperOutrun, 5.0f},
    {500.0f, 0.0f, AwardCode::Leader, 20.0f},
    {500.0f, 25.0f, AwardCode::AccurateDriver, 25.0f},
    {250.0f, 50.0f, AwardCode::LostTheTrack, 5.0f},  // a crash and a lost track are one incident
};
static_assert(std::size(k_AwardRules) == k_AwardKindCount);

}  // namespace

bool RaiseAward(AwardCode code) {
  const int32_t index = AwardIndex(code);
  if (index < 0 || index >= k_AwardKindCount) return false;
  const AwardRule& rule = k_AwardRules[index];
  float& cooldown = g_AwardTimers[AwardIndex(rule.cooldownTimer)];
  // The timer must be strictly past the wait: at exactly 5 seconds a 5-second rule still refuses.
  // A refusal, also for a full queue, leaves points, nitro and timer untouched.
  if (g_AwardQueueLast >= k_AwardCount - 1 || !(cooldown > rule.waitSeconds)) return false;
  g_AwardQueue[++g_AwardQueueLast] = static_cast<int32_t>(code);
  cooldown = 0.0f;
  g_RaceAwardPoints[index] += rule.points;
  Car& player = g_Cars[0];
  // The refill stops at the full mark: 25 added when only 10 are lacking gives 10.
  player.nitro = std::min(player.nitro + rule.nitroRefill, k_NitroFull);
  return true;
}

float AwardPointsOf(AwardCode code) {
  const int32_t index = AwardIndex(code);
  return index >= 0 && index < k_AwardKindCount ? k_AwardRules[index].points : 0.0f;
}

void ResetRaceAwards() {
  std::fill(std::begin(g_AwardTimers), std::end(g_AwardTimers), k_AwardCooldownSeconds);
  std::fill(std::begin(g_AwardQueue), std::end(g_AwardQueue), 0);
  g_AwardQueueLast = -1;
  g_AwardBannerTimer = k_AwardBannerSeconds;
  std::fill(std::begin(g_RaceAwardPoints), std::end(g_RaceAwardPoints), 0.0f);
}

void AdvanceAwards(float playerSpeed, float tick) {
  AdvanceAwardTimers(g_AwardTimers, playerSpeed, tick);
  AdvanceAwardQueue({g_AwardQueue, g_AwardQueueLast, g_AwardBannerTimer}, tick);
}

void AdvanceAwardTimers(float timers[k_AwardCount], float playerSpeed, float tick) {
  // The AccurateDriver timer pauses at a speed of 10 or less and keeps what it has gathered. A
  // tick of 1 adds 0.01 seconds.
  for (int32_t i = 0; i < k_AwardCount; ++i)
    if (i != AwardIndex(AwardCode::AccurateDriver) || playerSpeed > k_AccurateDriverMinSpeed)
      timers[i] += k_SecondsPerTick * tick;
}

void AdvanceAwardQueue(const AwardQueueView& awards, float tick) {
  // The banner time stands still while the queue is empty, so the next award gets its full
  // showing.
  if (awards.last < 0) return;
  awards.bannerTimer -= k_SecondsPerTick * tick;
  if (awards.bannerTimer >= 0.0f) return;
  // An index past the end is first brought back to the last slot, so the shift below never reads
  // beyond the queue. With last at 2, it becomes 1, entries 1 and 2 move to 0 and 1, and slot 2 is
  // cleared.
  awards.last = std::min(awards.last, k_AwardCount - 1) - 1;
  awards.bannerTimer = k_AwardBannerSeconds;
  for (int32_t i = 0; i <= awards.last; ++i) awards.queue[i] = awards.queue[i + 1];
  for (int32_t i = awards.last + 1; i < k_AwardCount; ++i) awards.queue[i] = 0;
}

int32_t AwardOnBanner(const int32_t queue[k_AwardCount], int32_t last) { return last >= 0 ? queue[0] : 0; }
