// Waypoint courses and the light-point table read from their files.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <limits>

#include "core/DataTables.h"
#include "tests/support/UserFolderFixture.h"
#include "tools/datawrite/Bytes.h"

namespace {

// A course file announcing `lastIndex` and holding `records` waypoints; waypoint
// i lies at (i, 0.8, -i) with type i mod 6.
std::vector<uint8_t> CourseFile(int32_t lastIndex, int records, float poison = 0.0f) {
  ByteWriter out;
  out.I32(lastIndex);
  for (int i = 0; i < records; ++i) {
    out.F32(float(i));
    out.F32(i == 1 ? 0.8f + poison : 0.8f);
    out.F32(float(-i));
    out.I32(i % 6);
  }
  return out.Take();
}

class DataTables : public UserFolderTest {
 protected:
  void WriteCourse(int track, const std::vector<uint8_t>& bytes) const {
    ASSERT_TRUE(WriteFileBytes(DefaultFile("world/races/" + std::to_string(track) + ".ai"), bytes));
  }
};

}  // namespace

TEST_F(DataTables, WaypointCourses) {
  struct Case {
    const char* name;
    int track;
    std::vector<uint8_t> file;  // empty: no file for the track
    bool usable;
    int32_t lastWaypoint;
  } cases[] = {
      {"two waypoints", 5, CourseFile(1, 2), true, 1},
      {"one waypoint", 5, CourseFile(0, 1), false, -1},
      {"more than there is room for", 5, CourseFile(1500, 1200), true, 1199},
      {"file shorter than its count", 5, CourseFile(40, 39), false, -1},
      {"negative last index", 5, CourseFile(-3, 4), false, -1},
      {"no count at all", 5, {1, 0}, false, -1},
      {"coordinate not a number", 5, CourseFile(3, 4, std::numeric_limits<float>::quiet_NaN()), false, -1},
      {"no file", 6, {}, false, -1},
      {"track 0", 0, {}, false, -1},
      {"track 31", 31, {}, false, -1},
  };
  WriteCourse(1, CourseFile(99, 100));
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadRaceWaypoints(1));  // a previous track's course is loaded
    if (!c.file.empty()) WriteCourse(c.track, c.file);
    EXPECT_EQ(LoadRaceWaypoints(c.track), c.usable) << c.name;
    EXPECT_EQ(g_LastWaypoint, c.lastWaypoint) << c.name;
  }
  WriteCourse(30, CourseFile(1500, 1200));
  ASSERT_TRUE(LoadRaceWaypoints(30));
  EXPECT_FLOAT_EQ(g_Waypoints[1199].position.z, -1199.0f);
  EXPECT_FLOAT_EQ(g_Waypoints[1].position.y, 0.8f);
  EXPECT_EQ(g_Waypoints[1199].type, WaypointType::CheckpointArrowLeft);
}

TEST_F(DataTables, OpticsValuesGoFamilyVariantPointCoordinate) {
  ByteWriter out;
  for (int i = 0; i < 288; ++i) out.F32(float(i));
  ASSERT_TRUE(WriteFileBytes(DefaultFile("optica.ini"), out.Take()));
  LoadOpticsFile();
  // family 2, variant 1, point 3, z: ((2 x 4 + 1) x 4 + 3) x 3 + 2
  EXPECT_EQ(g_OpticsTable[2][1][3][2], 119.0f);
  EXPECT_EQ(g_OpticsTable[5][3][3][2], 287.0f);
}

// Types 1..5 are the checkpoints and signs; 0 and anything a file may hold
// outside the enumeration make a plain waypoint, never an unnamed value.
TEST(WaypointTypes, OutsideTheEnumerationArePlain) {
  const struct {
    int32_t stored;
    WaypointType read;
  } cases[] = {{0, WaypointType::Plain},          {1, WaypointType::Checkpoint},
               {5, WaypointType::CheckpointArrowLeft}, {6, WaypointType::Plain},
               {-1, WaypointType::Plain},         {INT32_MIN, WaypointType::Plain},
               {INT32_MAX, WaypointType::Plain}};
  for (const auto& c : cases) {
    ByteWriter out;
    out.I32(1);
    for (int i = 0; i < 2; ++i) {
      for (int k = 0; k < 3; ++k) out.F32(1.0f);
      out.I32(c.stored);
    }
    static Waypoint waypoints[k_MaxWaypoints];
    int32_t last = 0;
    ASSERT_TRUE(DecodeRaceWaypoints(out.Take(), waypoints, last)) << c.stored;
    EXPECT_EQ(last, 1);
    EXPECT_EQ(waypoints[1].type, c.read) << c.stored;
  }
}

// A light point that is not finite would reach the flares' matrices: it reads
// as 0, and a short table keeps the rest as it was.
TEST(OpticsTable, ValuesThatAreNotFiniteBecomeZero) {
  ByteWriter out;
  const float values[] = {1.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), -2.0f};
  for (float v : values) out.F32(v);
  std::vector<uint8_t> bytes = out.Take();
  bytes.push_back(0x7F);  // a value cut short is not taken
  OpticsTable table;
  float* flat = &table[0][0][0][0];
  for (size_t i = 0; i < sizeof table / 4; ++i) flat[i] = 9.0f;
  DecodeOpticsTable(bytes, table);
  const float expected[] = {1.5f, 0.0f, 0.0f, 0.0f, -2.0f, 9.0f, 9.0f};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(flat[i], expected[i]) << i;
}
