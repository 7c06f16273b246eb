// The order and fade in which the skid rings are drawn: newest first from the
// render head, fading with age, never reading outside a ring, and nothing
// for records that were never written.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/SkidMarks.h"
#include "render/View.h"
#include "tests/support/SkidFixture.h"

namespace {

// A fresh ring with its writer's strip state.
struct LaidRing : SkidStripState {
  SkidSegment ring[k_SkidRingLength];

  // Segments of length 1 along +x, the n-th (from 0) ending at x = n + 1.
  void Lay(int count) {
    const SkidStrip strip = Strip();
    LaySkidStrip(strip, ring, {0, 0, 0}, {0, 0, -1}, 0.5f);
    for (int n = 1; n <= count; ++n) ASSERT_EQ(LaySkidStrip(strip, ring, {float(n), 0, 0}, {0, 0, -1}, 0.5f), 1);
  }
};

}  // namespace

TEST(SkidDrawing, RecordsRunBackFromTheHeadAndFade) {
  struct Case {
    int32_t head, age, record;
    float fade;
  };
  const Case cases[] = {
      {0, 0, 399, 1.0f}, {0, 399, 0, 0.0025f}, {150, 0, 149, 1.0f}, {150, 149, 0, 0.6275f},
      {150, 150, 399, 0.625f},
      // Heads no writer leaves still land inside the ring.
      {400, 0, 399, 1.0f}, {-1, 0, 398, 1.0f}, {-1000, 5, 194, 0.9875f}, {1000001, 2, 398, 0.995f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "head " << c.head << " age " << c.age);
    EXPECT_EQ(SkidRecordAt(c.head, c.age), c.record);
    EXPECT_NEAR(SkidFade(c.age), c.fade, 1e-6f);
  }
}

TEST(SkidDrawing, EachEndTakesItsOpacityTimesTheFade) {
  auto ring = std::make_unique<SkidSegment[]>(k_SkidRingLength);
  const int32_t head = 150, age = 100;
  SkidSegment& s = ring[SkidRecordAt(head, age)];
  s.newAlpha = 0.5f, s.oldAlpha = 0.2f;
  s.newLeft.Store({1, 0, 0}), s.newRight.Store({2, 0, 0}), s.oldRight.Store({3, 0, 0}), s.oldLeft.Store({4, 0, 0});
  std::vector<SkidVertex> out(k_SkidRingLength * 4);
  ASSERT_EQ(AppendSkidQuads(ring.get(), head, out.data()), 4);
  const float expected[4][5] = {{0, 1, 0.375f, 1, 0}, {1, 1, 0.375f, 2, 0}, {1, 0, 0.15f, 3, 0}, {0, 0, 0.15f, 4, 0}};
  for (int v = 0; v < 4; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(out[v].s, expected[v][0]);
    EXPECT_EQ(out[v].t, expected[v][1]);
    EXPECT_FLOAT_EQ(out[v].a, expected[v][2]);
    EXPECT_EQ(out[v].x, expected[v][3]);
    EXPECT_EQ(out[v].r * out[v].g * out[v].b, 1.0f);
  }
}

TEST(SkidDrawing, AWrappedRingDrawsItsNewestFirstAndItsOldestFaintest) {
  auto laid = std::make_unique<LaidRing>();
  laid->Lay(450);
  ASSERT_EQ(laid->head, 50);
  std::vector<SkidVertex> out(k_SkidRingLength * 4);
  ASSERT_EQ(AppendSkidQuads(laid->ring, laid->head, out.data()), k_SkidRingLength * 4);
  EXPECT_EQ(out.front().x, 450.0f);  // record 49: the 450th segment laid
  EXPECT_FLOAT_EQ(out.front().a, 0.5f);
  EXPECT_EQ(out[4 * 399].x, 51.0f);  // record 50: the oldest still in the ring
  EXPECT_NEAR(out[4 * 399].a, 0.5f * 0.0025f, 1e-7f);
}

TEST(SkidDrawing, RecordsNeverWrittenAddNothing) {
  auto laid = std::make_unique<LaidRing>();
  laid->Lay(150);
  std::vector<SkidVertex> out(k_SkidRingLength * 4);
  ASSERT_EQ(AppendSkidQuads(laid->ring, laid->head, out.data()), 150 * 4);
  EXPECT_EQ(out.front().x, 150.0f);
  EXPECT_EQ(out[4 * 149].x, 1.0f);
  EXPECT_FLOAT_EQ(out[4 * 149 + 2].a, 0.0f);  // the strip's first segment fades in from nothing
}

// Seen along -z from the origin: a segment out of sight adds nothing, one
// that only reaches into view is kept whole.
TEST(SkidDrawing, SegmentsOutOfViewAddNothing) {
  Matrix4 projection, view;
  projection.SetPerspective(60.0f, 4.0f / 3.0f, 0.5f, 500.0f);
  float planes[6][4];
  ExtractFrustumPlanes(projection, view, planes);
  struct Case {
    float x, z;  // the segment's new end; it reaches 1 further along +x
    int32_t corners;
  };
  const Case cases[] = {{0, -10, 4}, {0, 10, 0}, {-300, -10, 0}, {0, -600, 0}, {-8.3f, -10, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
    auto ring = std::make_unique<SkidSegment[]>(k_SkidRingLength);
    SkidSegment& s = ring[0];
    s.newAlpha = s.oldAlpha = 1.0f;
    s.newLeft.Store({c.x, 0, c.z - 0.25f}), s.newRight.Store({c.x, 0, c.z + 0.25f});
    s.oldRight.Store({c.x + 1, 0, c.z + 0.25f}), s.oldLeft.Store({c.x + 1, 0, c.z - 0.25f});
    std::vector<SkidVertex> out(4);
    EXPECT_EQ(AppendSkidQuads(ring.get(), 1, out.data(), planes), c.corners);
  }
}
