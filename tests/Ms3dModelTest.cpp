// The MilkShape reader on files made by the shared writer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/Ms3dModel.h"
#include "tests/support/TestFiles.h"
#include "tools/datawrite/Bytes.h"
#include "tools/datawrite/Ms3dWriter.h"

namespace {

// One triangle listed by two groups, the second without a material.
Ms3dModelOut SmallModel() {
  Ms3dModelOut m;
  m.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 0, 1}}};
  Ms3dTriangleOut tri;
  tri.vertexIndices = {0, 1, 2};
  tri.normals = {{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}};
  tri.s = {0, 1, 0};
  // The reader turns t into 1 - t, so these must come back as 1, 0.75 and 0.
  tri.t = {0, 0.25f, 1};
  m.triangles = {tri};
  // The material index is a signed byte, so 0xFF reads as -1, meaning no material.
  m.groups = {{"body", {0}, 0}, {"glass", {0}, static_cast<int8_t>(0xFF)}};
  Ms3dMaterialOut mat;
  mat.texture = "paint.tga";
  mat.alphaMap = "paint_n.tga";
  mat.transparency = 0.5f;
  m.materials = {mat};
  return m;
}

// Section boundaries of the encoded SmallModel.
constexpr size_t k_VerticesEnd = 14 + 2 + 3 * 15;
// The vertices end at 14 + 2 + 45 = 61. A two-byte count and one 70-byte triangle bring this to
// 133.
constexpr size_t k_TrianglesEnd = k_VerticesEnd + 2 + 70;
// Each of the two groups takes 36 bytes plus a two-byte index for its one triangle, which ends the
// section at 211.
constexpr size_t k_GroupsEnd = k_TrianglesEnd + 2 + 2 * (36 + 2);
// The two-byte count and one 361-byte material end the file at 574.
constexpr size_t k_MaterialsEnd = k_GroupsEnd + 2 + 361;

// An emptied model has zero counts and null arrays; one without the other would let a loop run
// over missing data.
bool IsEmpty(const MeshData& m) {
  return m.numVertices == 0 && m.numTriangles == 0 && m.numGroups == 0 && m.numMaterials == 0 && !m.vertices &&
         !m.triangles && !m.groups && !m.materials;
}

// One way to alter SmallModel and the verdict expected. editModel runs before encoding, for bad
// values the writer can carry, and editBytes runs on the finished file, for cuts and damage the
// writer would not produce.
struct FileCase {
  const char* name;
  std::function<void(Ms3dModelOut&)> editModel;
  std::function<void(std::vector<uint8_t>&)> editBytes;
  bool accepted;
};

}  // namespace

TEST(Ms3dModel, FilesAcceptedAndRejected) {
  auto none = [](auto&) {};
  auto cutAt = [](size_t at) { return [at](std::vector<uint8_t>& b) { b.resize(at); }; };
  // The index cases use the first value past the end, such as vertex 3 of vertices 0 to 2. In the
  // group count case the emptied lists leave a count of 0, and its low byte becomes 255 with no
  // groups behind it. The texture name fills the first half of the file's last 256 bytes, so
  // overwriting that half removes its terminator.
  const FileCase cases[] = {
      {"version 4", none, none, true},
      {"version 3", [](auto& m) { m.version = 3; }, none, true},
      {"version 2", [](auto& m) { m.version = 2; }, none, false},
      {"version 5", [](auto& m) { m.version = 5; }, none, false},
      {"identifier", none, [](auto& b) { b[4] = '1'; }, false},
      {"trailing joint data", none, [](auto& b) { b.insert(b.end(), 40, 0xAB); }, true},
      {"cut in the header", none, cutAt(12), false},
      {"cut in the vertices", none, cutAt(k_VerticesEnd - 7), false},
      {"cut in the triangles", none, cutAt(k_TrianglesEnd - 30), false},
      {"cut in the groups", none, cutAt(k_GroupsEnd - 1), false},
      {"cut before the material count", none, cutAt(k_GroupsEnd + 1), false},
      {"cut in the materials", none, cutAt(k_MaterialsEnd - 1), false},
      {"vertex index", [](auto& m) { m.triangles[0].vertexIndices[2] = 3; }, none, false},
      {"triangle index", [](auto& m) { m.groups[1].triangleIndices[0] = 1; }, none, false},
      {"material index", [](auto& m) { m.groups[0].materialIndex = 1; }, none, false},
      {"group count beyond the file", [](auto& m) { m.groups.clear(); m.materials.clear(); },
       [](auto& b) { b[k_TrianglesEnd] = 0xFF; }, false},
      {"unterminated texture name", none,
       [](auto& b) { std::fill(b.end() - 256, b.end() - 128, 'x'); }, false},
      {"position not a number", [](auto& m) { m.vertices[1].position[0] = NAN; }, none, false},
      {"ambient not a number", [](auto& m) { m.materials[0].ambient[3] = NAN; }, none, false},
      {"diffuse infinite", [](auto& m) { m.materials[0].diffuse[0] = INFINITY; }, none, false},
      {"specular infinite", [](auto& m) { m.materials[0].specular[1] = -INFINITY; }, none, false},
      {"emissive not a number", [](auto& m) { m.materials[0].emissive[2] = NAN; }, none, false},
      {"shininess not a number", [](auto& m) { m.materials[0].shininess = NAN; }, none, false},
      {"transparency infinite", [](auto& m) { m.materials[0].transparency = INFINITY; }, none, false},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each case, so one case's edits cannot reach the next.
    Ms3dModelOut source = SmallModel();
    c.editModel(source);
    std::vector<uint8_t> file = EncodeMs3d(source);
    c.editBytes(file);

    MeshData model;
    const std::vector<uint8_t> good = EncodeMs3d(SmallModel());
    ASSERT_TRUE(DecodeMs3d(good.data(), good.size(), model));  // a rejected file must empty it again
    ASSERT_EQ(DecodeMs3d(file.data(), file.size(), model), c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(IsEmpty(model));
      // The content checks below hold only for accepted files, all of which must decode to the
      // same model whatever their version or trailing bytes.
      continue;
    }
    ASSERT_EQ(model.numVertices, 3);
    ASSERT_EQ(model.numTriangles, 1);
    ASSERT_EQ(model.numGroups, 2);
    ASSERT_EQ(model.numMaterials, 1);
    EXPECT_FLOAT_EQ(model.vertices[1].position[0], 1.0f);
    const MeshTriangle& tri = model.triangles[0];
    EXPECT_FLOAT_EQ(tri.t[0], 1.0f);
    EXPECT_FLOAT_EQ(tri.t[1], 0.75f);
    EXPECT_FLOAT_EQ(tri.t[2], 0.0f);
    EXPECT_FLOAT_EQ(tri.s[1], 1.0f);
    EXPECT_EQ(tri.vertexIndices[2], 2);
    EXPECT_FLOAT_EQ(tri.vertexNormals[2][1], 1.0f);
    EXPECT_EQ(model.groups[0].materialIndex, 0);
    EXPECT_EQ(model.groups[1].materialIndex, -1);
    ASSERT_EQ(model.groups[1].numTriangles, 1);
    EXPECT_EQ(model.groups[1].triangleIndices[0], 0);
    const MeshMaterial& mat = model.materials[0];
    EXPECT_EQ(mat.textureFile, "paint.tga");
    EXPECT_EQ(mat.alphaMapFile, "paint_n.tga");
    EXPECT_FLOAT_EQ(mat.transparency, 0.5f);
    // SmallModel sets no diffuse colour, so this is the writer's default.
    EXPECT_FLOAT_EQ(mat.diffuse[0], 0.8f);
    // Decoding stores only the file names; texture names stay 0 until the material textures are
    // loaded.
    EXPECT_EQ(mat.texture, 0u);
    EXPECT_EQ(mat.alphaMap, 0u);
  }
}

TEST(Ms3dModel, LoadFromFileLeavesMissingAndOversizedFilesEmpty) {
  TempFolder folder;
  ASSERT_TRUE(WriteMs3d(folder.File("good.sbm"), SmallModel()));
  std::vector<uint8_t> huge = EncodeMs3d(SmallModel());
  // The padding follows a valid model, and trailing bytes are accepted by the decoder, so only the
  // size limit can refuse this file.
  huge.resize(k_MaxModelFileBytes + 1);
  ASSERT_TRUE(WriteFileBytes(folder.File("huge.sbm"), huge));

  Ms3dModel good, missing, oversized;
  EXPECT_TRUE(good.LoadFromFile(folder.File("good.sbm").c_str()));
  EXPECT_EQ(good.numTriangles, 1);
  EXPECT_FALSE(missing.LoadFromFile(folder.File("absent.sbm").c_str()));
  EXPECT_FALSE(oversized.LoadFromFile(folder.File("huge.sbm").c_str()));
  EXPECT_TRUE(IsEmpty(missing));
  EXPECT_TRUE(IsEmpty(oversized));
}
