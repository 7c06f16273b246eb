/*
 * Applies the rules of career progress: booking race results, turning award points into cash and
 * bonus levels, drawing quick races and locking series races. Most functions work on the record
 * passed in and leave saving to others; starting a new career acts on the global record and saves
 * it. Settling empties the race's award points, so the projected level and the counted total must
 * be taken before it.
 */
#include "frontend/CareerRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CareerFile.h"
#include "core/Random.h"
#include "frontend/CarCatalogue.h"

namespace {

constexpr int32_t k_PodiumPlaces = 3;
constexpr int32_t k_MaxProjectedLevels = 7;

// A lower place is better, so a worse result leaves the stored one unchanged.
void KeepBetterPlace(int32_t& best, int32_t place) { best = std::min(best, place); }

void BookChampionshipRace(CareerRecord& career, int32_t place) {
  if (place == 1) career.wins += 1;
  career.races += 1;
  // Wins and races are already counted here; places below the podium leave no best place and
  // unlock nothing.
  if (place > k_PodiumPlaces) return;
  const int32_t championship = career.championship;
  if (championship < 0 || championship >= k_ChampionshipCount || career.champRace < 1 ||
      career.champRace > k_ChampionshipRaceCount)
    return;
  // The places lie in one flat array, a block per championship, and races count from 1: race 2 is
  // entry 1 of its block.
  int32_t* places = career.champBestPlace + k_ChampionshipRaceCount * championship;
  KeepBetterPlace(places[career.champRace - 1], place);
  const bool allWon =
      std::all_of(places, places + k_ChampionshipRaceCount, [](int32_t p) { return p == 1; });
  // Only winning the newest unlocked championship opens the next one; completing an earlier one
  // again changes nothing.
  if (allWon && championship == career.champUnlocked &&
      career.champUnlocked < k_ChampionshipCount - 1) {
    career.champUnlocked += 1;
    career.championship = career.champUnlocked;
    career.marketLastCar = std::min(career.marketLastCar, k_CarModelCount - 1);
  }
}

void BookSeriesRace(CareerRecord& career, int32_t place) {
  const int32_t series = career.series;
  const int32_t race = career.seriesRace;
  if (series < 0 || series >= k_SeriesCount) return;
  int32_t& progress = career.seriesProgress[series];
  // Progress is the highest open race, so only finishing that one opens the next: at progress 2,
  // race 2 gives 3 and race 1 leaves 2. The place does not matter.
  if (progress < k_SeriesRaceCount && race == progress) progress += 1;
  if (race >= 1 && race <= k_SeriesRaceCount)
    KeepBetterPlace(career.seriesBestPlace[k_SeriesRaceCount * series + race - 1], place);
}

}  // namespace

void StartNewCareer() {
  // The order counts: the reset comes first, then the first catalogue car becomes live and owned,
  // and the save stores the result.
  ResetCareerProgress(g_Career);
  SelectCatalogueCar(0);
  CommitCarConfig();
  SaveCareer();
}

bool BookRaceResult(CareerRecord& career, RaceMode mode, int32_t place) {
  switch (mode) {
    case RaceMode::Career: BookChampionshipRace(career, place); return true;
    case RaceMode::RaceSeries: BookSeriesRace(career, place); return true;
    case RaceMode::QuickRace: break;
  }
  return false;
}

float RaceAwardTotal(const float raceAwardPoints[k_AwardCount]) {
  float total = 0.0f;
  for (int i = 0; i < k_AwardCount; ++i) total += raceAwardPoints[i];
  return total;
}

int32_t CountedAwardTotal(float arrivalSeconds, float total) {
  // The total counts up over five seconds: after 2.5 seconds a total of 1000 shows 500.
  return static_cast<int32_t>(std::min(0.2f * arrivalSeconds, 1.0f) * total);
}

int32_t ProjectedBonusLevel(const CareerRecord& career, const float raceAwardPoints[k_AwardCount]) {
  const float points = career.bonusPoints + RaceAwardTotal(raceAwardPoints);
  int32_t levels = k_MaxProjectedLevels;
  while (levels > 0 && !(points > k_BonusLevelPoints * static_cast<float>(levels))) --levels;
  // Comparing against the maximum less the levels avoids a signed overflow in the sum.
  if (career.bonusLevel > std::numeric_limits<int32_t>::max() - levels)
    return std::numeric_limits<int32_t>::max();
  return career.bonusLevel + levels;
}

void SettleRaceAwardPoints(CareerRecord& career, float raceAwardPoints[k_AwardCount]) {
  const float total = RaceAwardTotal(raceAwardPoints);
  for (int i = 0; i < k_AwardCount; ++i) career.awardPoints[i] += raceAwardPoints[i];
  career.bonusPoints += total;
  // Cash stops at the largest float below the limit.
  career.cash = std::min(career.cash + total, std::nextafter(k_CareerAmountLimit, 0.0f));
  // Each pass trades one level's worth of points for a level, so two and a half levels' worth
  // gives two levels and keeps half.
  while (career.bonusPoints >= k_BonusLevelPoints) {
    career.bonusLevel += 1;
    career.bonusPoints -= k_BonusLevelPoints;
    for (float& points : career.awardPoints)
      points = points >= k_BonusLevelPoints ? points - k_BonusLevelPoints : 0.0f;
  }
  for (int i = 0; i < k_AwardCount; ++i) raceAwardPoints[i] = 0.0f;
}

void DrawQuickRace(CareerRecord& career, int32_t trackCount) {
  // The divisor must not be zero; a draw of 37 with 25 tracks gives track 13.
  career.quickTrack = GameRand() % trackCount + 1;
  career.quickCar = GameRand() % k_CarModelCount;
}

bool SeriesRaceLocked(const CareerRecord& career, int32_t series, int32_t race) {
  if (series < 0 || series >= k_SeriesCount) return true;
  // At progress 2, race 2 is open and race 3 is locked.
  return career.seriesProgress[series] < race;
}
