/*
 * Holds the part counts and builds model paths: type 3, part 2 gives
 * "base/objects/object3part2.sbm", while type 0, part 1 gives an empty string.
 */
#include "core/ObjectParts.h"

const std::array<int, k_ObjectTypeCount> k_ObjectPartCounts = {
    2, 2, 2, 4, 4, 4, 5, 4, 4, 5, 2, 2, 1, 1, 5, 5, 5, 4, 1, 1, 1, 5, 5, 4, 0, 0, 0, 0, 0, 0};
static_assert(k_ObjectPartCounts.size() == k_ObjectTypeCount);

namespace {

// Types whose part 1 is a second physical body drawn by nothing.
bool IsBodyOnlyPart(int type, int part) {
  return part == 1 && (type == 0 || type == 1 || type == 2 || type == 10 || type == 11);
}

}  // namespace

std::string ObjectPartFile(int type, int part) {
  // The type range is tested first because it guards the array lookup that follows.
  if (type < 0 || type >= k_ObjectTypeCount || part < 0 || part >= k_ObjectPartCounts[type] ||
      IsBodyOnlyPart(type, part))
    return {};
  return "base/objects/object" + std::to_string(type) + "part" + std::to_string(part) + ".sbm";
}
