// The career's rules that move race results into the record. Main thread.
#pragma once

#include "core/CareerRecord.h"

// Moves the award points of the races since the last settlement into the
// career: each point is one dollar and one bonus point; every 10000 bonus
// points raise the bonus level and restart the award counters (a counter of
// 10000 or more keeps what lies above 10000). The race's points are cleared.
void SettleRaceAwardPoints(CareerRecord& career, float raceAwardPoints[k_AwardCount]);
