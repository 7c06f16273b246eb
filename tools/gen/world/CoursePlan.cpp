/*
 * Draws random closed loops through the road network, turns each usable one into a course and
 * picks the thirty to keep. MakeCourses draws up to 40000 loops with RandomLoop; MakeCourse rounds
 * the junctions into a driving line, finds a level start, lays the waypoints and measures the
 * result. The choice then weighs length against roads shared with courses already picked, and
 * sorts by difficulty into championships. Fixed seed, stable sorts and ordered containers make
 * each run give the same list, which Courses() builds once and hands out by reference.
 */
#include "tools/gen/world/CoursePlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "tools/datawrite/Bytes.h"
#include "tools/gen/world/RoadNetwork.h"
#include "tools/gen/world/WorldPlan.h"

namespace {

constexpr float k_Pi = 3.14159265f;
// A target only: MakeCourse stretches or squeezes it so that a whole number of waypoints closes
// the lap.
constexpr float k_WaypointSpacing = 17.5f;
constexpr float k_ArrowLead = 50.0f;      // arrow signs start this far before a sharp turn
constexpr float k_SharpRadius = 70.0f;    // bends tighter than this get arrows
constexpr float k_SweepRadius = 50.0f;    // a bend this open and ...
constexpr float k_SweepLength = 60.0f;    // ... this long carries speed: a sweeper
constexpr float k_CornerGap = 30.0f;      // bends closer than this together count as one corner

// One way out of a junction.
struct Exit {
  int road;
  bool forward;
  int to;
};

// Lists each road twice, forward at its `from` node and backward at its `to` node, indexed like
// RoadNodes(). The order follows Roads(), so reordering the roads changes which loops the fixed
// seed draws.
std::vector<std::vector<Exit>> ExitsOfNodes() {
  std::vector<std::vector<Exit>> exits(RoadNodes().size());
  const std::vector<Road>& roads = Roads();
  for (size_t r = 0; r < roads.size(); ++r) {
    exits[roads[r].from].push_back({static_cast<int>(r), true, roads[r].to});
    exits[roads[r].to].push_back({static_cast<int>(r), false, roads[r].from});
  }
  return exits;
}

std::vector<PathPiece> StepPieces(const CourseStep& step) {
  const Road& road = Roads()[step.road];
  return step.forward ? road.pieces : ReversedPath(road.pieces);
}

// The driving line: the roads' centre lines, with the last and first 20 of
// two roads meeting at a right angle replaced by a quarter circle through the
// junction.
std::vector<PathPiece> DrivingLine(const std::vector<CourseStep>& steps, std::vector<CourseNode>& nodes) {
  std::vector<std::vector<PathPiece>> legs;
  for (const CourseStep& step : steps) legs.push_back(StepPieces(step));
  const size_t n = legs.size();
  nodes.clear();
  std::vector<PathPiece> turns(n);
  std::vector<bool> turning(n, false);
  for (size_t k = 0; k < n; ++k) {
    // The leg before step 0 is the last one, so the junction that closes the lap is rounded like
    // the others.
    std::vector<PathPiece>& before = legs[(k + n - 1) % n];
    std::vector<PathPiece>& after = legs[k];
    const float headingIn = before.back().EndHeading(), headingOut = after.front().heading;
    const GenVec in = HeadingVector(headingIn), out = HeadingVector(headingOut);
    // Taken before the leg is shortened below, while its first piece still starts at the junction
    // itself.
    const GenVec at = after.front().start;
    const Road& road = Roads()[steps[k].road];
    nodes.push_back({steps[k].forward ? road.from : road.to, in, out});
    // Going straight on gives a dot product near 1 and keeps both legs whole; a right angle gives
    // about 0 and is rounded.
    if (Dot(in, out) > 0.5f) continue;
    before.back().length -= k_CornerRadius;
    // Only start and length change, not the heading, so the pieces that touch a turning junction
    // must be straight and longer than the cut.
    after.front().start = after.front().At(k_CornerRadius);
    after.front().length -= k_CornerRadius;
    // Positive curvature bends right: the sign is +1 when the way out points to the right of the
    // way in.
    const float sign = Dot(out, RightOfHeading(headingIn)) > 0 ? 1.0f : -1.0f;
    turns[k] = {at - in * k_CornerRadius, headingIn, 0.5f * k_Pi * k_CornerRadius, sign / k_CornerRadius};
    turning[k] = true;
  }
  std::vector<PathPiece> line;
  for (size_t k = 0; k < n; ++k) {
    // Turn k leads into leg k, so a lap that turns at its first junction begins with the arc, not
    // with the road.
    if (turning[k]) line.push_back(turns[k]);
    line.insert(line.end(), legs[k].begin(), legs[k].end());
  }
  return line;
}

// Waypoint 0 goes near the middle of the longest straight whose ground is
// level from well behind the grid to well past the line.
bool FindStart(const std::vector<PathPiece>& line, float& startDistance) {
  std::vector<size_t> order;
  for (size_t k = 0; k < line.size(); ++k)
    if (line[k].Straight()) order.push_back(k);
  // Longest first; stable, so straights of equal length stay in driving order and the choice is
  // repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return line[a].length > line[b].length; });
  PathWalker walk(line);
  for (size_t k : order) {
    const PathPiece& piece = line[k];
    for (float offset : {0.0f, 15.0f, -15.0f, 30.0f, -30.0f, 45.0f, -45.0f, 60.0f, -60.0f}) {
      const float s = 0.5f * piece.length + offset;
      // Keeps the start 40 from the straight's beginning and 30 from its end, so both probes below
      // stay on it. On a straight of 100 the middle, 50, passes, as does 65, but 35 does not.
      if (s < 40 || s > piece.length - 30) continue;
      const GenVec behind = piece.At(s - 30), ahead = piece.At(s + 20);
      // The box round the two probes is padded by 9 on each side, so the ground beside the centre
      // line has to be level too.
      if (TerrainLevel(std::min(behind.x, ahead.x) - 9, std::min(behind.z, ahead.z) - 9,
                       std::max(behind.x, ahead.x) + 9, std::max(behind.z, ahead.z) + 9)) {
        // From a distance within the piece to one along the whole line, as the waypoints need.
        startDistance = walk.PieceStart(k) + s;
        return true;
      }
    }
  }
  return false;
}

struct Bend {
  float from, to;  // distances along the line
  int sign;        // +1 right
};

// Junction arcs and tight road bends alike, in driving order. The two halves of a chicane stay
// separate, since their arrows point opposite ways.
std::vector<Bend> SharpBends(const std::vector<PathPiece>& line) {
  std::vector<Bend> bends;
  PathWalker walk(line);
  for (size_t k = 0; k < line.size(); ++k)
    if (line[k].curvature != 0 && 1 / std::fabs(line[k].curvature) < k_SharpRadius)
      bends.push_back({walk.PieceStart(k), walk.PieceStart(k) + line[k].length, line[k].curvature > 0 ? 1 : -1});
  return bends;
}

// The arrow of the next sharp bend within the lead, or of the one being driven.
int SignAt(const std::vector<Bend>& bends, float length, float s) {
  float soonest = 1e9f;
  int sign = 0;
  for (const Bend& b : bends) {
    // What is left until the bend's end, wrapped over the lap. Waypoints run on past the line's
    // end, to less than two laps, so adding two keeps fmod's input positive. With a lap of 1000, a
    // bend from 20 to 51 and s = 980, 71 is left; that is within 31 + 50, so the arrow shows.
    const float into = std::fmod(b.to - s + 2 * length, length);
    if (into <= b.to - b.from + k_ArrowLead && into < soonest) {
      soonest = into;
      sign = b.sign > 0 ? CourseSign::ArrowRight : CourseSign::ArrowLeft;
    }
  }
  return sign;
}

// A waypoint has one type, so a checkpoint that also carries an arrow needs the combined value; 0
// becomes a plain checkpoint.
int WithCheckpoint(int sign) {
  if (sign == CourseSign::ArrowRight) return CourseSign::CheckpointArrowRight;
  if (sign == CourseSign::ArrowLeft) return CourseSign::CheckpointArrowLeft;
  return CourseSign::Checkpoint;
}

// Reads the character and height range from the figures, so FiguresOf calls it last.
std::string Describe(const Course& course, const CourseFigures& f) {
  std::vector<std::string> names;
  for (const CourseStep& step : course.steps) {
    const char* name = Roads()[step.road].name;
    // Unnamed roads have a null name and are skipped; a name shared by several roads is listed
    // once.
    if (name && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  int turns = 0;
  for (const CourseNode& n : course.nodes) turns += Dot(n.in, n.out) < 0.5f ? 1 : 0;
  std::string text = CharacterName(f.character);
  text += ": " + std::to_string(turns) + " junction turns";
  for (const std::string& name : names) text += ", " + name;
  if (f.heightRange >= 1.0f) {
    char climb[48];
    std::snprintf(climb, sizeof climb, "; %.0f of climb", f.heightRange);
    text += climb;
  }
  return text;
}

// Needs the steps, nodes, line and waypoints filled in already: heights come from the waypoints,
// the rest from the line and the junctions.
CourseFigures FiguresOf(const Course& course) {
  CourseFigures f;
  f.length = PathLength(course.line);
  float lastBendEnd = -1e9f, s = 0, sweep = 0;
  float tight = 0;
  for (const PathPiece& piece : course.line) {
    if (piece.curvature != 0) {
      const float radius = 1 / std::fabs(piece.curvature);
      // Measured from the end of the latest bend, so a chain of close bends stays one corner, and
      // only its first bend adds to the tight weight.
      if (s - lastBendEnd > k_CornerGap) {
        ++f.corners;
        // A junction turn weighs 1, a wider but still sharp bend 0.7.
        if (radius < k_SharpRadius) tight += radius <= k_CornerRadius ? 1.0f : 0.7f;
      }
      lastBendEnd = s + piece.length;
      if (radius > k_CornerRadius && piece.length > f.longestCurve) {
        f.longestCurve = piece.length;
        f.longestCurveRadius = radius;
      }
      if (radius >= k_SweepRadius && piece.length >= k_SweepLength) sweep += piece.length;
    }
    s += piece.length;
  }
  float low = 1e9f, high = -1e9f;
  for (const CourseWaypoint& w : course.waypoints) {
    low = std::min(low, w.position.y);
    high = std::max(high, w.position.y);
  }
  f.heightRange = high - low;
  const float kilometres = f.length / 1000.0f;
  // Tight corners per kilometre, less up to 4 for the share of the lap spent in sweepers. With 8
  // junction turns and 500 of sweepers in 2000, that is 4 - 1 = 3; the character is Mixed, as 4
  // per kilometre is not below the limit.
  f.difficulty = tight / kilometres - sweep / f.length * 4.0f;
  if (sweep == 0)
    f.character = CourseCharacter::Technical;
  else
    f.character = tight / kilometres < 4.0f ? CourseCharacter::Flowing : CourseCharacter::Mixed;
  f.description = Describe(course, f);
  return f;
}

// On false the course is only partly filled and must be dropped.
bool MakeCourse(const std::vector<CourseStep>& steps, Course& course) {
  course.steps = steps;
  course.line = DrivingLine(steps, course.nodes);
  const float length = PathLength(course.line);
  float start = 0;
  if (length < k_CourseMinLength || length > k_CourseMaxLength || !FindStart(course.line, start)) return false;
  // A lap of 800 gives 45.7, rounded to 46 waypoints 17.39 apart, so the gap from the last back to
  // the first equals the others.
  const int count = static_cast<int>(std::lround(length / k_WaypointSpacing));
  const float spacing = length / count;
  const std::vector<Bend> bends = SharpBends(course.line);
  PathWalker walk(course.line);
  course.waypoints.clear();
  for (int w = 0; w < count; ++w) {
    const float s = start + w * spacing;
    const GenVec p = walk.At(s, true).p;
    course.waypoints.push_back({OnTerrain(p.x, p.z, k_WaypointLift), SignAt(bends, length, s)});
  }
  // Checkpoints: the start line and three more spread over the lap.
  for (int q = 0; q < 4; ++q) {
    // Integer division spreads them to within one waypoint: 46 waypoints give 0, 11, 23 and 34.
    // The minimum length keeps the four distinct.
    CourseWaypoint& w = course.waypoints[static_cast<size_t>(q * count / 4)];
    w.type = WithCheckpoint(w.type);
  }
  course.start = course.waypoints[0].position;
  course.figures = FiguresOf(course);
  return true;
}

// A random loop: a walk that never meets itself until it comes back to
// where it started; empty when it runs into a dead end.
std::vector<CourseStep> RandomLoop(const std::vector<std::vector<Exit>>& exits, WorldRandom& random) {
  int startNode = random.Below(static_cast<int>(exits.size()));
  if (exits[startNode].empty()) return {};
  std::vector<bool> visited(exits.size(), false);
  std::vector<CourseStep> steps;
  int here = startNode, cameBy = -1;
  float length = 0;
  visited[here] = true;
  for (int guard = 0; guard < 60; ++guard) {
    std::vector<const Exit*> choices;
    for (const Exit& e : exits[here])
      if (e.road != cameBy && (!visited[e.to] || (e.to == startNode && steps.size() >= 2))) choices.push_back(&e);
    if (choices.empty()) return {};
    const Exit& e = *choices[random.Below(static_cast<int>(choices.size()))];
    steps.push_back({e.road, e.forward});
    length += Roads()[e.road].length;
    // Some slack over the limit, because rounding the turns shortens the lap; MakeCourse checks
    // the real length.
    if (length > k_CourseMaxLength + 200) return {};
    if (e.to == startNode) return steps;
    visited[e.to] = true;
    cameBy = e.road;
    here = e.to;
  }
  return {};
}

// A set forgets order and direction, so a loop driven backwards or from another junction counts as
// the same.
std::set<int> RoadsOf(const Course& c) {
  std::set<int> roads;
  for (const CourseStep& s : c.steps) roads.insert(s.road);
  return roads;
}

// How much of the shorter loop's roads the other one shares.
float Overlap(const std::set<int>& a, const std::set<int>& b) {
  size_t shared = 0;
  for (int r : a) shared += b.count(r);
  // Three shared roads between loops of 6 and 10 give 0.5; a short loop wholly inside a longer one
  // gives 1.
  return static_cast<float>(shared) / std::min(a.size(), b.size());
}

std::vector<Course> MakeCourses() {
  const std::vector<std::vector<Exit>> exits = ExitsOfNodes();
  WorldRandom random(31337);
  std::vector<Course> candidates;
  std::set<std::set<int>> seen;
  for (int attempt = 0; attempt < 40000 && candidates.size() < 1500; ++attempt) {
    std::vector<CourseStep> steps = RandomLoop(exits, random);
    if (steps.empty()) continue;
    Course course;
    std::set<int> roads;
    for (const CourseStep& s : steps) roads.insert(s.road);
    // Every course drives at least one bend, chicane or diagonal off the plain grid.
    const bool offGrid = std::any_of(steps.begin(), steps.end(), [](const CourseStep& s) { return Roads()[s.road].name; });
    if (!offGrid || seen.count(roads) || !MakeCourse(steps, course)) continue;
    // Recorded only once a course was made, so a rejected set of roads may be tried again from
    // another junction or the other way round.
    seen.insert(roads);
    candidates.push_back(std::move(course));
  }
  // About a third of each character, each as unlike the ones already chosen
  // as can be, spread over the lengths: picked in turn.
  constexpr int k_PerCharacter[] = {11, 10, 9};
  static_assert(std::size(k_PerCharacter) == static_cast<size_t>(CourseCharacter::Count));
  std::vector<Course> chosen;
  std::vector<std::set<int>> chosenRoads;
  std::vector<bool> taken(candidates.size(), false);
  // Each round tries for one pick, with the characters taking turns. The first 90 rounds keep to
  // the quotas, the last 30 take any character to fill the gaps.
  for (int round = 0; static_cast<int>(chosen.size()) < k_CourseCount && round < 4 * k_CourseCount; ++round) {
    const auto character = static_cast<CourseCharacter>(round % static_cast<int>(CourseCharacter::Count));
    int already = 0;
    for (const Course& c : chosen) already += c.figures.character == character ? 1 : 0;
    const bool anyCharacter = round >= 3 * k_CourseCount;
    if (!anyCharacter && already >= k_PerCharacter[static_cast<int>(character)]) continue;
    // The length this pick aims at walks through the range as the picks go.
    const float band = k_CourseMinLength + 100 + (k_CourseMaxLength - k_CourseMinLength - 300) *
                                                      (((round / 3) * 7) % 10) / 9.0f;
    int best = -1;
    float bestScore = 1e9f;
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (taken[i] || (!anyCharacter && candidates[i].figures.character != character)) continue;
      const std::set<int> roads = RoadsOf(candidates[i]);
      float overlap = 0;
      for (const std::set<int>& other : chosenRoads) overlap = std::max(overlap, Overlap(roads, other));
      // Sharing a quarter of the roads costs as much as being 400 off the wanted length. Only the
      // closest earlier choice counts, not the sum.
      const float score = overlap * 4 + std::fabs(candidates[i].figures.length - band) / 400.0f;
      if (score < bestScore) {
        bestScore = score;
        best = static_cast<int>(i);
      }
    }
    if (best < 0) continue;
    taken[best] = true;
    chosenRoads.push_back(RoadsOf(candidates[best]));
    chosen.push_back(candidates[best]);
  }
  if (static_cast<int>(chosen.size()) < k_CourseCount) throw std::runtime_error("too few courses in the street plan");
  // Gentlest first: race k of championship c is the (k * 6 + c)-th gentlest.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const Course& a, const Course& b) { return a.figures.difficulty < b.figures.difficulty; });
  std::vector<Course> tracks(k_CourseCount);
  const int sets = k_CourseCount / 5;
  // Deals the ranks out across the championships: with 6 sets, rank 8 is race 1 of championship 2,
  // track 11. This fills each slot once only while the course count is a multiple of 5.
  for (int rank = 0; rank < k_CourseCount; ++rank) tracks[(rank % sets) * 5 + rank / sets] = chosen[rank];
  return tracks;
}

}  // namespace

// Built on the first call; C++ makes other threads wait for it, and an exception leaves it to be
// tried again on the next call.
const std::vector<Course>& Courses() {
  static const std::vector<Course> courses = MakeCourses();
  return courses;
}

const char* CharacterName(CourseCharacter character) {
  // In the order of the enum, which the index relies on; the assert checks only the count.
  static const char* const k_Names[] = {"flowing", "mixed", "technical"};
  static_assert(std::size(k_Names) == static_cast<size_t>(CourseCharacter::Count));
  return k_Names[static_cast<int>(character)];
}

bool WriteCourseFile(const std::string& path, const Course& course) {
  ByteWriter out;
  // The last index, not the count: 46 waypoints write 45.
  out.I32(static_cast<int32_t>(course.waypoints.size()) - 1);
  for (const CourseWaypoint& w : course.waypoints) {
    out.F32(w.position.x);
    out.F32(w.position.y);
    out.F32(w.position.z);
    out.I32(w.type);
  }
  return WriteFileBytes(path, out.Bytes());
}
