#include "tools/gen/world/CoursePlan.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/datawrite/Bytes.h"
#include "tools/gen/world/WorldPlan.h"

namespace {

constexpr float k_WaypointSpacing = 17.5f;
constexpr float k_ArrowLead = 50.0f;  // arrow signs start this far before a turn

using BlockSet = std::set<std::pair<int, int>>;

bool InSet(const BlockSet& set, int bx, int bz) { return set.count({bx, bz}) != 0; }

// The block set's outline as a closed walk of junctions, or empty when the
// outline is not one simple loop.
std::vector<std::pair<int, int>> Outline(const BlockSet& set) {
  // Boundary edges: x-edge (i, j) from node (i, j) to (i + 1, j) lies between
  // blocks (i, j - 1) and (i, j); z-edge (i, j) between (i - 1, j) and (i, j).
  std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> edges;
  std::vector<int> degree(k_RoadLinesX * k_RoadLinesZ, 0);
  auto add = [&](int i0, int j0, int i1, int j1) {
    edges.insert({{i0, j0}, {i1, j1}});
    ++degree[i0 * k_RoadLinesZ + j0];
    ++degree[i1 * k_RoadLinesZ + j1];
  };
  for (int i = 0; i < k_BlocksX; ++i)
    for (int j = 0; j < k_RoadLinesZ; ++j)
      if (InSet(set, i, j - 1) != InSet(set, i, j)) add(i, j, i + 1, j);
  for (int i = 0; i < k_RoadLinesX; ++i)
    for (int j = 0; j < k_BlocksZ; ++j)
      if (InSet(set, i - 1, j) != InSet(set, i, j)) add(i, j, i, j + 1);
  for (int d : degree)
    if (d != 0 && d != 2) return {};
  auto has = [&](std::pair<int, int> a, std::pair<int, int> b) {
    return edges.count({a, b}) != 0 || edges.count({b, a}) != 0;
  };
  std::vector<std::pair<int, int>> walk{edges.begin()->first, edges.begin()->second};
  while (walk.size() <= edges.size()) {
    auto here = walk.back(), before = walk[walk.size() - 2];
    const std::pair<int, int> next[4] = {{here.first + 1, here.second},
                                         {here.first - 1, here.second},
                                         {here.first, here.second + 1},
                                         {here.first, here.second - 1}};
    bool moved = false;
    for (auto n : next)
      if (n != before && has(here, n)) {
        walk.push_back(n);
        moved = true;
        break;
      }
    if (!moved) return {};
    if (walk.back() == walk.front()) break;
  }
  if (walk.back() != walk.front() || walk.size() - 1 != edges.size()) return {};
  walk.pop_back();
  return walk;
}

struct Line {
  GenVec a, b;
};
struct Arc {
  GenVec centre, from, to;  // from and to relative to the centre, radius long
  int turn;             // +1 right, -1 left
};

// The driving line as alternating straights and turns: straight k runs from
// corner k to corner k + 1, turn k at corner k.
struct DrivingLine {
  std::vector<Line> straights;
  std::vector<Arc> turns;
  std::vector<float> straightStart, turnStart;  // distances along the line
  float length = 0;

  GenVec At(float s) const {
    s = std::fmod(s, length);
    if (s < 0) s += length;
    for (size_t k = 0; k < turns.size(); ++k) {
      float arcLength = 1.5707963f * k_CornerRadius;
      if (s < turnStart[k] + arcLength) {
        float f = (s - turnStart[k]) / arcLength * 1.5707963f;
        const Arc& a = turns[k];
        return a.centre + a.from * std::cos(f) + a.to * std::sin(f);
      }
      float straightLength = Length(straights[k].b - straights[k].a);
      if (s < straightStart[k] + straightLength)
        return straights[k].a + Normalized(straights[k].b - straights[k].a) * (s - straightStart[k]);
    }
    return straights.back().b;
  }
};

DrivingLine LineThrough(const std::vector<CourseNode>& nodes) {
  std::vector<CourseNode> corners;
  for (const CourseNode& n : nodes)
    if (Dot(n.in, n.out) < 0.5f) corners.push_back(n);
  DrivingLine line;
  const float r = k_CornerRadius;
  for (size_t k = 0; k < corners.size(); ++k) {
    const CourseNode& c = corners[k];
    const CourseNode& next = corners[(k + 1) % corners.size()];
    GenVec p = NodePosition(c.i, c.j), q = NodePosition(next.i, next.j);
    Arc arc{p + (c.out - c.in) * r, c.out * -r, c.in * r, Cross(c.in, c.out).y < 0 ? 1 : -1};
    line.turnStart.push_back(line.length);
    line.turns.push_back(arc);
    line.length += 1.5707963f * r;
    line.straightStart.push_back(line.length);
    line.straights.push_back({p + c.out * r, q - c.out * r});
    line.length += Length(q - p) - 2 * r;
  }
  return line;
}

// Waypoint 0 goes half-way along the longest straight whose ground is level
// from well behind the grid to well past the line.
bool FindStart(const DrivingLine& line, float& startDistance) {
  std::vector<size_t> order(line.straights.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  auto lengthOf = [&](size_t k) { return Length(line.straights[k].b - line.straights[k].a); };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lengthOf(a) > lengthOf(b); });
  for (size_t k : order) {
    float length = lengthOf(k);
    for (float offset : {0.0f, 15.0f, -15.0f, 30.0f, -30.0f, 45.0f, -45.0f, 60.0f, -60.0f}) {
      float s = 0.5f * length + offset;
      if (s < 40 || s > length - 30) continue;
      GenVec d = Normalized(line.straights[k].b - line.straights[k].a);
      GenVec behind = line.straights[k].a + d * (s - 30), ahead = line.straights[k].a + d * (s + 20);
      if (TerrainLevel(std::min(behind.x, ahead.x) - 9, std::min(behind.z, ahead.z) - 9,
                       std::max(behind.x, ahead.x) + 9, std::max(behind.z, ahead.z) + 9)) {
        startDistance = line.straightStart[k] + s;
        return true;
      }
    }
  }
  return false;
}

int SignAt(const DrivingLine& line, float s) {
  const float arcLength = 1.5707963f * k_CornerRadius;
  for (size_t k = 0; k < line.turns.size(); ++k) {
    float into = std::fmod(line.turnStart[k] + arcLength - s + 2 * line.length, line.length);
    if (into <= arcLength + k_ArrowLead)
      return line.turns[k].turn > 0 ? CourseSign::ArrowRight : CourseSign::ArrowLeft;
  }
  return 0;
}

int WithCheckpoint(int sign) {
  if (sign == CourseSign::ArrowRight) return CourseSign::CheckpointArrowRight;
  if (sign == CourseSign::ArrowLeft) return CourseSign::CheckpointArrowLeft;
  return CourseSign::Checkpoint;
}

bool MakeCourse(const BlockSet& set, bool reverse, Course& course) {
  std::vector<std::pair<int, int>> walk = Outline(set);
  if (walk.empty()) return false;
  if (reverse) std::reverse(walk.begin(), walk.end());
  const size_t n = walk.size();
  course.nodes.clear();
  for (size_t k = 0; k < n; ++k) {
    auto prev = walk[(k + n - 1) % n], here = walk[k], next = walk[(k + 1) % n];
    course.nodes.push_back(
        {here.first, here.second,
         Normalized(NodePosition(here.first, here.second) - NodePosition(prev.first, prev.second)),
         Normalized(NodePosition(next.first, next.second) - NodePosition(here.first, here.second))});
  }
  DrivingLine line = LineThrough(course.nodes);
  float start = 0;
  if (line.length < k_CourseMinLength || line.length > k_CourseMaxLength || !FindStart(line, start)) return false;
  const int count = static_cast<int>(std::lround(line.length / k_WaypointSpacing));
  const float spacing = line.length / count;
  course.waypoints.clear();
  for (int w = 0; w < count; ++w) {
    float s = start + w * spacing;
    GenVec p = line.At(s);
    course.waypoints.push_back({OnTerrain(p.x, p.z, k_WaypointLift), SignAt(line, s)});
  }
  // Checkpoints: the start line and three more spread over the lap.
  for (int q = 0; q < 4; ++q) {
    CourseWaypoint& w = course.waypoints[static_cast<size_t>(q * count / 4)];
    w.type = WithCheckpoint(w.type);
  }
  course.start = course.waypoints[0].position;
  return true;
}

// Grows a set of whole lots from a seed block.
BlockSet GrowLots(WorldRandom& random, int targetBlocks) {
  BlockSet set;
  auto addLot = [&](int bx, int bz) {
    int lot = LotOfBlock(bx, bz);
    for (int x = 0; x < k_BlocksX; ++x)
      for (int z = 0; z < k_BlocksZ; ++z)
        if (LotOfBlock(x, z) == lot) set.insert({x, z});
  };
  addLot(random.Below(k_BlocksX), random.Below(k_BlocksZ));
  for (int tries = 0; tries < 40 && static_cast<int>(set.size()) < targetBlocks; ++tries) {
    auto it = set.begin();
    std::advance(it, random.Below(static_cast<int>(set.size())));
    const int dx[4] = {1, -1, 0, 0}, dz[4] = {0, 0, 1, -1};
    int d = random.Below(4);
    int bx = it->first + dx[d], bz = it->second + dz[d];
    if (bx < 0 || bz < 0 || bx >= k_BlocksX || bz >= k_BlocksZ || InSet(set, bx, bz)) continue;
    addLot(bx, bz);
  }
  return set;
}

std::vector<Course> MakeCourses() {
  std::vector<Course> courses;
  std::set<BlockSet> used;
  WorldRandom random(31337);
  while (static_cast<int>(courses.size()) < k_CourseCount) {
    BlockSet set = GrowLots(random, 1 + random.Below(7));
    if (used.count(set)) continue;
    Course course;
    if (!MakeCourse(set, courses.size() % 2 == 1, course)) continue;
    used.insert(set);
    courses.push_back(course);
  }
  return courses;
}

}  // namespace

const std::vector<Course>& Courses() {
  static const std::vector<Course> courses = MakeCourses();
  return courses;
}

bool WriteCourseFile(const std::string& path, const Course& course) {
  ByteWriter out;
  out.I32(static_cast<int32_t>(course.waypoints.size()) - 1);
  for (const CourseWaypoint& w : course.waypoints) {
    out.F32(w.position.x);
    out.F32(w.position.y);
    out.F32(w.position.z);
    out.I32(w.type);
  }
  return WriteFileBytes(path, out.Bytes());
}
