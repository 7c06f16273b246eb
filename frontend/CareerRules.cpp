#include "frontend/CareerRules.h"

void SettleRaceAwardPoints(CareerRecord& career, float raceAwardPoints[k_AwardCount]) {
  float total = 0.0f;
  for (int i = 0; i < k_AwardCount; ++i) {
    total += raceAwardPoints[i];
    career.awardPoints[i] += raceAwardPoints[i];
  }
  career.bonusPoints += total;
  career.cash += total;
  while (career.bonusPoints >= k_BonusLevelPoints) {
    career.bonusLevel += 1;
    career.bonusPoints -= k_BonusLevelPoints;
    for (float& points : career.awardPoints)
      points = points >= k_BonusLevelPoints ? points - k_BonusLevelPoints : 0.0f;
  }
  for (int i = 0; i < k_AwardCount; ++i) raceAwardPoints[i] = 0.0f;
}
