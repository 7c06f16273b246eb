// The career record: money, bonus level and award points, the owned car, the
// championship and series progress and the choices that tell the worker which
// track to load. `g_Career` (core/CareerFile.h) holds it exactly as the career
// file does, so the layout is fixed. The main thread writes it; the worker
// reads the race choices while it loads a race.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/CarConfig.h"

enum class RaceMode : int32_t { Career = 1, RaceSeries = 2, QuickRace = 3 };

constexpr int k_ChampionshipCount = 5;
constexpr int k_ChampionshipRaceCount = 5;
constexpr int k_SeriesCount = 3;
constexpr int k_SeriesRaceCount = 4;
constexpr int k_AwardCount = 10;
constexpr int k_PlaceCount = 4;  // places 1..4; 4 also stands for "not rated"
constexpr float k_BonusLevelPoints = 10000.0f;
// More money or points than any career can earn: a file holding more is damaged.
constexpr float k_CareerAmountLimit = 1.0e9f;
// More bonus levels, wins or races than any career reaches; the counters stay
// far from the end of their type.
constexpr int32_t k_CareerCountLimit = 1000000;

struct CareerRecord {
  CarConfig ownedCar;  // its own carModel is not kept: ownedCarModel names the model
  float cash;          // dollars
  float bonusPoints;   // toward the next bonus level
  int32_t bonusLevel;
  float awardPoints[k_AwardCount];  // by award code - 1
  int32_t wins;
  int32_t races;
  int32_t ownedCarModel;
  int32_t marketLastCar;  // highest catalogue index the car market offers
  int32_t champRace;      // 1..5
  int32_t championship;   // 0..4
  int32_t champUnlocked;  // highest unlocked championship
  int32_t champBestPlace[30];  // by 5 x championship + race - 1
  int32_t series;              // 0..2
  int32_t seriesRace;          // 1..4
  int32_t seriesProgress[k_SeriesCount];  // highest open race per series
  int32_t seriesCar;
  int32_t seriesBestPlace[15];  // by 4 x series + race - 1
  int32_t quickTrack;
  int32_t quickCar;
  RaceMode raceMode;
  int32_t reserved;   // stored and loaded, no meaning
  uint8_t goToGarage;  // the main menu's career item opens the garage once
  uint8_t filler[3];   // carried from the file as it was, never interpreted
};
static_assert(sizeof(CareerRecord) == 456);
static_assert(offsetof(CareerRecord, cash) == 152);
static_assert(offsetof(CareerRecord, awardPoints) == 164);
static_assert(offsetof(CareerRecord, ownedCarModel) == 212);
static_assert(offsetof(CareerRecord, champBestPlace) == 232);
static_assert(offsetof(CareerRecord, series) == 352);
static_assert(offsetof(CareerRecord, seriesProgress) == 360);
static_assert(offsetof(CareerRecord, seriesCar) == 372);
static_assert(offsetof(CareerRecord, seriesBestPlace) == 376);
static_assert(offsetof(CareerRecord, quickTrack) == 436);
static_assert(offsetof(CareerRecord, reserved) == 448);
static_assert(offsetof(CareerRecord, goToGarage) == 452);

// Sets every field a new career resets to its new-career value, except the
// owned car: a new career makes catalogue car 0 live and owned through the
// catalogue's select and commit. Fields a new career keeps stay untouched.
void ResetCareerProgress(CareerRecord& career);

// Brings every value of a record read from a file that later indexes an array,
// drives a loop or enters arithmetic into its range: a field out of range
// takes its new-career value, or the lowest value of its range where a new
// career keeps the field. The owned car's ratings fall back to catalogue car
// 0's; its parts, vinyls and paint, whose new-career values come from the
// catalogue's design file read only later, fall back to the lowest value.
// A championship above the highest unlocked one takes that one. Everything
// else in range stays as it was.
void BringCareerIntoRange(CareerRecord& career);

// A career file's bytes over career (a short file changes only the bytes it
// holds), then brought into range.
void TakeCareerFileBytes(CareerRecord& career, const uint8_t* data, size_t size);
