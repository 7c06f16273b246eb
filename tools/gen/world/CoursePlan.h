// The thirty courses: each the outline of a group of neighbouring lots, driven
// on the road centre line with a rounded turn through every corner junction,
// waypoints every 17 to 18 along it. Any job's thread; nothing here is shared
// between jobs.
#pragma once

#include <string>
#include <vector>

#include "tools/gen/world/WorldMesh.h"

constexpr int k_CourseCount = 30;
constexpr float k_CourseMinLength = 800.0f;
constexpr float k_CourseMaxLength = 2500.0f;

// Waypoint types as the course files carry them.
namespace CourseSign {
enum : int { Checkpoint = 1, ArrowRight = 2, ArrowLeft = 3, CheckpointArrowRight = 4, CheckpointArrowLeft = 5 };
}

struct CourseNode {
  int i, j;    // junction
  GenVec in, out;  // unit directions arriving and leaving
};

struct CourseWaypoint {
  GenVec position;  // on the driving line, 0.8 above the road
  int type;     // 0 or one of CourseSign
};

struct Course {
  std::vector<CourseNode> nodes;  // every junction passed, in driving order
  GenVec start;                       // waypoint 0
  std::vector<CourseWaypoint> waypoints;
};

// The thirty courses, different loops, deterministic.
const std::vector<Course>& Courses();

// The course file: i32 last index, then per waypoint f32 x, y, z, i32 type.
bool WriteCourseFile(const std::string& path, const Course& course);
