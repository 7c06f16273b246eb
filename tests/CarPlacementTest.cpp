// Where a race car's parts sit and the small rules of the scene passes, without GL.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/CarWheelGeometry.h"
#include "core/MeshModel.h"
#include "render/CarDrawing.h"
#include "render/CarPlacement.h"
#include "render/RaceScene.h"
#include "render/View.h"

namespace {

class CarPlacement : public testing::Test {
 protected:
  // Runs once before the first test of the suite. It fills g_CarWheelGeometry, which these tests
  // also read directly for their expected values.
  static void SetUpTestSuite() { InitCarWheelGeometry(); }

  // A refused model fails the test here but does not end it, so the caller still gets a PlacedCar
  // back.
  static PlacedCar Place(const CarPose& pose, CarPlacementMode mode = CarPlacementMode::Colour) {
    PlacedCar placed;
    EXPECT_TRUE(PlaceCar(pose, mode, placed));
    return placed;
  }
  static CarPose Pose(int32_t carId) {
    CarPose pose;
    pose.carId = carId;
    return pose;
  }
};

// The steering angle of a seat, in degrees, from its forward axis.
float SeatTurnDegrees(const Matrix4& m) {
  // With a camber c and a steering angle a, the seat's x axis is (cos a, sin c sin a, -cos c sin
  // a). Dividing the third component by cos c therefore leaves the plain sine for atan2.
  const float camber = std::cos(2.0f * 3.14159265f / 180.0f);
  return std::atan2(-m.m[2] / camber, m.m[0]) * 180.0f / 3.14159265f;
}

// The shift depends on the model's remainder by 6: 5, 11 and 17 share one value, and 2, 8 and 14
// another. It acts along x alone, so y and z must come through unchanged.
TEST_F(CarPlacement, BodyShiftsByTheFamilyOfTheModel) {
  const struct {
    int32_t model;
    float shift;
  } cases[] = {{5, 0.0276f}, {11, 0.0276f}, {17, 0.0276f}, {2, -0.3565f}, {8, -0.3565f}, {14, -0.3565f}, {0, -0.2852f}};
  for (const auto& c : cases) {
    CarPose pose = Pose(c.model);
    pose.body.SetTranslation({10.0f, 1.0f, -3.0f});
    const PlacedCar placed = Place(pose);
    EXPECT_NEAR(placed.body.m[12], 10.0f + c.shift, 1e-5f) << c.model;
    EXPECT_NEAR(placed.body.m[13], 1.0f, 1e-6f);
    EXPECT_NEAR(placed.body.m[14], -3.0f, 1e-6f);
  }
}

TEST_F(CarPlacement, FrontWheelsTurnWithTheDrawnSteeringAndTheRearOnesDoNot) {
  CarPose pose = Pose(0);
  pose.steerShown = 0.5f;
  const PlacedCar placed = Place(pose);
  for (const PlacedWheel& w : placed.wheels) {
    // 0.5 times 180 / 3.14 is 28.662. A more exact pi would give 28.648, which the tolerance of
    // 0.001 rejects, so the constant in the conversion matters.
    const float expected = w.wheel < 2 ? 28.662f : 0.0f;
    EXPECT_NEAR(SeatTurnDegrees(w.support), expected, 1e-3f) << w.wheel;
  }
  // The rear wheels come first in the array, so an index into placed.wheels is not a wheel number;
  // use the wheel field for that.
  const int32_t order[] = {2, 3, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(placed.wheels[i].wheel, order[i]);
}

TEST_F(CarPlacement, RimsRollAndSupportsDoNot) {
  CarPose pose = Pose(3);
  const PlacedCar still = Place(pose);
  for (float& roll : pose.wheelRoll) roll = 90.0f;
  const PlacedCar rolled = Place(pose);
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(rolled.wheels[i].support.m[k], still.wheels[i].support.m[k]);
    EXPECT_GT(std::fabs(rolled.wheels[i].rim.m[1] - still.wheels[i].rim.m[1]), 0.5f) << i;  // the x axis turned up
    // Elements 12 to 14 hold the position: rolling must turn a rim about its own hub without
    // moving it.
    for (int k = 12; k < 15; ++k) EXPECT_FLOAT_EQ(rolled.wheels[i].rim.m[k], still.wheels[i].rim.m[k]);
  }
}

TEST_F(CarPlacement, HubsSitAtTheirLiftAndTheDepthPassSeatsThemLowerAndFurtherIn) {
  // As used below, entries come in front and rear pairs: 0 and 1 give the distance along x, 2 and
  // 3 the extra width along z, and 4 and 5 the wheel scale.
  const float* g = g_CarWheelGeometry[4];
  CarPose pose = Pose(4);
  // At an offset of 0.49 the suspension adds nothing to the hub's height, so only the lift remains
  // to be checked.
  for (float& offset : pose.wheelOffset) offset = 0.49f;
  const PlacedCar colour = Place(pose);
  for (const PlacedWheel& w : colour.wheels) {
    const bool front = w.wheel < 2;
    // A larger wheel is raised by half of its extra size, so a scale of 1.1 lifts the hub by 0.05.
    const float lift = ((front ? g[4] : g[5]) - 1.0f) / 2.0f;
    EXPECT_NEAR(w.rim.m[13], lift, 1e-5f) << w.wheel;
    EXPECT_NEAR(w.rimScale, front ? g[4] : g[5], 1e-6f);
    const float side = w.wheel % 2 == 0 ? 1.0f : -1.0f;
    EXPECT_NEAR(w.rim.m[14], side * (1.09f + (front ? g[2] : g[3])), 1e-5f);
    EXPECT_NEAR(w.rim.m[12], (front ? g[0] : -g[1]) / 1.67f * 0.77f, 1e-5f);
  }
  const PlacedCar depth = Place(pose, CarPlacementMode::DepthOnly);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(depth.wheels[i].rim.m[13], colour.wheels[i].rim.m[13] - 0.02f, 1e-5f);
    // Absolute values are compared, because "further in" means a smaller z on one side and a
    // larger one on the other.
    EXPECT_NEAR(std::fabs(depth.wheels[i].rim.m[14]), std::fabs(colour.wheels[i].rim.m[14]) - 0.02f, 1e-5f);
  }
}

// The garage's stand pose, checked against its table of translations and
// rotations applied in order.
TEST_F(CarPlacement, TheGarageStandsTheCarOnTurnedAndCamberedWheels) {
  auto rot = [](char axis, float degrees) {
    Matrix4 m;
    if (axis == 'x') m.SetRotationX(degrees);
    if (axis == 'y') m.SetRotationY(degrees);
    return m;
  };
  // Three models with different remainders by 6 (0, 3 and 5), so both the wheel table and the body
  // offset are read at different entries.
  for (int32_t model : {0, 9, 17}) {
    const float* g = g_CarWheelGeometry[model];
    const float frontLift = (g[4] - 1) / 2, rearLift = (g[5] - 1) / 2;
    const float frontX = g[0] / 1.67f * 0.77f, rearX = -g[1] / 1.67f * 0.77f;
    const struct {
      float x, y, z;
      std::vector<std::pair<char, float>> turns;
      float scale;
    } table[] = {{rearX, -0.49f + rearLift, 1.09f + g[3], {{'x', -2}}, g[5]},
                 {rearX, -0.49f + rearLift, -1.09f - g[3], {{'x', -180}, {'x', 2}}, g[5]},
                 {frontX, -0.49f + frontLift, 1.09f + g[2], {{'x', -5}, {'y', -25}}, g[4]},
                 {frontX, -0.49f + frontLift, -1.09f - g[2], {{'x', 5}, {'y', -25}, {'x', -180}}, g[4]}};
    const PlacedCar placed = Place(GarageCarPose(model));
    for (int i = 0; i < 4; ++i) {
      Matrix4 expected;
      expected.SetTranslation({table[i].x, table[i].y, table[i].z});
      // The turns are multiplied in the order listed. Rotations about x and y do not commute, so
      // swapping two entries of a front wheel would describe another pose.
      for (const auto& [axis, degrees] : table[i].turns) expected = MultiplyMatrices(expected, rot(axis, degrees));
      for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(placed.wheels[i].rim.m[k], expected.m[k], 1e-4f) << model << " wheel " << i << " " << k;
        // The support is held to the same matrix as the rim, which means the garage pose has no
        // roll.
        EXPECT_NEAR(placed.wheels[i].support.m[k], expected.m[k], 1e-4f);
      }
      EXPECT_FLOAT_EQ(placed.wheels[i].rimScale, table[i].scale);
    }
    Matrix4 body;
    body.SetTranslation({k_CarBodyOffsetX[model % 6], 0, 0});
    for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(placed.body.m[k], body.m[k]);
  }
}

TEST_F(CarPlacement, ModelsOutsideTheCatalogueGiveNoCar) {
  // The valid models are 0 to 17, so -1 and 18 are the nearest values outside. PlaceCar and
  // IsPlaceableCar must agree on them.
  for (int32_t model : {-1, 18, 1000}) {
    PlacedCar placed;
    EXPECT_FALSE(PlaceCar(Pose(model), CarPlacementMode::Colour, placed)) << model;
    EXPECT_FALSE(IsPlaceableCar(model));
  }
  EXPECT_TRUE(IsPlaceableCar(0));
  EXPECT_TRUE(IsPlaceableCar(17));
}

// The limit is strict: 12.9 shows the driver and 13.0 does not. The first argument selects the
// rule: 0 is shown at each time tried, while 2 is hidden even at 0.
TEST(CarPassRules, OpponentDriversShowOnlyBelowThirteenSeconds) {
  EXPECT_TRUE(DriverShown(1, 12.9f));
  EXPECT_FALSE(DriverShown(1, 13.0f));
  EXPECT_FALSE(DriverShown(2, 0.0f));
  EXPECT_FALSE(DriverShown(3, 40.0f));
  for (float timer : {0.0f, 12.9f, 13.0f, 40.0f}) EXPECT_TRUE(DriverShown(0, timer)) << timer;
}

// Distances are squared: 90000 is 300 and 62500 is 250. At exactly 300 layer 0 is already dropped,
// and layers 3 and 4 need less than 250. Layers 1 and 2 are drawn even at the largest distance
// tried.
TEST(CarPassRules, LayersDrawTheCellsWithinTheirDistance) {
  const struct {
    float distSq;
    bool drawn[5];
  } cases[] = {{90000.0f, {false, true, true, false, false}},
               {89999.0f, {true, true, true, false, false}},
               {62500.0f, {true, true, true, false, false}},
               {62499.0f, {true, true, true, true, true}},
               {1e9f, {false, true, true, false, false}}};
  for (const auto& c : cases)
    for (int layer = 0; layer < 5; ++layer)
      EXPECT_EQ(CellInLayer(c.distSq, k_WorldLayers[layer]), c.drawn[layer]) << c.distSq << " layer " << layer;
  // Layers 3 and 4 use the same texture models as layers 1 and 2.
  const int32_t textures[] = {0, 1, 2, 1, 2};
  for (int layer = 0; layer < 5; ++layer) EXPECT_EQ(k_WorldLayers[layer].textureModel, textures[layer]);
}

TEST(CarPassRules, AGroupBindsOnlyAMaterialItsTextureModelHas) {
  MeshData model;
  model.numMaterials = 2;
  model.materials = std::make_unique<MeshMaterial[]>(2);
  model.materials[0].texture = 7;
  EXPECT_EQ(LayerGroupTexture(&model, 0), 7u);
  EXPECT_EQ(LayerGroupTexture(&model, 1), 0u);  // no texture: keep the one bound
  // An index outside the material array must be caught before the array is read, and gives the
  // same 0 as a material without a texture.
  for (int32_t material : {-1, 2, 1 << 20}) EXPECT_EQ(LayerGroupTexture(&model, material), 0u) << material;
  EXPECT_EQ(LayerGroupTexture(nullptr, 0), 0u);
}

TEST(CarPassRules, BlobCornersFollowTheNearestWheel) {
  // Four different offsets, so a corner that follows the wrong wheel gives the wrong height. The
  // first corner follows wheel 2: 0.03 - 0.3 = -0.27.
  const float offsets[4] = {0.1f, 0.2f, 0.3f, 0.03f};
  BlobCorner corners[4];
  BlobShadowCorners(offsets, corners);
  const struct {
    float s, t, x, z;
    int wheel;
  } expected[] = {{0, 0, -4.3f, 2.05f, 2}, {1, 0, 4.3f, 2.05f, 0}, {0, 1, -4.3f, -2.05f, 3}, {1, 1, 4.3f, -2.05f, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(corners[i].s, expected[i].s);
    EXPECT_EQ(corners[i].t, expected[i].t);
    EXPECT_FLOAT_EQ(corners[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(corners[i].z, expected[i].z);
    EXPECT_FLOAT_EQ(corners[i].y, 0.03f - offsets[expected[i].wheel]) << i;
  }
  EXPECT_FLOAT_EQ(corners[2].y, 0.0f);  // with the 0.05 lift: the body origin's height plus 0.05
  // The shadows are drawn at 1024 and gone at 4096; the values between are not pinned down here.
  EXPECT_TRUE(BlobShadowsDrawn(16));
  EXPECT_TRUE(BlobShadowsDrawn(1024));
  EXPECT_FALSE(BlobShadowsDrawn(4096));
  EXPECT_FALSE(BlobShadowsDrawn(8192));
}

TEST(CarPassRules, CarsBehindTheCameraAreSkippedAndOnesOnTheEdgeDrawn) {
  Matrix4 projection, view;
  projection.SetPerspective(60.0f, 4.0f / 3.0f, 1.0f, 420.0f);
  view.SetLookAt({0, 0, 0}, {0, 0, -1}, {0, 1, 0});
  float planes[6][4];
  ExtractFrustumPlanes(projection, view, planes);
  const float r = k_CarBoundingRadius;
  EXPECT_TRUE(SphereInFrustum(planes, {0, 0, -20}, r));
  EXPECT_FALSE(SphereInFrustum(planes, {0, 0, 20}, r));
  for (int p = 0; p < 2; ++p) {  // the right and the left edge
    const float* n = planes[p];
    const Vector3 inside(0, 0, -50);
    // The signed distance of the inside point from the plane. Stepping back along the unit normal
    // by d + by leaves the centre exactly by outside. At r - 0.1 the sphere still reaches 0.1 into
    // view, and at r + 0.1 it misses by 0.1.
    const float d = n[0] * inside.x + n[1] * inside.y + n[2] * inside.z + n[3];
    auto out = [&](float by) {
      return Vector3(inside.x - n[0] * (d + by), inside.y - n[1] * (d + by), inside.z - n[2] * (d + by));
    };
    EXPECT_TRUE(SphereInFrustum(planes, out(r - 0.1f), r)) << p;
    EXPECT_FALSE(SphereInFrustum(planes, out(r + 0.1f), r)) << p;
  }
}

}  // namespace
