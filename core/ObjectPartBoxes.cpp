/*
 * Builds the constant box table from one small function per object shape, each returning a full
 * row set whose unused rows stay zero. Most shapes use Box, where every row is a body of its own;
 * PoleSign joins two rows into one body. Offsets are box centres, so a box standing on y = 0 has
 * half its height as its y offset: the 1.4 high cube sits at 0.7.
 */
#include "core/ObjectPartBoxes.h"

namespace {

using Rows = std::array<ObjectPartBox, k_MaxObjectParts>;

// A row whose box sits at its body's origin and gives the body's inertia.
ObjectPartBox Box(neV3 size, neV3 bodyOffset, float mass) { return {size, size, bodyOffset, {}, mass, 1}; }

// A pole with a plate on top: one body of two boxes.
Rows PoleSign(neV3 pole, neV3 poleInertia, neV3 plate, neV3 plateAt, neV3 plateInertia, neV3 bodyOffset, float mass) {
  // Row 0 leaves the body open and row 1 closes it, so both carry the same body offset and mass.
  // The plate's position is relative to the body: in Signpost the body is at y = 2 and the plate
  // at 2.5 inside it, so the plate's centre is at 4.5 and its lower edge at 4, the top of the
  // pole.
  Rows rows{};
  rows[0] = {pole, poleInertia, bodyOffset, {}, mass, 0};
  rows[1] = {plate, plateInertia, bodyOffset, plateAt, mass, 1};
  return rows;
}

Rows Signpost() { return PoleSign({0.15f, 4, 0.15f}, {1, 5, 0.15f}, {1, 1, 0.15f}, {0, 2.5f, 0}, {1, 5, 0.15f}, {0, 2, 0}, 2); }

Rows TallSign() {
  return PoleSign({0.25f, 9, 0.25f}, {0.5f, 10, 0.5f}, {0.9f, 1, 2.35f}, {0, 5, 0}, {0.7f, 10, 1.6f}, {0, 4.5f, 0}, 3);
}

Rows Billboard() {
  const neV3 panel{3, 3.6f, 0.15f}, leg{0.15f, 4, 0.35f};
  return {Box(panel, {-1.5f, 3, 0}, 3), Box(panel, {1.5f, 3, 0}, 3), Box(leg, {-2, 2, -0.26f}, 3),
          Box(leg, {2, 2, -0.26f}, 3)};
}

// Four walls 2.6 high centred at 1.3, with a 0.3 thick roof centred at 2.75, so its underside
// rests on the wall tops at 2.6.
Rows Booth() {
  const neV3 across{1.8f, 2.6f, 0.2f}, side{0.2f, 2.6f, 1.4f};
  return {Box(across, {0, 1.3f, 0.8f}, 2), Box(across, {0, 1.3f, -0.8f}, 2), Box(side, {0.8f, 1.3f, 0}, 2),
          Box(side, {-0.8f, 1.3f, 0}, 2), Box({1.8f, 0.3f, 1.8f}, {0, 2.75f, 0}, 2)};
}

Rows Barrier() {
  const neV3 post{0.15f, 2.2f, 0.25f};
  return {Box({3.4f, 1.4f, 0.15f}, {0, 1.4f, 0}, 3), Box({3.4f, 0.2f, 0.15f}, {0, 0.6f, 0}, 2),
          Box(post, {-1.78f, 1.1f, 0}, 2), Box(post, {1.78f, 1.1f, 0}, 2)};
}

Rows Fence() {
  const neV3 rail{3.4f, 0.3f, 0.15f}, railInertia{3.2f, 0.3f, 0.15f}, post{0.15f, 1.9f, 0.15f};
  Rows rows{};
  const float heights[] = {1.8f, 1.2f, 0.6f}, masses[] = {3, 2, 2};
  for (int i = 0; i < 3; ++i) rows[i] = {rail, railInertia, {0, heights[i], 0}, {}, masses[i], 1};
  rows[3] = Box(post, {-1.45f, 0.95f, -0.15f}, 2);
  rows[4] = Box(post, {1.45f, 0.95f, -0.15f}, 2);
  return rows;
}

// The crate sizes of the stacks.
const neV3 k_Cube{1.4f, 1.4f, 1.4f}, k_Tall{1, 2.2f, 1.4f}, k_Lying{2.2f, 1.4f, 1}, k_Small{1, 1, 1};

// Sizes and offsets pair up by index; changing a size means moving its offset and those of the
// crates resting on it.
Rows Stack(const std::array<neV3, 5>& sizes, const std::array<neV3, 5>& offsets, float mass) {
  Rows rows{};
  for (int i = 0; i < 5; ++i) rows[i] = Box(sizes[i], offsets[i], mass);
  return rows;
}

Rows Gantry() {
  const neV3 upright{0.15f, 5.6f, 1.5f}, beam{4, 0.15f, 1.5f};
  return {Box(upright, {-2.08f, 2.8f, 0}, 3), Box(upright, {2.08f, 2.8f, 0}, 3), Box(beam, {0, 2.8f, 0}, 3),
          Box(beam, {0, 5.5f, 0}, 3)};
}

const neV3 k_Drum{1.15f, 2, 1.15f};

// The list may hold at most k_MaxObjectParts offsets. Drums are 2 high, so the tiers are centred
// at y = 1, 3 and 5.
Rows Drums(std::initializer_list<neV3> offsets) {
  Rows rows{};
  int i = 0;
  for (const neV3& at : offsets) rows[i++] = Box(k_Drum, at, 3);
  return rows;
}

}  // namespace

// The position in this list is the object type, and each entry must fill as many rows as
// k_ObjectPartCounts gives for that type.
const std::array<Rows, k_ObjectTypeCount> k_ObjectPartBoxes = {
    Signpost(),
    Signpost(),
    Signpost(),
    Billboard(),
    Billboard(),
    Billboard(),
    Booth(),
    Barrier(),
    Barrier(),
    Fence(),
    TallSign(),
    TallSign(),
    Rows{Box(k_Cube, {0, 0.7f, 0}, 3)},
    Rows{Box(k_Tall, {0, 1.1f, 0}, 3)},
    Stack({k_Cube, k_Tall, k_Lying, k_Cube, k_Small},
          {neV3{0, 0.7f, -1.7f}, neV3{0, 1.1f, 1.7f}, neV3{0, 0.7f, 0}, neV3{0.5f, 2.1f, -0.5f}, neV3{0.1f, 3.3f, -0.1f}}, 3),
    Stack({k_Cube, k_Tall, k_Lying, k_Small, k_Cube},
          {neV3{0, 0.7f, 0}, neV3{2, 1.1f, 1}, neV3{1.7f, 0.7f, -1.8f}, neV3{-0.4f, 1.9f, -0.5f}, neV3{1.7f, 2.9f, 0.5f}}, 3),
    Stack({k_Cube, k_Cube, k_Cube, k_Cube, k_Cube},
          {neV3{0, 0.7f, 0}, neV3{0.5f, 2.1f, 0.3f}, neV3{0, 3.5f, 0}, neV3{-0.3f, 4.9f, -0.5f}, neV3{0, 6.3f, 0}}, 2),
    Gantry(),
    Drums({{0, 1, 0}}),
    Drums({{0, 1, 0}}),
    Drums({{0, 1, 0}}),
    Drums({{-1.3f, 1, 0}, {1.3f, 1, 0}, {-0.9f, 3, 0}, {0.9f, 3, 0}, {0, 5, 0}}),
    Drums({{0, 1, 0}, {-1.8f, 1, 0}, {1.8f, 1, 0}, {-0.9f, 3, 0}, {0.9f, 3, 0}}),
    Drums({{-0.75f, 1, -0.65f}, {0.75f, 1, -0.65f}, {0, 1, 0.75f}, {0, 3, -0.08f}}),
    Rows{}, Rows{}, Rows{}, Rows{}, Rows{}, Rows{},
};
static_assert(std::tuple_size_v<decltype(k_ObjectPartBoxes)> == k_ObjectTypeCount);
