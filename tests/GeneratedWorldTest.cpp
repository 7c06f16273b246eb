// The generated race world read back by the game's own readers, and the rules
// the game relies on checked over the whole set: courses that the lap logic,
// the opponents and the minimap can use, layouts whose objects stand on the
// terrain in exactly one cell, and a quadtree file that matches the meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/DataTables.h"
#include "core/MeshModel.h"
#include "core/Ms3dModel.h"
#include "core/VecMath.h"
#include "render/Quadtree.h"
#include "render/QuadtreeFile.h"
#include "core/ObjectPartBoxes.h"
#include "simulation/TracksideObjects.h"
#include "tests/support/MeshProbe.h"
#include "tests/support/TestFiles.h"

namespace {

const char* const k_WorldModelFiles[k_WorldModelCount] = {"main_road", "main_map", "main_transparency", "add_map",
                                                          "add_transparency"};

// The collision model's groups: the ground, then the faces of what stands on it.
constexpr int32_t k_GroundGroup = 0, k_SolidGroup = 1, k_CollisionGroups = 2;

std::string ModelPath(const std::string& name) { return "base/world/models/" + name + ".sbm"; }

bool ReadModel(const std::string& path, MeshData& out) {
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  return !bytes.empty() && DecodeMs3d(bytes.data(), bytes.size(), out);
}

// The groups of a mesh whose material's texture is one of the files.
std::vector<int32_t> GroupsTextured(const MeshData& mesh, std::initializer_list<std::string> files) {
  std::vector<int32_t> groups;
  for (int32_t g = 0; g < mesh.numGroups; ++g) {
    const int32_t m = mesh.groups[g].materialIndex;
    if (m >= 0 && std::find(files.begin(), files.end(), mesh.materials[m].textureFile) != files.end())
      groups.push_back(g);
  }
  return groups;
}

bool IsCheckpoint(WaypointType type) {
  return type == WaypointType::Checkpoint || type == WaypointType::CheckpointArrowRight ||
         type == WaypointType::CheckpointArrowLeft;
}

// A collision box of a placed object at rest: turned about the vertical only.
struct RestBox {
  neV3 centre, xAxis, zAxis;
  neV3 half;
};

std::vector<RestBox> RestBoxesOf(const TracksideObject& o) {
  std::vector<RestBox> boxes;
  size_t bodyStart = 0;
  const auto& rows = k_ObjectPartBoxes[o.type];
  for (int32_t part = 0; part < o.partCount; ++part) {
    const ObjectPartBox& row = rows[part];
    boxes.push_back({row.boxOffset, o.restRotation[0], o.restRotation[2], row.boxSize * 0.5f});
    if (!row.endsBody) continue;
    neV3 body = o.restPosition + o.restRotation * row.bodyOffset;
    for (size_t b = bodyStart; b < boxes.size(); ++b) boxes[b].centre = body + o.restRotation * boxes[b].centre;
    bodyStart = boxes.size();
  }
  return boxes;
}

// Overlap by more than a millimetre; boxes that only touch are apart.
bool BoxesOverlap(const RestBox& a, const RestBox& b) {
  const float slack = 1e-3f;
  neV3 d = b.centre - a.centre;
  if (std::fabs(d.y) >= a.half.y + b.half.y - slack) return false;
  for (const neV3& axis : {a.xAxis, a.zAxis, b.xAxis, b.zAxis}) {
    auto reach = [&](const RestBox& box) {
      return box.half.x * std::fabs(box.xAxis.Dot(axis)) + box.half.z * std::fabs(box.zAxis.Dot(axis));
    };
    if (std::fabs(d.Dot(axis)) >= reach(a) + reach(b) - slack) return false;
  }
  return true;
}

// Flat distance between the segments a -> b and c -> d (x and z only).
float SegmentGap(const float* a, const float* b, const float* c, const float* d) {
  auto pointToSegment = [](const float* p, const float* s, const float* e) {
    const double dx = e[0] - s[0], dz = e[2] - s[2], length2 = dx * dx + dz * dz;
    double t = length2 > 0 ? ((p[0] - s[0]) * dx + (p[2] - s[2]) * dz) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p[0] - (s[0] + t * dx), p[2] - (s[2] + t * dz));
  };
  auto side = [](const float* p, const float* s, const float* e) {
    return (e[0] - s[0]) * (p[2] - s[2]) - (e[2] - s[2]) * (p[0] - s[0]);
  };
  if (side(c, a, b) * side(d, a, b) < 0 && side(a, c, d) * side(b, c, d) < 0) return 0.0f;  // they cross
  return static_cast<float>(std::min({pointToSegment(a, c, d), pointToSegment(b, c, d), pointToSegment(c, a, b),
                                      pointToSegment(d, a, b)}));
}

// True when the flat segment s -> e passes through the box's footprint by
// more than a millimetre; one that only touches it keeps out.
bool SegmentMeetsBox(const float* s, const float* e, const RestBox& box) {
  const float slack = 1e-3f;
  double lo = 0, hi = 1;
  for (int k = 0; k < 2; ++k) {
    const neV3& axis = k == 0 ? box.xAxis : box.zAxis;
    const float half = (k == 0 ? box.half.x : box.half.z) - slack;
    const double start = (s[0] - box.centre.x) * axis.x + (s[2] - box.centre.z) * axis.z;
    const double step = (e[0] - s[0]) * axis.x + (e[2] - s[2]) * axis.z;
    if (std::fabs(step) < 1e-9) {
      if (std::fabs(start) > half) return false;
      continue;
    }
    double t0 = (-half - start) / step, t1 = (half - start) / step;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0), hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  return true;
}

// The whole generated world, read once for all tests.
struct GeneratedWorld {
  MeshData terrain, road;
  MeshData layers[k_WorldModelCount];
  bool read = true;
  GeneratedWorld() {
    read = ReadModel(ModelPath("physic"), terrain);
    for (int m = 0; m < k_WorldModelCount; ++m) read = ReadModel(ModelPath(k_WorldModelFiles[m]), layers[m]) && read;
  }
};

const GeneratedWorld& World() {
  static const GeneratedWorld world;
  return world;
}

}  // namespace

TEST(GeneratedWorld, ModelsReadBackWithTheirTextures) {
  const GeneratedWorld& world = World();
  ASSERT_TRUE(world.read);
  EXPECT_GT(world.terrain.numTriangles, 0);
  for (int m = 0; m < k_WorldModelCount; ++m) {
    const MeshData& model = world.layers[m];
    EXPECT_GT(model.numTriangles, 0) << k_WorldModelFiles[m];
    for (int32_t i = 0; i < model.numMaterials; ++i) {
      EXPECT_GT(model.materials[i].transparency, 0.5f) << k_WorldModelFiles[m];
      // The near layers draw with the main layers' textures, material by material.
      const MeshData& textured = world.layers[m >= 3 ? m - 2 : m];
      ASSERT_LT(i, textured.numMaterials) << k_WorldModelFiles[m];
      std::string texture = "base/world/textures/" + textured.materials[i].textureFile;
      EXPECT_FALSE(ReadFileBytes(texture).empty()) << texture;
    }
  }
  EXPECT_EQ(world.layers[3].numMaterials, world.layers[1].numMaterials);
  EXPECT_EQ(world.layers[4].numMaterials, world.layers[2].numMaterials);
}

TEST(GeneratedWorld, TerrainFacesUpEverywhere) {
  const MeshData& terrain = World().terrain;
  ASSERT_EQ(terrain.numGroups, k_CollisionGroups);
  const MeshGroup& ground = terrain.groups[k_GroundGroup];
  EXPECT_GT(ground.numTriangles, 0);
  for (int32_t n = 0; n < ground.numTriangles; ++n) {
    const int32_t i = ground.triangleIndices[n];
    const float* p[3];
    for (int k = 0; k < 3; ++k) p[k] = terrain.vertices[terrain.triangles[i].vertexIndices[k]].position;
    // Counter-clockwise seen from above: the face normal points up.
    double ny = (p[1][2] - p[0][2]) * (p[2][0] - p[0][0]) - (p[1][0] - p[0][0]) * (p[2][2] - p[0][2]);
    ASSERT_GT(ny, 0.0) << "triangle " << i;
  }
}

// Every upright face of what the world draws standing on the ground (hall,
// shed and office walls, containers, tanks, walls, fences, doors, crane legs,
// blocks; not trees, weeds, pallets or thin metal poles) is matched by a
// face of the collision model on it or just in front of it (a tank's stands
// at its plinth's edge): a short segment across the face meets the solid group.
TEST(GeneratedWorld, EveryStandingFaceOfTheWorldStopsACar) {
  const GeneratedWorld& world = World();
  ASSERT_TRUE(world.read);
  const std::vector<int32_t> groundGroup{k_GroundGroup}, solidGroup{k_SolidGroup};
  SurfaceProbe ground(world.terrain, &groundGroup), solid(world.terrain, &solidGroup);
  const std::initializer_list<std::string> solidTextures = {
      "cladding.tga", "brick.tga", "container.tga", "tank.tga", "concrete_wall.tga",
      "door.tga",     "windows.tga", "fence.tga"};
  int checked = 0, open = 0;
  for (int m : {1, 2, 3}) {  // main_map, main_transparency, add_map
    const MeshData& layer = world.layers[m];
    const MeshData& textured = world.layers[m >= 3 ? m - 2 : m];
    for (int32_t g = 0; g < layer.numGroups; ++g) {
      const int32_t material = layer.groups[g].materialIndex;
      if (material < 0 || std::find(solidTextures.begin(), solidTextures.end(),
                                    textured.materials[material].textureFile) == solidTextures.end())
        continue;
      for (int32_t n = 0; n < layer.groups[g].numTriangles; ++n) {
        const MeshTriangle& tri = layer.triangles[layer.groups[g].triangleIndices[n]];
        const float* p[3];
        for (int k = 0; k < 3; ++k) p[k] = layer.vertices[tri.vertexIndices[k]].position;
        const neV3 a(p[0][0], p[0][1], p[0][2]), b(p[1][0], p[1][1], p[1][2]), c(p[2][0], p[2][1], p[2][2]);
        neV3 normal = (b - a).Cross(c - a);
        if (normal.Length() < 1e-6f) continue;
        normal *= 1.0f / normal.Length();
        if (std::fabs(normal.y) > 0.05f) continue;  // roofs, tops, the slopes of a roof
        const neV3 centre = (a + b + c) * (1.0f / 3.0f);
        float floor = 0;
        ASSERT_TRUE(ground.HeightAt(centre.x, centre.z, floor));
        if (std::min({a.y, b.y, c.y}) > floor + 0.6f) continue;  // above a car: stacks, gables, rims
        ++checked;
        const neV3 from = centre + normal * 0.75f, to = centre - normal * 0.3f;
        if (!solid.SegmentCrosses(&from.x, &to.x) && ++open <= 10)
          ADD_FAILURE() << textured.materials[material].textureFile << " face at (" << centre.x << ", " << centre.y
                        << ", " << centre.z << ") has no collision";
      }
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(open, 0);
}

TEST(GeneratedWorld, QuadtreeFileMatchesTheMeshesAndHoldsTheWorld) {
  const GeneratedWorld& world = World();
  ASSERT_TRUE(world.read);
  std::vector<uint8_t> file;
  ASSERT_TRUE(ReadQuadtreeFileBytes(k_QuadtreeFilePath, file));
  int32_t groups[k_WorldModelCount];
  for (int m = 0; m < k_WorldModelCount; ++m) groups[m] = world.layers[m].numGroups;
  // The reader refuses a file whose list counts differ from the models' group counts.
  ASSERT_TRUE(BuildWorldQuadtreeFrom(file, groups, {}));
  EXPECT_EQ(g_LastCellIndex, k_MaxWorldCells - 1);
  int64_t triangles = 0;
  for (int32_t c = 0; c < g_WorldCellCount; ++c) {
    const WorldCell& cell = g_WorldCells[c];
    for (int m = 0; m < k_WorldModelCount; ++m)
      for (int32_t g = 0; g < cell.meshCount[m]; ++g)
        for (int32_t t = 0; t < cell.mesh[m][g].count; ++t) {
          const CellTriangle& tri = cell.mesh[m][g].triangles[t];
          ++triangles;
          for (int k = 0; k < 3; ++k) {
            ASSERT_GE(tri.position[k][1], -20.0f);
            ASSERT_LE(tri.position[k][1], 250.0f);
            ASSERT_LE(std::fabs(tri.position[k][0] - cell.centre[0]), cell.halfSize + 1e-3f);
            ASSERT_LE(std::fabs(tri.position[k][2] - cell.centre[2]), cell.halfSize + 1e-3f);
          }
        }
  }
  int64_t meshTriangles = 0;
  for (const MeshData& layer : world.layers) meshTriangles += layer.numTriangles;
  EXPECT_GE(triangles, meshTriangles);  // cutting on the cell grid only adds pieces

  // Every trackside object of every layout lands in exactly one cell: none
  // stands on a cell border.
  for (int track = 1; track <= k_TrackCount; ++track) {
    MeshData layout;
    ASSERT_TRUE(ReadModel(ModelPath("objects" + std::to_string(track)), layout));
    std::vector<ObjectFoot> feet = LayoutObjectFeet(layout, layout.numTriangles);
    BinTracksideObjects(feet, g_WorldCells, g_WorldCellCount);
    std::vector<int> listed(feet.size(), 0);
    for (int32_t c = 0; c < g_WorldCellCount; ++c)
      for (int32_t i = 0; i < g_WorldCells[c].objectCount; ++i) ++listed[g_WorldCells[c].objects[i]];
    for (size_t r = 0; r < listed.size(); ++r) EXPECT_EQ(listed[r], 1) << "track " << track << ", object " << r;
  }
  DestroyWorldQuadtree();
}

TEST(GeneratedWorld, EveryCourseFollowsTheRoadsAndTheLapRules) {
  const GeneratedWorld& world = World();
  ASSERT_TRUE(world.read);
  SurfaceProbe terrain(world.terrain), road(world.layers[0]);
  std::set<std::vector<int>> shapes;
  for (int track = 1; track <= k_TrackCount; ++track) {
    SCOPED_TRACE("track " + std::to_string(track));
    ASSERT_TRUE(LoadRaceWaypoints(track));
    const int count = g_LastWaypoint + 1;
    ASSERT_LE(count, k_MaxWaypoints);
    EXPECT_TRUE(IsCheckpoint(g_Waypoints[0].type));
    int checkpoints = 0;
    float length = 0;
    std::vector<int> shape;
    for (int i = 0; i < count; ++i) {
      const Waypoint& w = g_Waypoints[i];
      const neV3& p = w.position;
      checkpoints += IsCheckpoint(w.type) ? 1 : 0;
      int type = static_cast<int>(w.type);
      EXPECT_TRUE(type >= 0 && type <= 5) << "waypoint " << i;
      // The closing step counts too: the course is a loop.
      float step = FlatDistance(p, g_Waypoints[(i + 1) % count].position);
      EXPECT_LT(step, 25.0f) << "waypoint " << i;
      length += step;
      EXPECT_TRUE(p.x > -608 && p.x < 774 && p.z > -614 && p.z < 769) << "waypoint " << i;
      float ground = 0, surface = 0;
      ASSERT_TRUE(terrain.HeightAt(p.x, p.z, ground)) << "waypoint " << i;
      EXPECT_NEAR(p.y - ground, 0.8f, 1e-3f) << "waypoint " << i;
      // On the drawn road, which is 14 wide about its centre line.
      EXPECT_TRUE(road.HeightAt(p.x, p.z, surface)) << "waypoint " << i;
      shape.push_back(static_cast<int>(std::lround(p.x)));
      shape.push_back(static_cast<int>(std::lround(p.z)));
    }
    EXPECT_GE(checkpoints, 2);
    EXPECT_GE(length, 790.0f);
    EXPECT_LE(length, 2500.0f);
    EXPECT_TRUE(shapes.insert(shape).second) << "the same loop as an earlier track";

    // The start grid: level and on the road from 14 behind the line to 9 past it, 9 wide.
    const neV3& s = g_Waypoints[0].position;
    float dx = g_Waypoints[1].position.x - s.x, dz = g_Waypoints[1].position.z - s.z;
    float l = std::hypot(dx, dz);
    dx /= l, dz /= l;
    float startGround = 0;
    ASSERT_TRUE(terrain.HeightAt(s.x, s.z, startGround));
    for (float along = -14; along <= 9; along += 1)
      for (float across = -4.5f; across <= 4.5f; across += 1.5f) {
        float x = s.x + dx * along - dz * across, z = s.z + dz * along + dx * across, h = 0, r = 0;
        ASSERT_TRUE(terrain.HeightAt(x, z, h));
        EXPECT_NEAR(h, startGround, 1e-3f) << along << ", " << across;
        EXPECT_TRUE(road.HeightAt(x, z, r)) << along << ", " << across;
      }
  }
}

// Plain 2D geometry of a course's waypoints.
struct Flat {
  float x, z;
};
Flat FlatOf(const neV3& p) { return {p.x, p.z}; }
float Cross2(Flat a, Flat b, Flat c) { return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x); }
float Distance2(Flat a, Flat b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The radius of the circle through three points; huge when they line up.
float CircleRadius(Flat a, Flat b, Flat c) {
  const float twiceArea = std::fabs(Cross2(a, b, c));
  return twiceArea < 1e-4f ? 1e9f : Distance2(a, b) * Distance2(b, c) * Distance2(c, a) / (2 * twiceArea);
}

// Where segment a-b crosses segment c-d away from their ends.
bool SegmentsCross(Flat a, Flat b, Flat c, Flat d, Flat& at) {
  const float d1 = Cross2(c, d, a), d2 = Cross2(c, d, b), d3 = Cross2(a, b, c), d4 = Cross2(a, b, d);
  if ((d1 > 0) == (d2 > 0) || (d3 > 0) == (d4 > 0)) return false;
  const float t = d1 / (d1 - d2);
  at = {a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)};
  return true;
}

TEST(GeneratedWorld, EveryCourseDrivesLikeARoadCourse) {
  const GeneratedWorld& world = World();
  ASSERT_TRUE(world.read);
  const MeshData& roadLayer = world.layers[0];
  const std::vector<int32_t> drivingGroups = GroupsTextured(roadLayer, {"road.tga", "junction.tga"});
  const std::vector<int32_t> junctionGroups = GroupsTextured(roadLayer, {"junction.tga"});
  ASSERT_EQ(drivingGroups.size(), 2u);
  SurfaceProbe terrain(world.terrain), surface(roadLayer, &drivingGroups), junctions(roadLayer, &junctionGroups);
  auto onJunction = [&](Flat p) {
    float h = 0;
    return junctions.HeightAt(p.x, p.z, h);
  };
  int coursesWithASweep = 0;
  for (int track = 1; track <= k_TrackCount; ++track) {
    SCOPED_TRACE("track " + std::to_string(track));
    ASSERT_TRUE(LoadRaceWaypoints(track));
    const int count = g_LastWaypoint + 1;
    std::vector<Flat> p;
    for (int i = 0; i < count; ++i) p.push_back(FlatOf(g_Waypoints[i].position));
    auto at = [&](int i) { return p[(i % count + count) % count]; };
    // Waypoints near a junction, where the line rounds the corner inside the crossing.
    std::vector<bool> nearJunction(count, false);
    for (int i = 0; i < count; ++i) {
      Flat a = at(i - 1), c = at(i + 1);
      float tx = c.x - a.x, tz = c.z - a.z, l = std::hypot(tx, tz);
      for (float s = -25; s <= 25; s += 1)
        nearJunction[i] = nearJunction[i] || onJunction({p[i].x + tx / l * s, p[i].z + tz / l * s});
    }
    // The change of heading at waypoint k, radians, positive to the right.
    auto turn = [&](int k) {
      Flat u = at(k - 1), v = at(k), w = at(k + 1);
      float a1 = std::atan2(v.z - u.z, v.x - u.x), a2 = std::atan2(w.z - v.z, w.x - v.x), d = a2 - a1;
      if (d > 3.14159265f) d -= 6.2831853f;
      if (d < -3.14159265f) d += 6.2831853f;
      return d;
    };
    bool sweep = false;
    for (int i = 0; i < count; ++i) {
      // No corner of the line tighter than radius 12: neither the circle through
      // three waypoints nor the turn at one over the length either side of it.
      EXPECT_GE(CircleRadius(at(i - 1), at(i), at(i + 1)), 12.0f) << "waypoint " << i;
      EXPECT_GE(0.5f * (Distance2(at(i - 1), at(i)) + Distance2(at(i), at(i + 1))) / std::fabs(turn(i)), 12.0f)
          << "waypoint " << i;
      // Asphalt 14 wide about the line, away from the junctions' corners.
      Flat a = at(i - 1), c = at(i + 1);
      float tx = (c.x - a.x) / Distance2(a, c), tz = (c.z - a.z) / Distance2(a, c), h = 0;
      for (float side : {-6.9f, 6.9f}) {
        if (nearJunction[i]) continue;
        EXPECT_TRUE(surface.HeightAt(p[i].x - tz * side, p[i].z + tx * side, h)) << "waypoint " << i << ", " << side;
      }
      // No grade steeper than 12 in 100, metre by metre.
      Flat b = at(i + 1);
      const int steps = static_cast<int>(Distance2(p[i], b));
      float last = 0;
      ASSERT_TRUE(terrain.HeightAt(p[i].x, p[i].z, last));
      for (int k = 1; k <= steps; ++k) {
        float f = static_cast<float>(k) / steps, height = 0;
        ASSERT_TRUE(terrain.HeightAt(p[i].x + f * (b.x - p[i].x), p[i].z + f * (b.z - p[i].z), height));
        EXPECT_LE(std::fabs(height - last) * steps / Distance2(p[i], b), 0.12f) << "waypoint " << i;
        last = height;
      }
      // A bend of radius 30 or more away from the junctions: four turns of one
      // hand in a row (some 90 of curve), each as sharp as such a curve turns.
      auto bendRadius = [&](int k) {
        return std::fabs(turn(k)) < 1e-4f ? 1e9f : Distance2(at(k), at(k + 1)) / std::fabs(turn(k));
      };
      bool bend = true;
      for (int k = i; k < i + 4; ++k)
        bend = bend && !nearJunction[k % count] && (turn(k) > 0) == (turn(i) > 0) && bendRadius(k) >= 30 &&
               bendRadius(k) <= 250;
      sweep = sweep || bend;
    }
    coursesWithASweep += sweep ? 1 : 0;
    // The line meets itself only on a drawn junction.
    for (int i = 0; i < count; ++i)
      for (int j = i + 2; j < count; ++j) {
        if (i == 0 && j == count - 1) continue;
        Flat cross{};
        if (!SegmentsCross(p[i], at(i + 1), p[j], at(j + 1), cross)) continue;
        EXPECT_TRUE(onJunction(cross)) << "segments " << i << " and " << j << " cross off a junction";
      }
  }
  EXPECT_GE(coursesWithASweep, 20);
}

TEST(GeneratedWorld, LayoutObjectsStandOnTheTerrainOffTheStartGrid) {
  const GeneratedWorld& world = World();
  ASSERT_TRUE(world.read);
  SurfaceProbe terrain(world.terrain);
  std::set<int> typesUsed;
  for (int track = 1; track <= k_TrackCount; ++track) {
    SCOPED_TRACE("track " + std::to_string(track));
    MeshData layout;
    ASSERT_TRUE(ReadModel(ModelPath("objects" + std::to_string(track)), layout));
    ASSERT_TRUE(LoadRaceWaypoints(track));
    EXPECT_GT(layout.numTriangles, 0);
    EXPECT_LE(layout.numTriangles, 1000);
    EXPECT_LE(layout.numGroups, 30);
    for (int32_t g = 0; g < layout.numGroups; ++g)
      for (int32_t n = 0; n < layout.groups[g].numTriangles; ++n) {
        typesUsed.insert(g);
        const MeshTriangle& tri = layout.triangles[layout.groups[g].triangleIndices[n]];
        const float* foot = layout.vertices[tri.vertexIndices[0]].position;
        const float* next = layout.vertices[tri.vertexIndices[1]].position;
        float ground = 0;
        ASSERT_TRUE(terrain.HeightAt(foot[0], foot[2], ground));
        EXPECT_NEAR(foot[1], ground, 1e-3f);
        EXPECT_FLOAT_EQ(next[1], foot[1]);  // the first edge is level: it gives the object's heading
        neV3 at(foot[0], foot[1], foot[2]);
        // The grid: two files 3 either side of the line, from 10 behind to 5 past it.
        EXPECT_GT(FlatDistance(at, g_Waypoints[0].position), 16.0f) << "on the start grid";
      }
  }
  for (int type = 0; type < 24; ++type) EXPECT_TRUE(typesUsed.count(type)) << "type " << type << " never used";
}

TEST(GeneratedWorld, NoTwoTracksideObjectsOfALayoutOverlap) {
  for (int track = 1; track <= k_TrackCount; ++track) {
    MeshData layout;
    ASSERT_TRUE(ReadModel(ModelPath("objects" + std::to_string(track)), layout));
    PlaceTracksideObjects(layout);
    std::vector<std::vector<RestBox>> boxes;
    for (int32_t i = 0; i < g_TracksideObjectCount; ++i) boxes.push_back(RestBoxesOf(g_TracksideObjects[i]));
    for (int32_t i = 0; i < g_TracksideObjectCount; ++i)
      for (int32_t j = i + 1; j < g_TracksideObjectCount; ++j) {
        if (FlatDistance(g_TracksideObjects[i].restPosition, g_TracksideObjects[j].restPosition) > 20.0f) continue;
        bool overlap = false;
        for (const RestBox& a : boxes[i])
          for (const RestBox& b : boxes[j]) overlap = overlap || BoxesOverlap(a, b);
        EXPECT_FALSE(overlap) << "track " << track << ": objects " << i << " (type " << g_TracksideObjects[i].type
                              << ") and " << j << " (type " << g_TracksideObjects[j].type << ")";
      }
  }
  g_TracksideObjectCount = 0;
}

// The solid faces keep clear of every course: no face a car could meet
// stands within reach of the driving line (the line from waypoint to
// waypoint; the cars run wide of it over the pavements and verges out of
// corners, where a driver caught on a fence would stall), and none cuts
// through a trackside object at rest.
TEST(GeneratedWorld, SolidFacesKeepClearOfTheCoursesAndTheirObjects) {
  const GeneratedWorld& world = World();
  ASSERT_TRUE(world.read);
  const std::vector<int32_t> solidGroup{k_SolidGroup};
  SurfaceProbe solid(world.terrain, &solidGroup);
  constexpr float k_Clearance = 20.0f;
  for (int track = 1; track <= k_TrackCount; ++track) {
    SCOPED_TRACE("track " + std::to_string(track));
    ASSERT_TRUE(LoadRaceWaypoints(track));
    const int32_t count = g_LastWaypoint + 1;
    float nearest = 1e9f;
    for (int32_t i = 0; i < count; ++i) {
      const neV3 &a = g_Waypoints[i].position, &b = g_Waypoints[(i + 1) % count].position;
      solid.ForEachNear(std::min(a.x, b.x) - k_Clearance, std::min(a.z, b.z) - k_Clearance,
                        std::max(a.x, b.x) + k_Clearance, std::max(a.z, b.z) + k_Clearance,
                        [&](const float* const* p) {
                          if (std::min({p[0][1], p[1][1], p[2][1]}) > a.y + 2.0f) return;  // overhead
                          for (int k = 0; k < 3; ++k)
                            nearest = std::min(nearest, SegmentGap(&a.x, &b.x, p[k], p[(k + 1) % 3]));
                        });
    }
    EXPECT_GE(nearest, k_Clearance);

    MeshData layout;
    ASSERT_TRUE(ReadModel(ModelPath("objects" + std::to_string(track)), layout));
    PlaceTracksideObjects(layout);
    for (int32_t i = 0; i < g_TracksideObjectCount; ++i)
      for (const RestBox& box : RestBoxesOf(g_TracksideObjects[i])) {
        const float reach = box.half.x + box.half.z;
        bool cut = false;
        solid.ForEachNear(box.centre.x - reach, box.centre.z - reach, box.centre.x + reach, box.centre.z + reach,
                          [&](const float* const* p) {
                            for (int k = 0; k < 3; ++k) cut = cut || SegmentMeetsBox(p[k], p[(k + 1) % 3], box);
                          });
        EXPECT_FALSE(cut) << "object " << i << " (type " << g_TracksideObjects[i].type << ") at "
                          << box.centre.x << ", " << box.centre.z;
      }
  }
  g_TracksideObjectCount = 0;
}
