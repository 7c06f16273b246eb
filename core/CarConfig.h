// One car's configuration: ratings, exchangeable parts, vinyls, paint, tuning
// and catalogue model. The record lies in the career file byte for byte, so
// its layout is fixed. Plain data: any thread may copy one it owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

constexpr int k_CarModelCount = 18;  // three variants of six bodies
constexpr int k_BodyFamilyCount = 6;  // a model's body shape is model mod 6

// Sizes of the shop lists; every part index of a car lies in 0..count-1.
constexpr int k_HoodCount = 4;
constexpr int k_FrameCount = 4;  // 0 = no rigid frame
constexpr int k_SpoilerCount = 6;  // 0 = no spoiler
constexpr int k_BodyKitCount = 3;
constexpr int k_OpticsCount = 4;
constexpr int k_RimsCount = 10;
constexpr int k_VinylCount = 36;
constexpr int k_TuningLevelCount = 6;  // 0 = untuned

enum class PaintArea { Body, Hood, FrontBumper, RearBumper, SideSkirts, Roof, TrunkRoof };
constexpr int k_PaintAreaCount = 7;

struct CarConfig {
  float acceleration;  // ratings 0..1
  float topSpeed;
  float handling;
  int32_t iniValue1;  // carried along from cars.ini, read by nothing
  int32_t hood;
  int32_t frame;
  int32_t spoiler;
  int32_t bodyKit;
  int32_t optics;
  int32_t rims;
  int32_t spare;  // never written or read by any operation
  int32_t sideVinyl;
  int32_t topVinyl;
  float paint[k_PaintAreaCount][3];  // red, green, blue 0..1 by PaintArea
  int32_t iniValue31;  // carried along from cars.ini, read by nothing
  int32_t iniValue32;
  int32_t tuningLevel;
  int32_t carModel;  // catalogue model 0..17; the body shape is model mod 6
};
static_assert(sizeof(CarConfig) == 152);
static_assert(offsetof(CarConfig, iniValue1) == 12);
static_assert(offsetof(CarConfig, frame) == 20);
static_assert(offsetof(CarConfig, spare) == 40);
static_assert(offsetof(CarConfig, topVinyl) == 48);
static_assert(offsetof(CarConfig, paint) == 52);
static_assert(offsetof(CarConfig, iniValue31) == 136);
static_assert(offsetof(CarConfig, carModel) == 148);

// Brings every rating, part, vinyl, paint, tuning and model value of a car
// read from a file into its range, so that no later table lookup leaves its
// array and no NaN reaches the race. A value out of range (or not a number)
// takes the fallback's value of that field when that one is in range, else the
// lowest value of its range. The carried values and `spare` mean nothing and stay.
void BringCarConfigIntoRange(CarConfig& car, const CarConfig& fallback);

struct CarRatings {
  float acceleration, topSpeed, handling;
};

// The catalogue ratings by model.
constexpr CarRatings k_CatalogueRatings[] = {
    {0.6f, 0.5f, 0.55f},  {0.5f, 0.55f, 0.6f},  {0.5f, 0.6f, 0.5f},    {0.6f, 0.55f, 0.55f},
    {0.55f, 0.6f, 0.65f}, {0.65f, 0.65f, 0.55f}, {0.65f, 0.6f, 0.65f},  {0.58f, 0.68f, 0.68f},
    {0.7f, 0.58f, 0.65f}, {0.65f, 0.7f, 0.68f},  {0.72f, 0.68f, 0.6f},  {0.68f, 0.7f, 0.75f},
    {0.7f, 0.7f, 0.6f},   {0.72f, 0.68f, 0.65f}, {0.65f, 0.75f, 0.7f},  {0.68f, 0.73f, 0.75f},
    {0.75f, 0.7f, 0.73f}, {0.7f, 0.75f, 0.75f}};
static_assert(std::size(k_CatalogueRatings) == k_CarModelCount);

// The catalogue cars and the live car. The worker fills the catalogue's
// designs and makes the owned car live once at start-up while the main thread
// only draws the title; afterwards the front end (main thread) changes
// g_CarConfig only while the loader is idle, and the car loader (worker) reads
// it when it builds car slot 0.
extern CarConfig g_CarCatalogue[k_CarModelCount];  // ratings from k_CatalogueRatings, designs from cars.ini
extern CarConfig g_CarConfig;                      // the live car; car slot 0 is built from it

// The live ratings plus 0.05 per tuning level, at most 1: what the screens show
// and what the race's engines pull with. The front end recomputes them (main
// thread, while the loader is idle); the race reads them on the worker.
extern float g_StatAcceleration;
extern float g_StatTopSpeed;
extern float g_StatHandling;
