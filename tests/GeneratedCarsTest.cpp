// The generated car data as the game loads it: every file the car loader and
// the paint compositor open exists in the form they read, and the vinyls keep
// the compositor's inverted alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/CarModels.h"
#include "core/DataTables.h"
#include "core/FileBytes.h"
#include "core/Ms3dModel.h"
#include "core/Texture.h"
#include "frontend/ButtonActions.h"
#include "frontend/CarCatalogue.h"
#include "frontend/ShopRules.h"
#include "tests/support/TestFiles.h"
#include "tools/gen/cars/CarShape.h"

namespace {

const std::string k_Cars = "base/cars/";

struct TgaInfo {
  int width = 0, height = 0, bits = 0;
  std::vector<uint8_t> bytes;
  bool ok = false;
  uint8_t Alpha(size_t pixel) const { return bytes[18 + pixel * 4 + 3]; }
};

TgaInfo ReadTga(const std::string& path) {
  TgaInfo info;
  info.bytes = ReadFileBytes(path);
  const auto& b = info.bytes;
  if (b.size() < 18 || b[0] != 0 || b[2] != 2) return info;
  info.width = b[12] | b[13] << 8;
  info.height = b[14] | b[15] << 8;
  info.bits = b[16];
  info.ok = b.size() == 18 + size_t(info.width) * info.height * (info.bits / 8);
  return info;
}

bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

std::string Family(int f) { return k_Cars + std::to_string(f) + "/"; }

}  // namespace

// The compositor loads 8 body, 32 kit (kits 0..3) and 48 hood (hoods 0..5)
// sources per body group; a missing one would paint the car from another's.
TEST(GeneratedCars, PaintSourcesExistForEveryReachableKitAndHood) {
  std::vector<std::string> prefixes = {"car"};
  for (int k = 0; k < 4; ++k) prefixes.push_back("obves" + std::to_string(k));
  for (int h = 0; h < 6; ++h) prefixes.push_back("kovsh" + std::to_string(h));
  for (int f = 0; f < 6; ++f)
    for (const std::string& prefix : prefixes) {
      std::vector<std::string> names = {prefix + "_refl.tga"};
      for (int z = 0; z < 7; ++z) names.push_back(prefix + "_paint_zone" + std::to_string(z) + ".tga");
      for (const std::string& name : names) {
        const TgaInfo tga = ReadTga(Family(f) + name);
        EXPECT_TRUE(tga.ok && tga.bits == 32 && PowerOfTwo(tga.width) && PowerOfTwo(tga.height))
            << Family(f) + name;
      }
    }
}

// Each body texel belongs to at most one zone (the lowest-numbered painted
// zone wins, so overlaps would hide a colour), and the body, bumper and skirt
// zones every body has paint somewhere.
TEST(GeneratedCars, BodyZonesPaintDisjointAreasAndNoneIsEmpty) {
  for (int f = 0; f < 6; ++f) {
    TgaInfo zones[7];
    for (int z = 0; z < 7; ++z) zones[z] = ReadTga(Family(f) + "car_paint_zone" + std::to_string(z) + ".tga");
    ASSERT_TRUE(zones[0].ok);
    const size_t pixels = size_t(zones[0].width) * zones[0].height;
    std::vector<int> painted(7, 0);
    for (size_t p = 0; p < pixels; ++p) {
      int covering = 0;
      for (int z = 0; z < 7; ++z)
        if (zones[z].Alpha(p) == 0) ++covering, ++painted[z];
      ASSERT_LE(covering, 1) << "family " << f << " pixel " << p;
    }
    for (int z : {0, 2, 3, 4}) EXPECT_GT(painted[z], 0) << "family " << f << " zone " << z;
    EXPECT_EQ(painted[1], 0) << "the hood is painted on its own texture";
  }
}

// Vinyl alpha is inverted: 0 covers the paint. "0.tga" covers nothing; every
// numbered vinyl covers some of the car and leaves some paint showing.
TEST(GeneratedCars, VinylsCoverPartOfTheCarWithInvertedAlpha) {
  const TgaInfo none = ReadTga(k_Cars + "decals/0.tga");
  ASSERT_TRUE(none.ok && none.bits == 32);
  for (size_t p = 0; p < size_t(none.width) * none.height; ++p) ASSERT_EQ(none.Alpha(p), 255);
  for (const char* kind : {"t", "b"})
    for (int n = 1; n <= 120; ++n) {
      const std::string path = k_Cars + "decals/" + kind + std::to_string(n) + ".tga";
      const TgaInfo tga = ReadTga(path);
      ASSERT_TRUE(tga.ok && tga.bits == 32) << path;
      size_t covered = 0, clear = 0;
      for (size_t p = 0; p < size_t(tga.width) * tga.height; ++p) {
        covered += tga.Alpha(p) == 0;
        clear += tga.Alpha(p) == 255;
      }
      EXPECT_GT(covered, 0u) << path;
      EXPECT_GT(clear, 0u) << path;
    }
}

// The "none" parts are the smallest valid model: header and four zero counts.
TEST(GeneratedCars, NonePartsAreTheEmptyModel) {
  for (int f = 0; f < 6; ++f)
    for (const char* name : {"krilo0.sbm", "rama0.sbm"}) {
      const std::vector<uint8_t> bytes = ReadFileBytes(Family(f) + name);
      ASSERT_EQ(bytes.size(), 22u) << Family(f) + name;
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "MS3D000000");
    }
}

namespace {

bool LoadMesh(const std::string& path, MeshData& mesh) {
  std::vector<uint8_t> bytes;
  return ReadFileUpTo(path.c_str(), k_MaxModelFileBytes, bytes) && DecodeMs3d(bytes.data(), bytes.size(), mesh);
}

std::vector<std::string> FamilyModels() {
  std::vector<std::string> names = {"car.sbm", "glass_car.sbm", "pilot.sbm"};
  auto numbered = [&](const std::string& stem, int count) {
    for (int k = 0; k < count; ++k) names.push_back(stem + std::to_string(k) + ".sbm");
  };
  numbered("obves", 6);
  numbered("krilo", 9);
  numbered("rama", 4);
  numbered("kovsh", 6);
  numbered("optika", 10);
  numbered("glass_optika", 10);
  return names;
}

// Every file the car loader opens, each with the folder it takes textures from.
std::vector<std::pair<std::string, std::string>> AllCarModels() {
  std::vector<std::pair<std::string, std::string>> models;
  for (int f = 0; f < 6; ++f)
    for (const std::string& name : FamilyModels()) models.push_back({Family(f), name});
  for (int w = 0; w < 11; ++w) models.push_back({k_Cars + "wheels/", "wheel" + std::to_string(w) + ".sbm"});
  models.push_back({k_Cars + "wheels/", "support.sbm"});
  models.push_back({k_Cars + "wheels/", "brake_disk.sbm"});
  return models;
}

bool IsNonePart(const std::string& name) { return name == "krilo0.sbm" || name == "rama0.sbm"; }

}  // namespace

// All of these are drawn bump-mapped: a material without both files binds
// nothing and the paint never shows; a triangle whose texture mapping has no
// area gives the tangent frame a division by zero.
TEST(GeneratedCars, EveryModelLoadsWithBothMapsAndATangentFrame) {
  const auto models = AllCarModels();
  EXPECT_EQ(models.size(), 6u * 48u + 13u);
  for (const auto& [folder, name] : models) {
    MeshData mesh;
    ASSERT_TRUE(LoadMesh(folder + name, mesh)) << folder + name;
    if (IsNonePart(name)) {
      EXPECT_EQ(mesh.numTriangles, 0) << folder + name;
      continue;
    }
    EXPECT_GT(mesh.numTriangles, 20) << folder + name;
    EXPECT_LT(mesh.numTriangles, 12000) << folder + name;
    ASSERT_GT(mesh.numMaterials, 0) << folder + name;
    for (int m = 0; m < mesh.numMaterials; ++m) {
      const MeshMaterial& material = mesh.materials[m];
      for (const std::string& file : {material.textureFile, material.alphaMapFile}) {
        ASSERT_NE(file.find(".tga"), std::string::npos) << folder + name;
        EXPECT_TRUE(ReadTgaImage((folder + file).c_str()).has_value()) << folder + file;
      }
    }
    for (int g = 0; g < mesh.numGroups; ++g) EXPECT_GE(mesh.groups[g].materialIndex, 0) << folder + name;
    for (int i = 0; i < mesh.numTriangles; ++i) {
      const MeshTriangle& t = mesh.triangles[i];
      const float area = (t.s[1] - t.s[0]) * (t.t[2] - t.t[0]) - (t.s[2] - t.s[0]) * (t.t[1] - t.t[0]);
      ASSERT_GT(std::fabs(area), 1e-11f) << folder + name << " triangle " << i;
      for (const auto& n : t.vertexNormals)
        ASSERT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-3f) << folder + name << " triangle " << i;
    }
  }
}

// The flares glow at the optics table's points: every optics option has a
// lamp of the right group at each point, on both sides.
TEST(GeneratedCars, LampGroupsSitOnTheOpticsTablePoints) {
  LoadOpticsFile();
  for (int f = 0; f < 6; ++f)
    for (int k = 0; k < 10; ++k) {
      MeshData mesh;
      const std::string path = Family(f) + "optika" + std::to_string(k) + ".sbm";
      ASSERT_TRUE(LoadMesh(path, mesh)) << path;
      ASSERT_GE(mesh.numGroups, 4) << path;
      const int groupOfPoint[4] = {0, 0, 1, 2};  // head, tail, brake, reversing
      for (int point = 0; point < 4; ++point)
        for (float side : {1.0f, -1.0f}) {
          const float* p = g_OpticsTable[f][0][point];
          const MeshGroup& group = mesh.groups[groupOfPoint[point]];
          float nearest = 1e9f;
          for (int i = 0; i < group.numTriangles; ++i)
            for (int32_t v : mesh.triangles[group.triangleIndices[i]].vertexIndices) {
              const float* q = mesh.vertices[v].position;
              nearest = std::min(nearest, std::hypot(q[0] - p[0], q[1] - p[1], q[2] - side * p[2]));
            }
          EXPECT_LT(nearest, 0.2f) << path << " point " << point << " side " << side;
        }
    }
}

namespace {

struct Hub {
  float x, y, z, radius;
};

// Where the garage puts a family's hubs (from the catalogue), in the body's
// frame after its shift.
std::array<Hub, 4> FamilyHubs(int f) {
  const float* g = g_CarWheelGeometry[f];
  return {{{g[0] / 1.67f * 0.77f, -0.49f + (g[4] - 1) / 2, 1.09f + g[2], 0.49f * g[4]},
           {g[0] / 1.67f * 0.77f, -0.49f + (g[4] - 1) / 2, -1.09f - g[2], 0.49f * g[4]},
           {-g[1] / 1.67f * 0.77f, -0.49f + (g[5] - 1) / 2, 1.09f + g[3], 0.49f * g[5]},
           {-g[1] / 1.67f * 0.77f, -0.49f + (g[5] - 1) / 2, -1.09f - g[3], 0.49f * g[5]}}};
}

}  // namespace

// Placed as the garage places them (body shifted, hubs from the catalogue),
// the wheels turn inside their arches: no face of the body or a kit reaches
// into a tyre, and the car stands above the floor at the size the shadow
// and the physics body assume.
TEST(GeneratedCars, BodiesClearTheirWheelsAndFitTheCarsSize) {
  InitCarCatalogueTables();
  for (int f = 0; f < 6; ++f) {
    const std::array<Hub, 4> hubs = FamilyHubs(f);
    float low = 1e9f, minX = 1e9f, maxX = -1e9f, maxZ = 0.0f;
    std::vector<std::string> parts = {"car.sbm"};
    for (int k = 0; k < 6; ++k) parts.push_back("obves" + std::to_string(k) + ".sbm");
    for (const std::string& name : parts) {
      MeshData mesh;
      ASSERT_TRUE(LoadMesh(Family(f) + name, mesh));
      for (int v = 0; v < mesh.numVertices; ++v) {
        const float x = mesh.vertices[v].position[0] + k_CarBodyShiftX[f];
        const float y = mesh.vertices[v].position[1], z = mesh.vertices[v].position[2];
        low = std::min(low, y), minX = std::min(minX, x), maxX = std::max(maxX, x), maxZ = std::max(maxZ, std::fabs(z));
      }
      // Points over every face at most 5 cm apart: a long face can cross a
      // tyre with all its corners clear of it.
      for (int i = 0; i < mesh.numTriangles; ++i) {
        const float* p[3];
        for (int k = 0; k < 3; ++k) p[k] = mesh.vertices[mesh.triangles[i].vertexIndices[k]].position;
        float longest = 0.0f;
        for (int k = 0; k < 3; ++k)
          longest = std::max(longest, std::hypot(p[k][0] - p[(k + 1) % 3][0], p[k][1] - p[(k + 1) % 3][1],
                                                 p[k][2] - p[(k + 1) % 3][2]));
        const int steps = std::max(1, int(std::ceil(longest / 0.05f)));
        for (int a = 0; a <= steps; ++a)
          for (int b = 0; a + b <= steps; ++b) {
            float q[3];
            for (int k = 0; k < 3; ++k)
              q[k] = p[0][k] + (p[1][k] - p[0][k]) * float(a) / float(steps) + (p[2][k] - p[0][k]) * float(b) / float(steps);
            const float x = q[0] + k_CarBodyShiftX[f];
            for (const Hub& h : hubs)
              ASSERT_FALSE(std::hypot(x - h.x, q[1] - h.y) < h.radius + 0.03f && std::fabs(q[2] - h.z) < 0.23f)
                  << Family(f) + name << " triangle " << i << " at " << q[0] << " " << q[1] << " " << q[2];
          }
      }
    }
    EXPECT_GT(low, k_CarGroundY + 0.1f) << f;
    EXPECT_GT(maxX - minX, 7.0f) << f;
    EXPECT_LT(maxX - minX, 8.6f) << f;
    EXPECT_GT(maxZ, 1.45f) << f;   // wider than the physics box
    EXPECT_LT(maxZ, 2.05f) << f;   // inside the blob shadow
  }
}

namespace {

// The distance along the ray to the nearest triangle of the group, or a
// huge one when the ray meets none.
float NearestHit(const MeshData& mesh, int group, const float origin[3], const float direction[3]) {
  auto sub = [](const float* a, const float* b, float* out) {
    for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
  };
  auto cross = [](const float* a, const float* b, float* out) {
    out[0] = a[1] * b[2] - a[2] * b[1], out[1] = a[2] * b[0] - a[0] * b[2], out[2] = a[0] * b[1] - a[1] * b[0];
  };
  auto dot = [](const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  float best = 1e30f;
  const MeshGroup& g = mesh.groups[group];
  for (int i = 0; i < g.numTriangles; ++i) {
    const MeshTriangle& t = mesh.triangles[g.triangleIndices[i]];
    const float* p0 = mesh.vertices[t.vertexIndices[0]].position;
    float e1[3], e2[3], h[3], sv[3], q[3];
    sub(mesh.vertices[t.vertexIndices[1]].position, p0, e1);
    sub(mesh.vertices[t.vertexIndices[2]].position, p0, e2);
    cross(direction, e2, h);
    const float a = dot(e1, h);
    if (std::fabs(a) < 1e-12f) continue;
    sub(origin, p0, sv);
    const float u = dot(sv, h) / a;
    cross(sv, e1, q);
    const float v = dot(direction, q) / a, distance = dot(e2, q) / a;
    if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f && distance > 0.0f) best = std::min(best, distance);
  }
  return best;
}

}  // namespace

// The cabin's inside (its lining, seats, floor and dashboard) shows only
// through the glass: seen from either side below the windows, anywhere but
// into the wheel arches, the painted body always comes first, so no lining
// reaches out through the doors.
TEST(GeneratedCars, TheCabinStaysInsideTheBodyBelowTheWindows) {
  InitCarCatalogueTables();
  for (int f = 0; f < 6; ++f) {
    MeshData body, glass;
    ASSERT_TRUE(LoadMesh(Family(f) + "car.sbm", body));
    ASSERT_TRUE(LoadMesh(Family(f) + "glass_car.sbm", glass));
    ASSERT_EQ(body.numGroups, 2);  // the painted shell, then the cabin
    float low = 1e9f, minX = 1e9f, maxX = -1e9f, glassLow = 1e9f;
    for (int v = 0; v < body.numVertices; ++v) {
      const float* p = body.vertices[v].position;
      low = std::min(low, p[1]), minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
    }
    for (int v = 0; v < glass.numVertices; ++v) glassLow = std::min(glassLow, glass.vertices[v].position[1]);
    const std::array<Hub, 4> hubs = FamilyHubs(f);
    int rays = 0;
    for (float x = minX; x <= maxX; x += 0.05f) {
      bool overWheel = false;
      for (const Hub& h : hubs) overWheel = overWheel || std::fabs(x + k_CarBodyShiftX[f] - h.x) < h.radius + 0.25f;
      if (overWheel) continue;
      for (float y = low + 0.02f; y < glassLow - 0.1f; y += 0.04f)
        for (float side : {1.0f, -1.0f}) {
          const float origin[3] = {x, y, 5.0f * side}, direction[3] = {0.0f, 0.0f, -side};
          const float cabin = NearestHit(body, 1, origin, direction);
          if (cabin > 1e29f) continue;
          ++rays;
          ASSERT_LT(NearestHit(body, 0, origin, direction), cabin)
              << "family " << f << " x " << x << " y " << y << " side " << side;
        }
    }
    EXPECT_GT(rays, 500) << f;
  }
}

// The compositor lays the top vinyl over body texels x < 911, rows 518..1018
// and hood texels x >= 90, and the side vinyl over body rows 0..511 left of
// column 1276: every upward-facing body and hood face and every sideways
// body face must map inside those rectangles, or the vinyls miss the car.
TEST(GeneratedCars, PaintedFacesMapWhereTheVinylsLand) {
  for (int f = 0; f < 6; ++f) {
    MeshData body, hood;
    ASSERT_TRUE(LoadMesh(Family(f) + "car.sbm", body));
    ASSERT_TRUE(LoadMesh(Family(f) + "kovsh0.sbm", hood));
    const MeshGroup& shell = body.groups[0];  // the painted shell; the cabin follows
    for (int i = 0; i < shell.numTriangles; ++i) {
      const MeshTriangle& t = body.triangles[shell.triangleIndices[i]];
      const float ny = t.vertexNormals[0][1], nz = t.vertexNormals[0][2];
      for (int k = 0; k < 3; ++k) {
        const float x = t.s[k] * 1536.0f, y = t.t[k] * 1024.0f;
        if (ny > 0.9f && y > 512.0f) {
          EXPECT_TRUE(x <= 912.0f && y >= 517.0f && y <= 1019.0f) << f << " top " << i;
        }
        if (std::fabs(nz) > 0.9f && y < 512.0f) {
          EXPECT_LE(x, 1276.0f) << f << " side " << i;
        }
      }
    }
    for (int i = 0; i < hood.numTriangles; ++i)
      if (hood.triangles[i].vertexNormals[0][1] > 0.9f) {
        for (int k = 0; k < 3; ++k) {
          const float x = hood.triangles[i].s[k] * 512.0f, y = hood.triangles[i].t[k] * 512.0f;
          EXPECT_TRUE(x >= 89.0f && y >= 5.0f && y <= 507.0f) << f << " hood " << i;
        }
      }
  }
}

// Four cars are the heaviest drawing of a race frame: every car the player
// can race stays within 6,000 triangles with its four wheels and their
// supports and the driver (the parts the race draws). A car is a catalogue
// car as bought, each of its parts kept or replaced by any the shops fit, so
// the heaviest is the heaviest option of each shop on every model; the
// opponents race catalogue cars, which are among them.
TEST(GeneratedCars, EveryCarTheShopsCanBuildStaysWithinTheTriangleBudgetWithItsDriver) {
  LoadCarsFile();
  auto triangles = [](const std::string& path) {
    MeshData mesh;
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    EXPECT_TRUE(!bytes.empty() && DecodeMs3d(bytes.data(), bytes.size(), mesh)) << path;
    return mesh.numTriangles;
  };
  const struct {
    ScreenId shop;
    std::vector<CarPartRow> rows;  // each drawn once per entry
  } shops[] = {{ScreenId::BodyKit, {CarPartRow::BodyKit}},
               {ScreenId::Spoiler, {CarPartRow::Spoiler}},
               {ScreenId::RigidFrame, {CarPartRow::Frame}},
               {ScreenId::Hood, {CarPartRow::Hood}},
               {ScreenId::Optics, {CarPartRow::Optics, CarPartRow::OpticsGlass}},
               {ScreenId::Rims, {CarPartRow::Rim, CarPartRow::Rim, CarPartRow::Rim, CarPartRow::Rim}}};
  const CarPartRow fixed[] = {CarPartRow::Body, CarPartRow::Glass, CarPartRow::Driver};
  uint32_t rowsCounted = 0;
  for (CarPartRow row : fixed) rowsCounted |= CarRowBit(row);
  for (const auto& shop : shops)
    for (CarPartRow row : shop.rows) rowsCounted |= CarRowBit(row);
  ASSERT_EQ(rowsCounted | CarRowBit(CarPartRow::Unused), (1u << k_CarPartRowCount) - 1);

  const int32_t support = triangles("base/cars/wheels/support.sbm");
  for (int32_t model = 0; model < k_CarModelCount; ++model) {
    const CarConfig& car = g_CarCatalogue[model];
    int32_t total = 4 * support;
    for (CarPartRow row : fixed) total += triangles(CarPartFile(row, model, 0));
    std::string heaviest;
    for (const auto& shop : shops) {
      const ShopList* list = ShopListFor(shop.shop);
      const ButtonAction* buy = ButtonActionFor(shop.shop, ButtonHotkey::Enter);
      ASSERT_TRUE(list && buy && buy->previewed);
      std::vector<int32_t> options{car.*buy->previewed};
      for (int32_t option = 0; option < list->count; ++option) options.push_back(option);
      int32_t most = 0, mostOption = 0;
      for (int32_t option : options) {
        int32_t sum = 0;
        for (CarPartRow row : shop.rows) sum += triangles(CarPartFile(row, model, option));
        if (sum > most) most = sum, mostOption = option;
      }
      total += most;
      heaviest += " " + std::to_string(mostOption);
    }
    EXPECT_LE(total, 6000) << "car model " << model << " with kit, spoiler, frame, hood, optics, rims" << heaviest;
  }
}
