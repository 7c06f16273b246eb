// Design data of the six car families shared by the table writer and the car
// models: where each family's lamps sit. Coordinates are in the car's frame
// before the family's body shift (x forward, y up, z to the right), one side;
// the game mirrors z for the other.
#pragma once

#include <array>

#include "frontend/CarConfig.h"

struct CarLampPoints {
  std::array<float, 3> head, tail, brake, reversing;
};

inline constexpr std::array<CarLampPoints, k_BodyFamilyCount> k_CarLampPoints{{
    {{3.75f, 0.15f, 1.30f}, {-3.55f, 0.26f, 1.35f}, {-3.55f, 0.24f, 1.05f}, {-3.52f, 0.12f, 0.80f}},
    {{3.65f, 0.12f, 1.28f}, {-3.42f, 0.22f, 1.33f}, {-3.42f, 0.20f, 1.03f}, {-3.40f, 0.08f, 0.78f}},
    {{3.85f, 0.18f, 1.35f}, {-3.50f, 0.28f, 1.38f}, {-3.50f, 0.26f, 1.08f}, {-3.48f, 0.14f, 0.82f}},
    {{3.35f, 0.14f, 1.25f}, {-3.02f, 0.24f, 1.30f}, {-3.02f, 0.22f, 1.00f}, {-3.00f, 0.10f, 0.76f}},
    {{3.70f, 0.14f, 1.30f}, {-3.45f, 0.26f, 1.35f}, {-3.45f, 0.24f, 1.05f}, {-3.43f, 0.12f, 0.80f}},
    {{3.55f, 0.10f, 1.28f}, {-3.20f, 0.20f, 1.33f}, {-3.20f, 0.18f, 1.03f}, {-3.18f, 0.06f, 0.78f}},
}};
