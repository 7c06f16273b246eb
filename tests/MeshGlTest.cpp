// Textures and models on a real GL context (Xvfb with Mesa's software renderer).
#include <gtest/gtest.h>

#include "core/Gl.h"
#include "core/Ms3dModel.h"
#include "core/Settings.h"
#include "core/Texture.h"
#include "platform/Platform.h"
#include "render/RendererInit.h"
#include "tests/support/ModelFixtures.h"
#include "tests/support/TestFiles.h"
#include "tools/datawrite/BmpWriter.h"
#include "tools/datawrite/Bytes.h"
#include "tools/datawrite/Ms3dWriter.h"
#include "tools/datawrite/TgaWriter.h"

namespace {

// Runs texture loading, material textures and model drawing against a real 64 by 64 GL context.
// The context is created once and shared by the whole suite, while the temporary folder belongs to
// a single test. Tests write small images and models with the data writers, read them back through
// the loaders and then ask GL for the outcome: texture parameters, pixels and the error flag. GL
// state and the renderer's settings outlive a test, so whatever a test changes there can reach the
// next one.
class MeshGl : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(PlatformCreateTestGlContext(64, 64)); }
  static void TearDownTestSuite() { PlatformDestroyTestGlContext(); }
  // Takes an error left by an earlier test off the flag, so that the closing glGetError checks
  // speak for this test alone.
  void SetUp() override { glGetError(); }

  TempFolder folder_;
};

// Reads whichever texture is bound, so it must follow a load that leaves its texture bound. The
// float query serves the anisotropy level as well as enum values, which a float holds exactly.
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
  // Byte 2 of a TGA header is the image type, and 10 means run-length coded colour.
  bad[2] = 10;
  ASSERT_TRUE(WriteFileBytes(folder_.File("rle.tga"), bad));

  Texture texture;
  ASSERT_TRUE(texture.LoadFromTga(folder_.File("ui.tga").c_str(), 1));
  EXPECT_EQ(texture.width, 4);
  EXPECT_EQ(texture.height, 3);
  EXPECT_EQ(texture.components, 4);
  EXPECT_TRUE(glIsTexture(texture.id));
  EXPECT_EQ(BoundTextureParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);

  // A refused reload must leave the earlier texture in place, so the name is kept for comparison,
  // and later to ask GL whether it was really deleted.
  const uint32_t held = texture.id;
  EXPECT_FALSE(texture.LoadFromTga(folder_.File("rle.tga").c_str(), 0));
  EXPECT_EQ(texture.id, held);

  texture.Release();
  EXPECT_FALSE(glIsTexture(held));
  EXPECT_EQ(texture.id, Texture::k_NoTexture);
  // A second release finds no texture held and must raise no GL error.
  texture.Release();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MeshGl, MaterialTexturesTakeTheAnisotropySetting) {
  ASSERT_TRUE(WriteTga(folder_.File("road.tga"), 2, 2, 3, std::vector<uint8_t>(12, 90)));
  if (!GLEW_EXT_texture_filter_anisotropic) GTEST_SKIP() << "driver without anisotropic filtering";
  GLint driverMax = 0;
  glGetIntegerv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &driverMax);
  // The level expected below is one under the driver's maximum, so a maximum of 2 still gives 1,
  // the lowest level GL accepts.
  ASSERT_GE(driverMax, 2);
  const int32_t wasOn = g_AnisotropicOn;
  const int wasMax = g_MaxAnisotropy;
  g_MaxAnisotropy = driverMax;
  g_AnisotropicOn = 1;
  GLuint name = CreateTgaTexture(folder_.File("road.tga").c_str(), true);
  // Both settings go back before the first assertion that could leave the test early.
  g_AnisotropicOn = wasOn;
  g_MaxAnisotropy = wasMax;
  ASSERT_NE(name, 0u);
  // With a driver maximum of 16, for example, the texture must report 15.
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
  // Three pixels of three bytes make a 9-byte row, which a BMP file pads to 12, so this image also
  // covers row padding.
  ASSERT_TRUE(WriteBmp(folder_.File("chrome.bmp"), 3, 3, std::vector<uint8_t>(27, 60)));
  ASSERT_TRUE(WriteMs3d(folder_.File("car.sbm"), TexturedQuadModel()));

  Ms3dModel model;
  ASSERT_TRUE(model.LoadFromFile(folder_.File("car.sbm").c_str()));
  model.DrawBumpMapped(k_MaterialOwnTexture);  // before the tangents exist: draws nothing
  model.DrawWithTangents();
  model.LoadMaterialTextures((folder_.Path() + "/").c_str());
  EXPECT_NE(model.materials[0].texture, 0u);
  EXPECT_NE(model.materials[0].alphaMap, 0u);
  // The second material has a texture but no alpha map, and 0 stands for the missing one.
  EXPECT_NE(model.materials[1].texture, 0u);
  EXPECT_EQ(model.materials[1].alphaMap, 0u);
  model.ComputeTangents();

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  model.DrawTextured();
  model.DrawBumpMapped(k_MaterialOwnTexture);
  model.DrawWithTangents();
  model.DrawLampMeshes(1.0f, 0.5f, 0.0f, LampUniforms{});
  glFinish();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // Drawing with several texture units must end on unit 0, otherwise later single-texture code
  // would bind to the wrong unit.
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  EXPECT_EQ(unit, GL_TEXTURE0);

  // Copied before Clear, so that GL can still be asked about the name afterwards.
  const GLuint paint = model.materials[0].texture;
  model.Clear();
  EXPECT_FALSE(glIsTexture(paint));
}

namespace {

// Returns 0 when linking fails. Compile errors need no check of their own, because a program with
// an uncompiled shader does not link.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (auto [type, source] : {std::pair{GLenum(GL_VERTEX_SHADER), vertexSource},
                              std::pair{GLenum(GL_FRAGMENT_SHADER), fragmentSource}}) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes away together with the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked ? program : 0;
}

// Four groups side by side in clip space, one vertical strip each.
Ms3dModelOut FourStrips() {
  Ms3dModelOut m;
  // Five columns of two vertices: column c holds index 2c at the bottom and 2c + 1 at the top,
  // with x running from -1 to 1 in steps of 0.5.
  for (int column = 0; column <= 4; ++column)
    for (float y : {-1.0f, 1.0f}) m.vertices.push_back({{-1.0f + 0.5f * column, y, 0.0f}});
  for (uint16_t g = 0; g < 4; ++g) {
    // Group 1 starts at v = 2 and gets the triangles 2, 4, 5 and 2, 5, 3, both counter-clockwise.
    const uint16_t v = static_cast<uint16_t>(2 * g);
    Ms3dTriangleOut a, b;
    a.vertexIndices = {v, static_cast<uint16_t>(v + 2), static_cast<uint16_t>(v + 3)};
    b.vertexIndices = {v, static_cast<uint16_t>(v + 3), static_cast<uint16_t>(v + 1)};
    m.triangles.push_back(a);
    m.triangles.push_back(b);
    m.groups.push_back({"lamp", {static_cast<uint16_t>(2 * g), static_cast<uint16_t>(2 * g + 1)}, -1});
  }
  return m;
}

}  // namespace

TEST_F(MeshGl, LampGroupsGlowWithTheirOwnLevels) {
  const GLuint program = BuildProgram(
      "void main() { gl_Position = gl_Vertex; }",
      "uniform float LightNow; uniform float RefInt; uniform float GlassAlpha;\n"
      "void main() { gl_FragColor = vec4(LightNow, RefInt, GlassAlpha, 1.0); }");
  ASSERT_NE(program, 0u);
  Ms3dModel model;
  const std::vector<uint8_t> bytes = EncodeMs3d(FourStrips());
  ASSERT_TRUE(DecodeMs3d(bytes.data(), bytes.size(), model));

  glViewport(0, 0, 64, 64);
  // The grey background matches none of the expected colours, so a strip that was not drawn fails
  // too.
  glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program);
  const LampUniforms uniforms{glGetUniformLocation(program, "RefInt"), glGetUniformLocation(program, "GlassAlpha"),
                              glGetUniformLocation(program, "LightNow")};
  model.DrawLampMeshes(1.0f, 0.5f, 0.0f, uniforms);
  const float expected[4][3] = {{1, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}, {0, 1, 0}};  // LightNow, RefInt, GlassAlpha
  for (int g = 0; g < 4; ++g) {
    uint8_t pixel[4] = {};
    // Each strip is 16 pixels wide, so x = 8, 24, 40 and 56 hit the strip centres, at half height.
    glReadPixels(8 + 16 * g, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c] / 255.0f, expected[g][c], 2.0f / 255) << "group " << g;
  }
  for (const char* name : {"LightNow", "RefInt", "GlassAlpha"}) {
    // Starts at -1 so that a query that writes nothing cannot pass for a zero.
    GLfloat value = -1;
    glGetUniformfv(program, glGetUniformLocation(program, name), &value);
    EXPECT_EQ(value, 0.0f) << name;  // left at rest for the next draw
  }
  // A program still in use would only be marked for deletion.
  glUseProgram(0);
  glDeleteProgram(program);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
