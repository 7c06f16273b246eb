// The generated trackside object parts and garage read back with the game's
// own model reader: each part fills exactly the collision boxes of its body,
// every face can carry a normal map, every material finds its files, and the
// garage leaves the car's surroundings open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/MeshDraw.h"
#include "core/Ms3dModel.h"
#include "core/ObjectModels.h"
#include "core/ObjectPartBoxes.h"
#include "tests/support/TestFiles.h"

namespace {
namespace fs = std::filesystem;

std::string Built(const std::string& path) { return std::string(VELOCADE_BUILD_DIR) + "/" + path; }

// Through the game's own path rule, which refuses a name outside the folder.
bool TextureFileExists(const std::string& folder, const std::string& name) {
  const std::string path = MaterialTexturePath(folder, name);
  return !path.empty() && std::filesystem::is_regular_file(Built(path));
}

std::unique_ptr<Ms3dModel> Load(const std::string& path) {
  auto model = std::make_unique<Ms3dModel>();
  EXPECT_TRUE(model->LoadFromFile(Built(path).c_str())) << path;
  return model;
}

struct Extent {
  float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
  void Add(const float* p, float grow = 0.0f) {
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], p[a] - grow);
      hi[a] = std::max(hi[a], p[a] + grow);
    }
  }
};

Extent ModelExtent(const MeshModel& model) {
  Extent e;
  for (int i = 0; i < model.numVertices; ++i) e.Add(model.vertices[i].position);
  return e;
}

// Twice the signed area of a triangle in texture space: zero leaves its
// tangent frame undefined.
float UvArea(const MeshTriangle& t) {
  return (t.s[1] - t.s[0]) * (t.t[2] - t.t[0]) - (t.t[1] - t.t[0]) * (t.s[2] - t.s[0]);
}

bool TgaHasAlpha(const std::string& path) {
  const std::vector<uint8_t> b = ReadFileBytes(path);
  return b.size() > 18 && b[16] == 32;
}

const char* const k_GarageFiles[] = {"garage.sbm", "special.sbm", "ground.sbm", "transparency.sbm"};

}  // namespace

// The pole signs are one body of two boxes; every other type is one body per part.
TEST(GeneratedObjects, BoxRowsCloseOneBodyPerDrawnPart) {
  for (int type = 0; type < k_ObjectTypeCount; ++type) {
    int bodies = 0, files = 0;
    for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
      bodies += k_ObjectPartBoxes[type][part].endsBody;
      files += ObjectPartFile(type, part).empty() ? 0 : 1;
    }
    EXPECT_EQ(bodies, files) << type;
    if (k_ObjectPartCounts[type] > 0) {
      EXPECT_EQ(k_ObjectPartBoxes[type][k_ObjectPartCounts[type] - 1].endsBody, 1) << type;
    }
  }
}

// Each drawn part spans the boxes of its body (the two boxes of a pole and
// its plate for the one-body signs) within a few centimetres.
TEST(GeneratedObjects, PartsFillTheirCollisionBoxes) {
  int files = 0;
  for (int type = 0; type < k_ObjectTypeCount; ++type)
    for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
      const std::string file = ObjectPartFile(type, part);
      if (file.empty()) {
        EXPECT_FALSE(fs::exists(Built("base/objects/object" + std::to_string(type) + "part" + std::to_string(part) +
                                      ".sbm")));
        continue;
      }
      ++files;
      const auto model = Load(file);
      ASSERT_GT(model->numTriangles, 0) << file;
      Extent boxes;
      for (int row = part; row < k_ObjectPartCounts[type]; ++row) {
        const ObjectPartBox& b = k_ObjectPartBoxes[type][row];
        for (float sx : {-0.5f, 0.5f})
          for (float sy : {-0.5f, 0.5f})
            for (float sz : {-0.5f, 0.5f}) {
              const float corner[3] = {b.boxOffset.x + sx * b.boxSize.x, b.boxOffset.y + sy * b.boxSize.y,
                                       b.boxOffset.z + sz * b.boxSize.z};
              boxes.Add(corner);
            }
        if (b.endsBody) break;
      }
      const Extent drawn = ModelExtent(*model);
      for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(drawn.lo[a], boxes.lo[a], 0.03f) << file << " axis " << a;
        EXPECT_NEAR(drawn.hi[a], boxes.hi[a], 0.03f) << file << " axis " << a;
      }
    }
  EXPECT_EQ(files, 73);
}

// Object parts and the bump-drawn garage model get tangent frames: every
// triangle needs a proper texture mapping, and the parts' mapping stays
// inside the shared atlas.
TEST(GeneratedObjects, EveryFaceCarriesATangentFrame) {
  std::vector<std::string> files = {"base/garage/special.sbm", "base/garage/ground.sbm"};
  for (int type = 0; type < k_ObjectTypeCount; ++type)
    for (int part = 0; part < k_ObjectPartCounts[type]; ++part)
      if (!ObjectPartFile(type, part).empty()) files.push_back(ObjectPartFile(type, part));
  for (const std::string& file : files) {
    const auto model = Load(file);
    const bool atlas = file.find("objects/") != std::string::npos;
    for (int i = 0; i < model->numTriangles; ++i) {
      const MeshTriangle& t = model->triangles[i];
      ASSERT_GT(std::fabs(UvArea(t)), 1e-9f) << file << " triangle " << i;
      for (int c = 0; c < 3 && atlas; ++c) {
        EXPECT_TRUE(t.s[c] >= 0 && t.s[c] <= 1 && t.t[c] >= 0 && t.t[c] <= 1) << file << " triangle " << i;
      }
    }
    model->ComputeTangents();
    for (int k = 0; k < model->numCorners; ++k)
      for (int a = 0; a < 3; ++a) {
        ASSERT_TRUE(std::isfinite(model->cornerTangents[k][a])) << file;
        ASSERT_TRUE(std::isfinite(model->cornerBinormals[k][a])) << file;
      }
  }
}

// Bump-drawn materials name a texture and a normal map that both exist;
// plain ones are opaque enough never to blink, and the cut-outs carry alpha.
TEST(GeneratedObjects, MaterialsFindTheirFiles) {
  struct Case {
    std::string file, folder;
    bool bump, cutout;
  };
  std::vector<Case> cases = {{"base/garage/garage.sbm", "base/garage/", false, false},
                             {"base/garage/special.sbm", "base/garage/", true, false},
                             {"base/garage/ground.sbm", "base/garage/", false, false},
                             {"base/garage/transparency.sbm", "base/garage/", false, true}};
  for (int type = 0; type < k_ObjectTypeCount; ++type)
    if (!ObjectPartFile(type, 0).empty()) cases.push_back({ObjectPartFile(type, 0), "base/objects/", true, false});
  for (const Case& c : cases) {
    const auto model = Load(c.file);
    ASSERT_GT(model->numMaterials, 0) << c.file;
    for (int g = 0; g < model->numGroups; ++g) EXPECT_GE(model->groups[g].materialIndex, 0) << c.file;
    for (int m = 0; m < model->numMaterials; ++m) {
      const MeshMaterial& material = model->materials[m];
      EXPECT_GT(material.transparency, 0.5f) << c.file;
      ASSERT_NE(material.textureFile.find(".tga"), std::string::npos) << c.file;
      EXPECT_TRUE(TextureFileExists(c.folder, material.textureFile)) << c.file << " " << material.textureFile;
      if (c.bump) {
        EXPECT_TRUE(TextureFileExists(c.folder, material.alphaMapFile)) << c.file;
      }
      if (c.cutout) {
        EXPECT_TRUE(TgaHasAlpha(Built(c.folder + material.textureFile))) << material.textureFile;
      }
    }
  }
}

// The car stands on the turntable at the wheels' contact height; nothing
// roofs it over or stands in the camera's orbit (radius 11 to 14, up to 4.3
// above the car's origin).
TEST(GeneratedObjects, GarageLeavesTheCarOpenToTheSky) {
  constexpr float k_Floor = -0.98f;
  for (const char* name : {"ground.sbm", "special.sbm"}) {
    const Extent e = ModelExtent(*Load(std::string("base/garage/") + name));
    EXPECT_NEAR(e.lo[1], k_Floor, 0.06f) << name;
    EXPECT_NEAR(e.hi[1], k_Floor, 0.02f) << name;
  }
  for (const char* name : k_GarageFiles) {
    const auto model = Load(std::string("base/garage/") + name);
    ASSERT_GT(model->numTriangles, 0) << name;
    for (int i = 0; i < model->numTriangles; ++i) {
      // Test each triangle's centre and corners: walls are single large quads.
      const MeshTriangle& t = model->triangles[i];
      float centre[3] = {};
      std::vector<const float*> points;
      for (int c = 0; c < 3; ++c) {
        const float* p = model->vertices[t.vertexIndices[c]].position;
        points.push_back(p);
        for (int a = 0; a < 3; ++a) centre[a] += p[a] / 3;
      }
      points.push_back(centre);
      for (const float* p : points) {
        const float r = std::hypot(p[0], p[2]);
        if (p[1] > k_Floor + 0.05f) {
          EXPECT_GT(r, 15.0f) << name << " triangle " << i;
        }
      }
    }
  }
}
