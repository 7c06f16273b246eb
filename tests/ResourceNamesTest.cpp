// Which files the material, object and interface loaders open.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/MeshDraw.h"
#include "core/ObjectModels.h"
#include "core/UiTextures.h"
#include "render/PaintSources.h"

// Pins down the names the loaders build from indices and material entries, with an empty string as
// the answer where there is no file to open. Small rules that travel with those resources, the
// pulse offset and the filter mode, are checked the same way. One test goes further: it loads the
// object models and inspects the global table they fill.
TEST(ResourceNames, MaterialTextures) {
  EXPECT_EQ(MaterialTexturePath("base/garage/", "floor.tga"), "base/garage/floor.tga");
  EXPECT_EQ(MaterialTexturePath("base/garage/", ""), "");
  // The folder's 5 characters plus 250 make 255, the longest path accepted; one more gives an
  // empty result, not a shortened name.
  EXPECT_EQ(MaterialTexturePath("base/", std::string(250, 'a')), "base/" + std::string(250, 'a'));
  EXPECT_EQ(MaterialTexturePath("base/", std::string(251, 'a')), "");

  // A model names only files in its own folder (or below it).
  const struct {
    const char* name;
    bool inside;
  } names[] = {{"floor.tga", true},          {"sub/floor.tga", true},         {"floor..tga", true},
               {"..floor.tga", true},        {"../textures/tex21.tga", false}, {"sub/../../floor.tga", false},
               {"sub/..", false},            {"..", false},                   {"/etc/floor.tga", false},
               {"sub\\floor.tga", false},    {"..\\floor.tga", false}};
  // Two dots count only as a whole path component, so floor..tga and ..floor.tga pass. As a
  // component they are refused even in sub/.., which would not leave the folder, and a backslash
  // is refused wherever it stands.
  for (const auto& n : names)
    EXPECT_EQ(MaterialTexturePath("base/garage/", n.name), n.inside ? std::string("base/garage/") + n.name : "")
        << n.name;

  // The match is case-sensitive and may lie anywhere in the name, not just at its end.
  EXPECT_TRUE(IsTgaTextureName("road.tga"));
  EXPECT_TRUE(IsTgaTextureName("road.tga.bak"));
  EXPECT_FALSE(IsTgaTextureName("road.TGA"));
  EXPECT_FALSE(IsTgaTextureName("road.bmp"));
}

TEST(ResourceNames, TranslucentMaterialsBlinkWhileThePulseIsNegative) {
  // 0.5 still belongs to the blinking side and 0.51 does not; a pulse of exactly 0 is not
  // negative.
  EXPECT_EQ(PulseTextureOffset(0.5f, -0.1f), 0.5f);
  EXPECT_EQ(PulseTextureOffset(0.51f, -0.1f), 0.0f);
  EXPECT_EQ(PulseTextureOffset(0.5f, 0.0f), 0.0f);
}

TEST(ResourceNames, SeventyThreeObjectPartFilesWithTheirGaps) {
  int files = 0;
  // Walks the full grid, adding 1 for each name that is not empty, so a part too many or too few
  // shows even where no name is spelled out below.
  for (int type = 0; type < k_ObjectTypeCount; ++type)
    for (int part = 0; part < k_MaxObjectParts; ++part) files += !ObjectPartFile(type, part).empty();
  EXPECT_EQ(files, 73);
  EXPECT_EQ(ObjectPartFile(0, 0), "base/objects/object0part0.sbm");
  EXPECT_EQ(ObjectPartFile(23, 3), "base/objects/object23part3.sbm");
  for (int type : {0, 1, 2, 10, 11}) EXPECT_EQ(ObjectPartFile(type, 1), "") << type;
  EXPECT_EQ(ObjectPartFile(3, 1), "base/objects/object3part1.sbm");
  EXPECT_EQ(ObjectPartFile(6, 4), "base/objects/object6part4.sbm");
  EXPECT_EQ(ObjectPartFile(6, 5), "");
  EXPECT_EQ(ObjectPartFile(24, 0), "");
}

TEST(ResourceNames, InterfaceTextures) {
  EXPECT_EQ(UiTextureFile(0), "base/textures/tex00.tga");
  EXPECT_EQ(UiTextureFile(9), "base/textures/tex09.tga");
  EXPECT_EQ(UiTextureFile(60), "base/textures/tex60.tga");
  // The rows stand on both sides of the change: 43 and 46 border the pair 44 and 45.
  const int modes[][2] = {{0, 0}, {43, 0}, {44, 1}, {45, 1}, {46, 0}, {60, 0}};
  for (const auto& [index, mode] : modes) EXPECT_EQ(UiTextureFilterMode(index), mode) << index;
}

TEST(ResourceNames, ObjectModelsExistForEveryCountedPart) {
  LoadObjectModels();
  ASSERT_NE(g_ObjectPartModels[0][1], nullptr);
  // ObjectPartFile gives no name for this part, yet a model is present, so an empty name does not
  // imply a null entry and users must cope with zero triangles.
  EXPECT_EQ(g_ObjectPartModels[0][1]->numTriangles, 0);  // a physical body only, drawn by nothing
  EXPECT_EQ(g_ObjectPartModels[0][2], nullptr);
  EXPECT_EQ(g_ObjectPartModels[24][0], nullptr);
  EXPECT_NE(g_ObjectPartModels[21][4], nullptr);
}

TEST(ResourceNames, PaintSourceFilesOnePerIndexAndNoneOutside) {
  using P = PaintSource;
  // Comes to 1, as the first expected path shows; group 6 is already refused further down.
  const int32_t group = 7 % k_BodyFamilyCount;  // the loader's body group of car model 7
  const struct {
    P kind;
    int32_t group, index, zone;
    const char* file;
  } cases[] = {
      {P::BodyReflection, group, 0, 0, "base/cars/1/car_refl.tga"},
      {P::BodyArea, 0, 0, 0, "base/cars/0/car_paint_zone0.tga"},
      {P::BodyArea, 2, 0, 6, "base/cars/2/car_paint_zone6.tga"},
      {P::KitArea, 3, 2, 5, "base/cars/3/obves2_paint_zone5.tga"},
      {P::KitReflection, 4, 3, 0, "base/cars/4/obves3_refl.tga"},
      {P::HoodReflection, 5, 5, 0, "base/cars/5/kovsh5_refl.tga"},
      {P::TopVinyl, 0, 0, 0, "base/cars/decals/0.tga"},
      {P::SideVinyl, 0, 0, 0, "base/cars/decals/0.tga"},
      {P::TopVinyl, 0, 1, 0, "base/cars/decals/t1.tga"},
      {P::SideVinyl, 0, 120, 0, "base/cars/decals/b120.tga"},
      {P::KitArea, 0, 4, 0, ""},
      {P::KitReflection, 0, 5, 0, ""},
      {P::HoodArea, 0, 6, 0, ""},
      {P::BodyArea, 0, 0, 7, ""},
      {P::BodyArea, 6, 0, 0, ""},
      {P::BodyReflection, -1, 0, 0, ""},
      {P::TopVinyl, 0, 121, 0, ""},
      {P::SideVinyl, 0, -1, 0, ""},
  };
  // The rows hold the edges: kits end at index 3, hoods at 5, zones at 6 and vinyls at 120. Vinyl
  // 0 is one file shared by top and side, while later ones differ by prefix.
  for (const auto& c : cases)
    EXPECT_EQ(PaintSourceFile(c.kind, c.group, c.index, c.zone), c.file)
        << int(c.kind) << " " << c.group << " " << c.index << " " << c.zone;

  // 88 files per body group: 8 for the body, 32 for the kits, 48 for the hoods.
  std::set<std::string> files;
  // Both loops start below and end above the valid range, so a name wrongly given outside it would
  // raise the count. Reflection names carry no zone and body names no index, so a name can come
  // back several times and the set keeps one. Seven zones and a reflection make 8 per item: 8 + 4
  // * 8 + 6 * 8 = 88.
  for (int32_t index = -1; index <= 6; ++index)
    for (int32_t zone = -1; zone <= 7; ++zone)
      for (P kind : {P::BodyArea, P::BodyReflection, P::HoodArea, P::HoodReflection, P::KitArea, P::KitReflection})
        if (std::string f = PaintSourceFile(kind, 0, index, zone); !f.empty()) files.insert(f);
  EXPECT_EQ(files.size(), 88u);
}
