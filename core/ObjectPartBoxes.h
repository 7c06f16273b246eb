// The collision boxes of the trackside object types: the constant rows from
// which each placed object builds its rigid bodies. Also read by the data
// generator, whose part models are shaped to these boxes. Constant data: any
// thread may read it.
#pragma once

#include <array>
#include <cstdint>

#include "core/ObjectParts.h"
#include "physics/neMath.h"

struct ObjectPartBox {
  neV3 boxSize;         // full extents of the part's collision box
  neV3 inertiaBoxSize;  // box used for the body's inertia
  neV3 bodyOffset;      // rest position of the body this row ends, in the object's frame
  neV3 boxOffset;       // the box's position inside its body
  float mass;           // of the body this row ends
  uint8_t endsBody;     // this row closes a body; the next row starts a new one
};

// By type and part; rows from a type's part count on are never read.
extern const std::array<std::array<ObjectPartBox, k_MaxObjectParts>, k_ObjectTypeCount> k_ObjectPartBoxes;
