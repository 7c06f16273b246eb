// The trackside object types and their parts: how many parts each type has
// and which model file each part comes from. Shared by the object models,
// the object placement and physics, and the data generator. Constant data
// and pure functions: any thread.
#pragma once

#include <array>
#include <string>

inline constexpr int k_ObjectTypeCount = 30;
inline constexpr int k_MaxObjectParts = 10;

// Parts of each object type.
extern const std::array<int, k_ObjectTypeCount> k_ObjectPartCounts;

// The model file of one part, empty for the parts that have none: part 1 of
// the types whose second part is a physical body only, and every part at or
// beyond the type's count.
std::string ObjectPartFile(int type, int part);
