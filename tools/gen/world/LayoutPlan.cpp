#include "tools/gen/world/LayoutPlan.h"

#include <cmath>

#include "tools/gen/world/RoadNetwork.h"
#include "tools/gen/world/WorldPlan.h"

namespace {

float YawOf(GenVec direction) { return std::atan2(-direction.z, direction.x); }

// Moves a coordinate off the quadtree's cell borders, where an object would
// belong to two cells.
float OffCellBorder(float c) {
  float cells = (c + k_WorldHalfExtent) / k_QuadCellSize;
  float nearest = std::round(cells);
  if (std::fabs(cells - nearest) * k_QuadCellSize < 0.05f) c += cells >= nearest ? 0.1f : -0.1f;
  return c;
}

// Objects off the asphalt and kerbs of every road (but the side roads a
// course closes off), apart from each other, on level ground and clear of
// the start grid.
constexpr float k_OffTheRoad = 9.5f;

class Layout {
 public:
  explicit Layout(const Course& course) : course_(course) {}

  void Place(int type, GenVec at, GenVec xAxis, float footRadius, bool acrossARoad = false) {
    if (static_cast<int>(objects_.size()) >= k_MaxLayoutObjects) return;
    at.x = OffCellBorder(at.x);
    at.z = OffCellBorder(at.z);
    GenVec flat{at.x - course_.start.x, 0, at.z - course_.start.z};
    if (Length(flat) < 35.0f) return;  // the start grid stays clear
    if (!TerrainLevel(at.x - footRadius, at.z - footRadius, at.x + footRadius, at.z + footRadius)) return;
    if (!acrossARoad && DistanceToRoads(at) < k_OffTheRoad) return;
    for (size_t k = 0; k < objects_.size(); ++k) {
      GenVec apart{objects_[k].foot.x - at.x, 0, objects_[k].foot.z - at.z};
      if (Length(apart) < 0.6f * (footRadius + radii_[k])) return;
    }
    objects_.push_back({type, OnTerrain(at.x, at.z), YawOf(xAxis)});
    radii_.push_back(footRadius);
  }
  std::vector<PlacedObject> Take() { return std::move(objects_); }

 private:
  const Course& course_;
  std::vector<PlacedObject> objects_;
  std::vector<float> radii_;
};

// A line of objects across a side road, just beyond the junction.
void BlockArm(Layout& layout, GenVec node, GenVec arm, int style) {
  GenVec across{-arm.z, 0, arm.x};
  GenVec mouth = node + arm * 10.5f;
  switch (style % 4) {
    case 0:
      for (float s : {-5.7f, -1.9f, 1.9f, 5.7f})
        layout.Place(7 + (style / 4) % 2, mouth + across * s, across, 2.5f, true);
      break;
    case 1:
      for (float s : {-5.2f, -1.75f, 1.75f, 5.2f}) layout.Place(9, mouth + across * s, across, 2.5f, true);
      break;
    case 2:
      for (float s : {-5.6f, -2.8f, 0.0f, 2.8f, 5.6f})
        layout.Place(18 + (style / 4) % 3, mouth + across * s, across, 1.5f, true);
      break;
    default:
      for (float s : {-5.0f, 0.0f, 5.0f}) layout.Place(21 + (style / 4) % 3, mouth + across * s, across, 3.0f, true);
      break;
  }
}

// What stands along one straight: a family of object types and its spacing.
struct RoadsideTheme {
  int types[3];
  int typeCount;
  float lateral, spacing, footRadius;
  bool facesTraffic;  // the object's +x across the road (a sign's face toward the cars)
};
constexpr RoadsideTheme k_Themes[] = {
    {{0, 1, 2}, 3, 10.5f, 24, 1.5f, true},      // signs on poles
    {{3, 4, 5}, 3, 11.0f, 40, 4.0f, false},     // billboards facing the road
    {{10, 11, 0}, 2, 11.5f, 45, 2.0f, false},   // tall signs
    {{12, 13, 0}, 2, 11.0f, 18, 1.5f, false},   // crates
    {{14, 15, 16}, 3, 12.5f, 38, 3.5f, false},  // stacks
    {{18, 19, 20}, 3, 10.5f, 14, 1.0f, false},  // drums
    {{21, 22, 23}, 3, 12.0f, 32, 3.0f, false},  // drum piles
    {{9, 0, 0}, 1, 10.5f, 3.5f, 2.0f, false},   // a run of fence sections
    {{6, 17, 0}, 2, 12.5f, 50, 2.5f, true},     // booths and gantries
};

void Roadside(Layout& layout, GenVec a, GenVec b, int theme, int side) {
  const RoadsideTheme& t = k_Themes[theme % std::size(k_Themes)];
  GenVec d = Normalized(b - a), right{-d.z, 0, d.x};
  float length = Length(b - a);
  int k = 0;
  // Fences run in one stretch near the middle; everything else spreads out.
  float first = 20, last = length - 20;
  if (t.typeCount == 1) {
    first = 0.5f * length - 25;
    last = 0.5f * length + 25;
  }
  for (float s = first; s <= last; s += t.spacing, ++k) {
    GenVec at = a + d * s + right * (side * t.lateral);
    GenVec xAxis = t.facesTraffic ? right : d;
    layout.Place(t.types[k % t.typeCount], at, xAxis, t.footRadius);
  }
}

// On the outside of a bend, where a car that runs wide ends up: barriers with
// a sign post at each end round the fast bends, crates and drums at the tight
// ones.
void OutsideOfBend(Layout& layout, const PathPiece& bend, int style) {
  const float radius = 1 / std::fabs(bend.curvature), outward = bend.curvature > 0 ? -1.0f : 1.0f;
  const bool fast = radius >= 70;
  const float spacing = fast ? 7.0f : 5.0f, lateral = fast ? 10.5f : 11.0f;
  const int count = std::max(1, static_cast<int>(bend.length / spacing));
  for (int k = 0; k <= count; ++k) {
    const float s = bend.length * k / count;
    const float heading = bend.HeadingAt(s);
    const GenVec along = HeadingVector(heading), out = RightOfHeading(heading) * outward;
    const GenVec at = bend.At(s) + out * lateral;
    if (fast) {
      const bool post = k == 0 || k == count;
      layout.Place(post ? style % 3 : 7 + style % 2, at, post ? out * -1.0f : along, post ? 1.5f : 2.0f);
    } else {
      constexpr int k_Tight[] = {12, 13, 18, 19, 20, 12};
      layout.Place(k_Tight[(k + style) % std::size(k_Tight)], at, along, 1.2f);
    }
  }
}

}  // namespace

std::vector<PlacedObject> LayoutFor(const Course& course, int courseIndex) {
  Layout layout(course);
  const size_t n = course.nodes.size();
  for (size_t k = 0; k < n; ++k) {
    const CourseNode& node = course.nodes[k];
    const RoadNode& junction = RoadNodes()[node.node];
    const GenVec p = junction.position;
    int style = static_cast<int>(k) * 5 + courseIndex * 3;
    for (int arm = 0; arm < k_ArmCount; ++arm) {
      const GenVec d = ArmDirection(arm);
      const bool used = Dot(d, node.out) > 0.5f || Dot(d, node.in) < -0.5f;
      if (junction.arms[arm] && !used) BlockArm(layout, p, d, style++);
    }
    if (Dot(node.in, node.out) < 0.5f) {
      const int outside[] = {14, 15, 16, 12, 13, 21, 22, 23, 6};
      // Beyond the pavement's corner, clear of the lot fence 16 off both roads.
      layout.Place(outside[(k + courseIndex) % std::size(outside)], p + node.in * 13.0f - node.out * 13.0f, node.in,
                   3.0f);
    }
    // Along the road to the next junction: its straights lined by a theme, its bends guarded.
    const CourseStep& step = course.steps[k];
    const Road& road = Roads()[step.road];
    const std::vector<PathPiece> pieces = step.forward ? road.pieces : ReversedPath(road.pieces);
    const int theme = static_cast<int>(k) + courseIndex * 2;
    for (const PathPiece& piece : pieces) {
      if (!piece.Straight()) {
        OutsideOfBend(layout, piece, style++);
        continue;
      }
      if (piece.length < 60) continue;
      Roadside(layout, piece.start, piece.End(), theme, 1);
      Roadside(layout, piece.start, piece.End(), theme + 4, -1);
    }
  }
  return layout.Take();
}

Ms3dModelOut LayoutModel(const std::vector<PlacedObject>& objects) {
  WorldMeshBuilder mesh(k_ObjectTypesUsed);
  for (const PlacedObject& o : objects) {
    GenVec along = Along(o.yaw);
    mesh.Triangle(o.type, {o.foot, 0, 0}, {o.foot + along, 1, 0}, {o.foot + GenVec{0, 1, 0}, 0, 1});
  }
  return mesh.Model();
}
