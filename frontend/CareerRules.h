// The career's rules: a new career, the booking of a race result at the
// finish, the settlement of award points into money and bonus levels, and the
// bonus level the results page projects. Main thread.
#pragma once

#include <cstdint>

#include "core/CareerRecord.h"

// Resets the career's progress, makes catalogue car 0 at tuning level 0 the
// live and the owned car, and saves the career file. What a new career keeps
// (the series and quick-race cars, the stored extras) stays.
void StartNewCareer();

// Books a finished race of `mode` in which the player took `place` (1..4):
// a championship race counts the race, a win, the best place and, when all
// five races of the highest unlocked championship are won, unlocks and
// selects the next; a series race opens the next race of its series when it
// was the open one, in any place, and keeps the best place. A quick race
// books nothing. True when the mode books, so the caller books a race once.
// Selections outside their ranges (only from a damaged file) book no place.
bool BookRaceResult(CareerRecord& career, RaceMode mode, int32_t place);

// The award points of the races since the last settlement, added up.
float RaceAwardTotal(const float raceAwardPoints[k_AwardCount]);

// The award page's total counting up from 0 over the first 5 s after it
// settles (arrivalSeconds), truncated.
int32_t CountedAwardTotal(float arrivalSeconds, float total);

// The bonus level the results page prints: the career's level plus the
// whole levels (at most 7) that the bonus points and the race's points pass,
// each level needing strictly more than its multiple of 10000 points, so an
// exact multiple shows one level fewer than the settlement gives.
int32_t ProjectedBonusLevel(const CareerRecord& career, const float raceAwardPoints[k_AwardCount]);

// Moves the award points of the races since the last settlement into the
// career: each point is one dollar and one bonus point; every 10000 bonus
// points raise the bonus level and restart the award counters (a counter of
// 10000 or more keeps what lies above 10000). The race's points are cleared.
// Cash stops just below k_CareerAmountLimit, so a saved career never reads
// back as damaged.
void SettleRaceAwardPoints(CareerRecord& career, float raceAwardPoints[k_AwardCount]);

// Draws a quick race's track (1..trackCount) and car (catalogue 0..17) with
// the game's random numbers.
void DrawQuickRace(CareerRecord& career, int32_t trackCount);

// True while race `race` (1..4) of `series` is not open yet. A series outside
// the grid, possible only from a damaged file, counts as locked rather than
// indexing past the progress.
bool SeriesRaceLocked(const CareerRecord& career, int32_t series, int32_t race);
