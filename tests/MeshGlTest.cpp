// Textures and models on a real GL context (Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include "core/Gl.h"
#include "core/Ms3dModel.h"
#include "core/PendingParts.h"
#include "core/Texture.h"
#include "platform/Platform.h"
#include "tests/support/TestFiles.h"
#include "tools/datawrite/BmpWriter.h"
#include "tools/datawrite/Bytes.h"
#include "tools/datawrite/Ms3dWriter.h"
#include "tools/datawrite/TgaWriter.h"

namespace {

class MeshGl : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(PlatformCreateTestGlContext(64, 64)); }
  static void TearDownTestSuite() { PlatformDestroyTestGlContext(); }
  void SetUp() override { glGetError(); }

  TempFolder folder_;
};

// A quad of two triangles in two groups with a texture, a normal map and a
// BMP texture between them.
Ms3dModelOut TwoGroupModel() {
  Ms3dModelOut m;
  m.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 1}}, {{0, 0, 1}}};
  Ms3dTriangleOut a;
  a.vertexIndices = {0, 1, 2};
  a.normals = {{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}};
  a.s = {0, 1, 1};
  a.t = {0, 0, 1};
  Ms3dTriangleOut b = a;
  b.vertexIndices = {0, 2, 3};
  b.s = {0, 1, 0};
  b.t = {0, 1, 1};
  m.triangles = {a, b};
  m.groups = {{"paint", {0}, 0}, {"chrome", {1}, 1}};
  Ms3dMaterialOut paint;
  paint.texture = "paint.tga";
  paint.alphaMap = "normal.tga";
  Ms3dMaterialOut chrome;
  chrome.texture = "chrome.bmp";
  m.materials = {paint, chrome};
  return m;
}

GLint BoundTextureParameter(GLenum parameter) {
  GLfloat value = 0;
  glGetTexParameterfv(GL_TEXTURE_2D, parameter, &value);
  return static_cast<GLint>(value);
}

}  // namespace

TEST_F(MeshGl, TextureLoadsReleasesAndSurvivesABadReload) {
  const std::vector<uint8_t> rgba(4 * 3 * 4, 200);
  ASSERT_TRUE(WriteTga(folder_.File("ui.tga"), 4, 3, 4, rgba));
  std::vector<uint8_t> bad = EncodeTga(4, 3, 4, rgba);
  bad[2] = 10;
  ASSERT_TRUE(WriteFileBytes(folder_.File("rle.tga"), bad));

  Texture texture;
  ASSERT_TRUE(texture.LoadFromTga(folder_.File("ui.tga").c_str(), 1));
  EXPECT_EQ(texture.width, 4);
  EXPECT_EQ(texture.height, 3);
  EXPECT_EQ(texture.components, 4);
  EXPECT_TRUE(glIsTexture(texture.id));
  EXPECT_EQ(BoundTextureParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);

  const uint32_t held = texture.id;
  EXPECT_FALSE(texture.LoadFromTga(folder_.File("rle.tga").c_str(), 0));
  EXPECT_EQ(texture.id, held);

  texture.Release();
  EXPECT_FALSE(glIsTexture(held));
  EXPECT_EQ(texture.id, Texture::k_NoTexture);
  texture.Release();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MeshGl, MaterialTexturesTakeTheAnisotropySetting) {
  ASSERT_TRUE(WriteTga(folder_.File("road.tga"), 2, 2, 3, std::vector<uint8_t>(12, 90)));
  if (!GLEW_EXT_texture_filter_anisotropic) GTEST_SKIP() << "driver without anisotropic filtering";
  GLint driverMax = 0;
  glGetIntegerv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &driverMax);
  ASSERT_GE(driverMax, 2);
  g_MaxAnisotropy = driverMax;
  g_AnisotropicOn = 1;
  GLuint name = CreateTgaTexture(folder_.File("road.tga").c_str(), true);
  g_AnisotropicOn = 0;
  ASSERT_NE(name, 0u);
  EXPECT_EQ(BoundTextureParameter(GL_TEXTURE_MAX_ANISOTROPY_EXT), driverMax - 1);
  EXPECT_EQ(BoundTextureParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
  glDeleteTextures(1, &name);
  EXPECT_EQ(CreateTgaTexture(folder_.File("absent.tga").c_str(), false), 0u);
  EXPECT_EQ(CreateBmpTexture(folder_.File("road.tga").c_str()), 0u);  // not a BMP
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MeshGl, TwoTexturedGroupsUploadAndDraw) {
  ASSERT_TRUE(WriteTga(folder_.File("paint.tga"), 2, 2, 4, std::vector<uint8_t>(16, 128)));
  ASSERT_TRUE(WriteTga(folder_.File("normal.tga"), 2, 2, 3, std::vector<uint8_t>(12, 128)));
  ASSERT_TRUE(WriteBmp(folder_.File("chrome.bmp"), 3, 3, std::vector<uint8_t>(27, 60)));
  ASSERT_TRUE(WriteMs3d(folder_.File("car.sbm"), TwoGroupModel()));

  Ms3dModel model;
  ASSERT_TRUE(model.LoadFromFile(folder_.File("car.sbm").c_str()));
  model.DrawBumpMapped(Texture::k_NoTexture);  // before the tangents exist: draws nothing
  model.DrawWithTangents();
  model.LoadMaterialTextures((folder_.Path() + "/").c_str());
  EXPECT_NE(model.materials[0].texture, 0u);
  EXPECT_NE(model.materials[0].alphaMap, 0u);
  EXPECT_NE(model.materials[1].texture, 0u);
  EXPECT_EQ(model.materials[1].alphaMap, 0u);
  model.ComputeTangents();

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  model.DrawTextured();
  model.DrawBumpMapped(Texture::k_NoTexture);
  model.DrawWithTangents();
  model.DrawLampMeshes(1.0f, 0.5f, 0.0f);
  glFinish();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  EXPECT_EQ(unit, GL_TEXTURE0);

  const GLuint paint = model.materials[0].texture;
  model.Clear();
  EXPECT_FALSE(glIsTexture(paint));
}
