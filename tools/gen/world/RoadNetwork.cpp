/*
 * Builds the street plan once, on first use, and answers distance queries against it. The Network
 * constructor fixes the order: grid nodes and stretches, then chicane marks and opened corners,
 * then links, which cut T-junctions into the stretches still standing, and last the stretches
 * themselves, laid between those junctions. Roads are added through AddRoad, which checks their
 * shape, and CheckApart tests the finished set; a plan that breaks a rule throws. SegmentGrid
 * chops the centre lines into short segments, and ClearOfRoads and DistanceToRoads find the nearby
 * ones by bucket. Node ids are indexes into a vector that only grows, so they stay valid
 * throughout.
 */
#include "tools/gen/world/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/gen/world/WorldPlan.h"

namespace {

// Corners of the site's outer road opened into one curve of this radius.
struct OpenCorner {
  // Grid indexes of the junction to open. It must have exactly two roads, or OpenUp throws.
  int i, j;
  float radius;
  const char* name;
};
// Each radius has to leave a straight of at least 25 on both sides, so the neighbouring junctions
// must lie at least radius + 25 away: 175 for the 150 sweeper.
constexpr OpenCorner k_OpenCorners[] = {{6, 0, 150, "the south-east sweeper"},
                                        {0, 6, 100, "the north-west bend"},
                                        {0, 0, 60, "the south-west bend"}};

// A chicane half-way along the grid road from junction (i, j) to the next one
// along x or z: two pairs of 40-degree bends on radius 30, swinging out to the
// right of the direction of travel (side -1: to the left) and back.
struct ChicaneAt {
  int i, j;
  bool alongX;
  // Multiplies the turn angle. AddStretch lays roads toward rising coordinates, so side 1 swings
  // toward +z on a road along x and toward -x on a road along z.
  float side;
  const char* name;
};
constexpr ChicaneAt k_Chicanes[] = {{3, 1, true, 1, "the tank-farm chicane"},
                                    {3, 6, true, -1, "the north chicane"},
                                    {2, 3, false, 1, "the west chicane"},
                                    {0, 2, true, 1, "the south-west chicane"}};
// Radius and degrees of each of the four arcs, and the straight between the two pairs.
constexpr float k_ChicaneRadius = 30, k_ChicaneDegrees = 40, k_ChicaneMiddle = 10;

// A link road: from a point on a grid road, into the block along an arm, then
// its steps; the last step runs on to the next grid road ahead, where the
// link ends in a T-junction.
struct LinkStep {
  // Zero is the marker for a straight, so AddLink never lays an arc without a radius.
  float radius;   // 0: a straight of `amount` long
  float amount;   // the straight's length, or the turn in degrees (positive right)
};
// The start must lie on a grid road that is neither opened up nor bent by a chicane, and the turns
// must add up to a multiple of 90 degrees so that the link ends along an axis.
struct Link {
  float x, z;
  int arm;
  LinkStep steps[4];
  int stepCount;
  const char* name;
};
// The horseshoe, for example, leaves (140, 500) heading +z, runs to z 530, turns half round to the
// left on radius 50 and stands at (240, 530) heading -z, from where the closing straight takes it
// back to a grid road.
const Link k_Links[] = {
    {-60, -580, 2, {{0, 25}, {60, -45}, {0, 60}, {60, -45}}, 4, "the south diagonal"},
    {520, 120, 0, {{0, 25}, {50, 45}, {0, 60}, {50, 45}}, 4, "the east diagonal"},
    {-80, 60, 2, {{0, 25}, {80, -60}, {80, 60}}, 3, "the S-bend"},
    {140, 500, 2, {{0, 30}, {50, -180}}, 2, "the horseshoe"},
    {580, 500, 2, {{0, 25}, {100, -90}}, 2, "the north-east curve"},
    {-575, 120, 0, {{0, 25}, {80, 90}}, 2, "the west curve"},
};

constexpr float k_RoadsApart = 26;  // centre lines of roads that share no junction: pavements apart
// Roads that share a junction are bound to come together there, so CheckApart leaves out samples
// this close to it.
constexpr float k_NearJunction = 35;
// Junctions along a grid road keep this far apart, so two turns in a row leave
// a straight between them to settle the car.
constexpr float k_TeeSpacing = 60;

// A grid road between neighbouring junctions before it is laid. It only gathers what corners,
// chicanes and links do to it; AddStretch then turns it into one road, or several when T-junctions
// split it.
struct GridStretch {
  int from, to;  // grid node ids
  bool alongX;
  std::vector<std::pair<float, int>> tees;  // (coordinate along, node id) of T-junctions on it
  // Set when an opened corner replaces the stretch: no link may join it and no road is laid for
  // it.
  bool removed = false;
  const ChicaneAt* chicane = nullptr;
};

// Matches the order in which the constructor pushes the grid nodes, z index fastest; T-junctions
// come after them and leave these ids alone.
int GridNodeId(int i, int j) { return i * k_RoadLinesZ + j; }

// The constructor does all the work and throws on a plan that breaks a rule, so a Network that
// exists has passed the checks.
struct Network {
  std::vector<RoadNode> nodes;
  std::vector<Road> roads;

  Network() {
    for (int i = 0; i < k_RoadLinesX; ++i)
      for (int j = 0; j < k_RoadLinesZ; ++j) nodes.push_back({NodePosition(i, j)});
    std::vector<GridStretch> stretches;
    for (int i = 0; i < k_RoadLinesX; ++i)
      for (int j = 0; j < k_RoadLinesZ; ++j) {
        if (HasRoadAlongX(i, j)) stretches.push_back({GridNodeId(i, j), GridNodeId(i + 1, j), true, {}});
        if (HasRoadAlongZ(i, j)) stretches.push_back({GridNodeId(i, j), GridNodeId(i, j + 1), false, {}});
      }
    // Finds a stretch by its two ends in either order. The reference stays good because
    // `stretches` no longer grows once the grid loops are done.
    auto stretchOf = [&](int a, int b) -> GridStretch& {
      for (GridStretch& s : stretches)
        if ((s.from == a && s.to == b) || (s.from == b && s.to == a)) return s;
      throw std::runtime_error("no grid road between two junctions");
    };
    // Chicanes and opened corners must be settled before the links, since NodeOnGrid refuses a
    // T-junction on a chicane and passes over removed stretches.
    for (const ChicaneAt& c : k_Chicanes)
      stretchOf(GridNodeId(c.i, c.j), GridNodeId(c.i + (c.alongX ? 1 : 0), c.j + (c.alongX ? 0 : 1))).chicane = &c;
    for (const OpenCorner& corner : k_OpenCorners) OpenUp(corner, stretches);
    for (const Link& link : k_Links) AddLink(link, stretches);
    // Laid only after the links, when all the T-junctions that split a stretch are known.
    for (const GridStretch& s : stretches)
      if (!s.removed) AddStretch(s);
    // A road marks the arm it leaves by at `from`. At `to` its end heading points into the
    // junction, so the arm it occupies is the opposite one: a road arriving heading +x fills arm
    // 1, toward -x.
    for (const Road& road : roads) {
      nodes[road.from].arms[ArmOf(HeadingVector(road.pieces.front().heading))] = true;
      nodes[road.to].arms[ArmOf(HeadingVector(road.pieces.back().EndHeading()) * -1.0f)] = true;
    }
    CheckApart();
  }

  // Replaces the two stretches at a corner by a single road between their far ends. The corner's
  // node stays in the list, as taking it out would shift the ids after it.
  void OpenUp(const OpenCorner& corner, std::vector<GridStretch>& stretches) {
    const int id = GridNodeId(corner.i, corner.j);
    std::vector<int> ends;
    for (GridStretch& s : stretches)
      if (s.from == id || s.to == id) {
        s.removed = true;
        ends.push_back(s.from == id ? s.to : s.from);
      }
    if (ends.size() != 2) throw std::runtime_error("an opened corner is not a corner");
    GenVec a = nodes[ends[0]].position, c = nodes[id].position, b = nodes[ends[1]].position;
    GenVec in = Normalized(c - a), out = Normalized(b - c);
    PathBuilder path(a, HeadingOf(in));
    // A quarter circle touches both legs at one radius from the corner: with radius 60 the
    // straight stops 60 short of it and the arc ends 60 beyond it on the other leg.
    path.Straight(Length(c - a) - corner.radius);
    // The way out lying to the right of the way in means a right turn, which is positive.
    path.Arc(corner.radius, Dot(out, RightOfHeading(HeadingOf(in))) > 0 ? 90.0f : -90.0f);
    path.StraightTo(b);
    AddRoad(ends[0], ends[1], path.Take(), RoadKind::Link, corner.name);
  }

  // The node at a point of a grid road: its junction, or a new T-junction.
  int NodeOnGrid(GenVec p, std::vector<GridStretch>& stretches) {
    // Looking at existing nodes first lets a link end at a grid junction or share a T-junction
    // instead of doubling it.
    for (size_t n = 0; n < nodes.size(); ++n)
      if (Length(nodes[n].position - p) < 0.01f) return static_cast<int>(n);
    for (GridStretch& s : stretches) {
      if (s.removed) continue;
      GenVec a = nodes[s.from].position, b = nodes[s.to].position;
      float along = s.alongX ? p.x : p.z, lo = s.alongX ? a.x : a.z, hi = s.alongX ? b.x : b.z;
      // Offset from the stretch's line; with the range test on `along` it tells whether the point
      // lies on this stretch.
      float across = s.alongX ? p.z - a.z : p.x - a.x;
      if (std::fabs(across) > 0.01f || along < lo || along > hi) continue;
      if (along - lo < k_TeeSpacing || hi - along < k_TeeSpacing || s.chicane)
        throw std::runtime_error("a T-junction too near another");
      for (const auto& tee : s.tees)
        if (std::fabs(tee.first - along) < k_TeeSpacing) throw std::runtime_error("a T-junction too near another");
      // Takes the cross coordinate from the grid road, not from `p`, so the new node lies exactly
      // on the line despite rounding in the link's arcs.
      nodes.push_back({s.alongX ? GenVec{along, 0, a.z} : GenVec{a.x, 0, along}});
      s.tees.push_back({along, static_cast<int>(nodes.size()) - 1});
      return static_cast<int>(nodes.size()) - 1;
    }
    throw std::runtime_error("a link road that ends off the grid");
  }

  // Lays the link completely before asking for its nodes, because where it ends is known only
  // after its steps.
  void AddLink(const Link& link, std::vector<GridStretch>& stretches) {
    const GenVec start{link.x, 0, link.z};
    PathBuilder path(start, HeadingOf(ArmDirection(link.arm)));
    for (int k = 0; k < link.stepCount; ++k) {
      const LinkStep& step = link.steps[k];
      if (step.radius == 0)
        path.Straight(step.amount);
      else
        path.Arc(step.radius, step.amount);
    }
    // On to the next grid road ahead.
    GenVec d = HeadingVector(path.Heading()), at = path.At();
    // The arcs leave a little rounding in the heading; ArmOf allows for it but rejects a link
    // whose turns do not bring it back to an axis.
    if (ArmOf(d) < 0) throw std::runtime_error("a link road that ends off the axes");
    GenVec end = at;
    if (std::fabs(d.x) > 0.5f) {
      // Both searches are strict, the first line above or the last below, so a link standing on a
      // road line goes on to the one after it.
      auto next = d.x > 0 ? std::upper_bound(k_RoadX.begin(), k_RoadX.end(), at.x) : std::lower_bound(k_RoadX.begin(), k_RoadX.end(), at.x) - 1;
      end.x = *next;
    } else {
      auto next = d.z > 0 ? std::upper_bound(k_RoadZ.begin(), k_RoadZ.end(), at.z) : std::lower_bound(k_RoadZ.begin(), k_RoadZ.end(), at.z) - 1;
      end.z = *next;
    }
    path.StraightTo(end);
    const int from = NodeOnGrid(start, stretches), to = NodeOnGrid(end, stretches);
    AddRoad(from, to, path.Take(), RoadKind::Link, link.name);
  }

  // Sorts the two ends and the T-junctions by coordinate and lays one road between each
  // neighbouring pair: a stretch with one T-junction becomes two roads.
  void AddStretch(const GridStretch& s) {
    std::vector<std::pair<float, int>> points = s.tees;
    const GenVec a = nodes[s.from].position, b = nodes[s.to].position;
    points.push_back({s.alongX ? a.x : a.z, s.from});
    points.push_back({s.alongX ? b.x : b.z, s.to});
    std::sort(points.begin(), points.end());
    for (size_t k = 0; k + 1 < points.size(); ++k) {
      const int from = points[k].second, to = points[k + 1].second;
      const GenVec p = nodes[from].position, q = nodes[to].position;
      PathBuilder path(p, HeadingOf(Normalized(q - p)));
      // A chicane's stretch has no T-junctions, so the loop runs once and the swing sits midway
      // between its two junctions.
      if (s.chicane) {
        const float side = s.chicane->side, turn = k_ChicaneDegrees * side;
        // Ground covered along the road by the four arcs and the middle straight: 4 * 30 * sin 40
        // + 10, about 87.1. With 25 of straight at each end the stretch has to be at least 137.2
        // long. The arcs carry the road about 14 sideways and back.
        const float swing = 4 * k_ChicaneRadius * std::sin(k_ChicaneDegrees * 3.14159265f / 180.0f) + k_ChicaneMiddle;
        path.Straight(0.5f * (Length(q - p) - swing));
        path.Arc(k_ChicaneRadius, turn);
        path.Arc(k_ChicaneRadius, -turn);
        path.Straight(k_ChicaneMiddle);
        path.Arc(k_ChicaneRadius, -turn);
        path.Arc(k_ChicaneRadius, turn);
      }
      path.StraightTo(q);
      AddRoad(from, to, path.Take(), s.chicane ? RoadKind::Chicane : RoadKind::Grid,
              s.chicane ? s.chicane->name : nullptr);
    }
  }

  // The gate for grid roads, opened corners and links alike; it takes the pieces over and stores
  // them with their total length.
  void AddRoad(int from, int to, std::vector<PathPiece> pieces, RoadKind kind, const char* name) {
    if (pieces.front().length < 25 || pieces.back().length < 25 || !pieces.front().Straight() ||
        !pieces.back().Straight())
      throw std::runtime_error("a road without a straight at each junction");
    // Curves and diagonals lie on level ground: a road across a ramp runs along an axis.
    for (const PathPiece& piece : pieces) {
      GenVec d = HeadingVector(piece.heading);
      if (piece.Straight() && ArmOf(d) >= 0) continue;
      // Tests a square as wide as the pavements around points 2 apart, so the ground under the
      // whole width has to be level, not just the centre line.
      for (float s = 0; s <= piece.length; s += 2) {
        GenVec p = piece.At(s);
        if (!TerrainLevel(p.x - k_PavementOuter, p.z - k_PavementOuter, p.x + k_PavementOuter, p.z + k_PavementOuter))
          throw std::runtime_error("a curved road on sloping ground");
      }
    }
    float length = PathLength(pieces);
    roads.push_back({from, to, std::move(pieces), length, kind, name});
  }

  // Compares samples 3 apart along each pair of roads. Roads that cross have samples within 3 of
  // each other, far below the 26 allowed, so the spacing does not hide a crossing.
  void CheckApart() const {
    std::vector<std::vector<GenVec>> samples;
    for (const Road& road : roads) {
      // The walker keeps a reference to the pieces, so the road must outlive it.
      PathWalker walk(road.pieces);
      std::vector<GenVec> points;
      for (float s = 0; s <= walk.Length(); s += 3) points.push_back(walk.At(s, false).p);
      samples.push_back(points);
    }
    for (size_t r = 0; r < roads.size(); ++r)
      for (size_t q = r + 1; q < roads.size(); ++q) {
        // Positions of the junctions both roads touch; it stays empty for roads that do not meet,
        // which are then compared over their full length.
        std::vector<GenVec> shared;
        for (int n : {roads[r].from, roads[r].to})
          if (n == roads[q].from || n == roads[q].to) shared.push_back(nodes[n].position);
        auto nearShared = [&](GenVec p) {
          for (GenVec s : shared)
            if (Length(p - s) < k_NearJunction) return true;
          return false;
        };
        for (GenVec p : samples[r]) {
          if (nearShared(p)) continue;
          for (GenVec o : samples[q])
            if (!nearShared(o) && Length(p - o) < k_RoadsApart) throw std::runtime_error("two roads run into each other");
        }
      }
  }
};

// A function static is built by the first caller while other threads wait. If the constructor
// throws, nothing is kept and the next call tries again.
const Network& TheNetwork() {
  static const Network network;
  return network;
}

// Segments of the road centre lines, bucketed on a coarse grid for the
// clearance queries.
constexpr float k_BucketSize = 64;
// The extra bucket takes the remainder when the world's width is not a multiple of 64, and the far
// edge itself.
constexpr int k_Buckets = static_cast<int>(2 * k_WorldHalfExtent / k_BucketSize) + 1;

struct Segment {
  GenVec a, b;
};

// Coordinates outside the world fall into the edge buckets, so queries reaching past the border
// stay within the array.
int BucketOf(float c) { return std::clamp(static_cast<int>((c + k_WorldHalfExtent) / k_BucketSize), 0, k_Buckets - 1); }

struct SegmentGrid {
  std::vector<Segment> segments;
  std::vector<std::vector<int>> buckets = std::vector<std::vector<int>>(k_Buckets * k_Buckets);
  SegmentGrid() {
    for (const Road& road : TheNetwork().roads) {
      PathWalker walk(road.pieces);
      // Rounding up keeps segments at most 2 long: a road 87.1 long gets 44 steps of about 1.98.
      // RectSegmentDistance samples with that length in mind.
      const int steps = std::max(1, static_cast<int>(std::ceil(walk.Length() / 2.0f)));
      GenVec last = walk.At(0, false).p;
      for (int k = 1; k <= steps; ++k) {
        GenVec p = walk.At(walk.Length() * k / steps, false).p;
        const int id = static_cast<int>(segments.size());
        segments.push_back({last, p});
        // Enters the segment in the buckets its bounding box touches. One near a bucket edge is
        // listed more than once, which costs a repeated test but changes no answer.
        for (int bx = BucketOf(std::min(last.x, p.x)); bx <= BucketOf(std::max(last.x, p.x)); ++bx)
          for (int bz = BucketOf(std::min(last.z, p.z)); bz <= BucketOf(std::max(last.z, p.z)); ++bz)
            buckets[bx * k_Buckets + bz].push_back(id);
        last = p;
      }
    }
  }
};

const SegmentGrid& Segments() {
  static const SegmentGrid grid;
  return grid;
}

float PointSegmentDistance(float x, float z, const Segment& s) {
  float dx = s.b.x - s.a.x, dz = s.b.z - s.a.z, l2 = dx * dx + dz * dz;
  // Position of the nearest point along the segment, held to its ends; a segment of no length
  // counts as its point `a`.
  float t = l2 > 0 ? std::clamp(((x - s.a.x) * dx + (z - s.a.z) * dz) / l2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(x - (s.a.x + t * dx), z - (s.a.z + t * dz));
}

// Distance from a segment to an axis-aligned rectangle, 0 when they meet.
float RectSegmentDistance(float minX, float minZ, float maxX, float maxZ, const Segment& s) {
  auto inside = [&](GenVec p) { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; };
  if (inside(s.a) || inside(s.b)) return 0;
  // The segment crossing the rectangle passes within it; sample it finely enough for the 2-long segments.
  for (float t = 0.25f; t < 1; t += 0.25f)
    if (inside(Lerp(s.a, s.b, t))) return 0;
  // Between a rectangle and a segment that do not meet, the shortest distance starts at a corner
  // of one or an end of the other, so those are all that need measuring.
  float best = PointSegmentDistance(minX, minZ, s);
  for (GenVec c : {GenVec{minX, 0, maxZ}, GenVec{maxX, 0, minZ}, GenVec{maxX, 0, maxZ}})
    best = std::min(best, PointSegmentDistance(c.x, c.z, s));
  for (GenVec p : {s.a, s.b}) {
    // How far the point lies beyond the nearer side on each axis, 0 within its span. For a
    // rectangle from 0 to 10 both ways and the point (13, 14) this gives 3 and 4, so 5.
    float dx = std::max({minX - p.x, 0.0f, p.x - maxX}), dz = std::max({minZ - p.z, 0.0f, p.z - maxZ});
    best = std::min(best, std::hypot(dx, dz));
  }
  return best;
}

}  // namespace

// The order defines the arm numbers used to index RoadNode::arms.
GenVec ArmDirection(int arm) {
  constexpr GenVec k_Arms[k_ArmCount] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  return k_Arms[arm];
}

// Needs a unit vector. The threshold lets through about 0.8 degrees of error; -1 means off the
// axes, which AddRoad and SectionsOf use to tell diagonals from grid-aligned straights.
int ArmOf(GenVec d) {
  for (int arm = 0; arm < k_ArmCount; ++arm)
    if (Dot(d, ArmDirection(arm)) > 0.9999f) return arm;
  return -1;
}

const std::vector<RoadNode>& RoadNodes() { return TheNetwork().nodes; }
const std::vector<Road>& Roads() { return TheNetwork().roads; }

// Grows the rectangle by `reach` before choosing buckets: a segment nearer than that has a point
// in the grown area and so is listed in a visited bucket. A distance of exactly `reach` counts as
// clear.
bool ClearOfRoads(float minX, float minZ, float maxX, float maxZ, float margin) {
  const SegmentGrid& grid = Segments();
  const float reach = k_PavementOuter + margin;
  for (int bx = BucketOf(minX - reach); bx <= BucketOf(maxX + reach); ++bx)
    for (int bz = BucketOf(minZ - reach); bz <= BucketOf(maxZ + reach); ++bz)
      for (int id : grid.buckets[bx * k_Buckets + bz])
        if (RectSegmentDistance(minX, minZ, maxX, maxZ, grid.segments[id]) < reach) return false;
  return true;
}

float DistanceToRoads(GenVec p) {
  const SegmentGrid& grid = Segments();
  // Widen the search until the nearest segment found lies within it.
  for (float reach = k_BucketSize;; reach *= 2) {
    float best = 1e9f;
    for (int bx = BucketOf(p.x - reach); bx <= BucketOf(p.x + reach); ++bx)
      for (int bz = BucketOf(p.z - reach); bz <= BucketOf(p.z + reach); ++bz)
        for (int id : grid.buckets[bx * k_Buckets + bz])
          best = std::min(best, PointSegmentDistance(p.x, p.z, grid.segments[id]));
    // A hit farther than `reach` is not final. With reach 64 the buckets may yield a segment 90
    // away while one 70 away lies in a bucket not yet visited, so the search doubles to 128. The
    // second test ends the loop when there is nothing to find.
    if (best <= reach || reach > 4 * k_WorldHalfExtent) return best;
  }
}
