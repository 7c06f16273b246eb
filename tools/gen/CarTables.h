// Design data of the six car families shared by the table writer and the car
// models: where each family's lamps sit. Coordinates are in the car's frame
// before the family's body shift (x forward, y up, z to the right), one side;
// the game mirrors z for the other. The optics models are built around these
// points, on the body's surface, so the flares glow where the lamps are.
#pragma once

#include <array>

struct CarLampPoints {
  std::array<float, 3> head, tail, brake, reversing;
};

inline constexpr int k_CarFamilyCount = 6;
inline constexpr std::array<CarLampPoints, k_CarFamilyCount> k_CarLampPoints{{
    {{0.0f, 0.00f, 1.05f}, {0.0f, 0.16f, 1.12f}, {0.0f, 0.16f, 0.80f}, {0.0f, 0.04f, 0.56f}},
    {{0.0f, 0.05f, 1.05f}, {0.0f, 0.24f, 1.10f}, {0.0f, 0.24f, 0.78f}, {0.0f, 0.12f, 0.55f}},
    {{0.0f, 0.15f, 1.15f}, {0.0f, 0.30f, 1.20f}, {0.0f, 0.30f, 0.88f}, {0.0f, 0.18f, 0.62f}},
    {{0.0f, 0.08f, 1.02f}, {0.0f, 0.26f, 1.08f}, {0.0f, 0.26f, 0.76f}, {0.0f, 0.14f, 0.52f}},
    {{0.0f, -0.02f, 1.00f}, {0.0f, 0.14f, 1.08f}, {0.0f, 0.14f, 0.76f}, {0.0f, 0.02f, 0.52f}},
    {{0.0f, -0.08f, 1.08f}, {0.0f, 0.20f, 1.12f}, {0.0f, 0.20f, 0.80f}, {0.0f, 0.08f, 0.56f}},
}};
