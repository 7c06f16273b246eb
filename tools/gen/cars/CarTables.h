// Design data of the six car families shared by the table writer and the car
// models: where each family's lamps sit. Coordinates are in the car's frame
// before the family's body shift (x forward, y up, z to the right), one side;
// the game mirrors z for the other. The optics models are built around these
// points, on the body's surface, so the flares glow where the lamps are.
// Constant data: any thread may read it.
#pragma once

#include <array>

#include "core/CarConfig.h"

struct CarLampPoints {
  std::array<float, 3> head, tail, brake, reversing;
};

inline constexpr std::array<CarLampPoints, k_BodyFamilyCount> k_CarLampPoints{{
    {{3.795f, 0.00f, 1.05f}, {-3.557f, 0.16f, 1.12f}, {-3.566f, 0.16f, 0.80f}, {-3.574f, 0.04f, 0.56f}},
    {{3.694f, 0.05f, 1.05f}, {-3.657f, 0.24f, 1.10f}, {-3.666f, 0.24f, 0.78f}, {-3.674f, 0.12f, 0.55f}},
    {{4.057f, 0.15f, 1.15f}, {-3.703f, 0.30f, 1.20f}, {-3.712f, 0.30f, 0.88f}, {-3.719f, 0.18f, 0.62f}},
    {{3.432f, 0.08f, 1.02f}, {-3.355f, 0.26f, 1.08f}, {-3.363f, 0.26f, 0.76f}, {-3.371f, 0.14f, 0.52f}},
    {{3.685f, -0.02f, 1.00f}, {-3.457f, 0.14f, 1.08f}, {-3.465f, 0.14f, 0.76f}, {-3.475f, 0.02f, 0.52f}},
    {{3.622f, -0.08f, 1.08f}, {-3.958f, 0.20f, 1.12f}, {-3.965f, 0.20f, 0.80f}, {-3.974f, 0.08f, 0.56f}},
}};
