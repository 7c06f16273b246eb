// The car catalogue's constant tables.
#pragma once

#include <iterator>

#include "frontend/CarConfig.h"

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
