// The thirty courses: closed loops through the street plan, each driven on
// the road centre lines with a rounded turn through every junction where it
// turns, waypoints every 17 to 18 along it. The loops are drawn at random
// (deterministically) and chosen for character: fast and flowing ones round
// the sweepers, technical ones through chicanes and tight junction turns,
// mixed ones between; each championship runs from its gentlest race to its
// hardest. Any job's thread; nothing here is shared between jobs.
#pragma once

#include <string>
#include <vector>

#include "tools/gen/world/PathPieces.h"

constexpr int k_CourseCount = 30;
constexpr float k_CourseMinLength = 800.0f;
constexpr float k_CourseMaxLength = 2500.0f;

// Waypoint types as the course files carry them.
namespace CourseSign {
enum : int { Checkpoint = 1, ArrowRight = 2, ArrowLeft = 3, CheckpointArrowRight = 4, CheckpointArrowLeft = 5 };
}

struct CourseNode {
  int node;        // in RoadNodes()
  GenVec in, out;  // unit directions arriving and leaving
};

struct CourseStep {
  int road;  // in Roads()
  bool forward;
};

struct CourseWaypoint {
  GenVec position;  // on the driving line, 0.8 above the road
  int type;         // 0 or one of CourseSign
};

enum class CourseCharacter { Flowing, Mixed, Technical, Count };

// What a course is like, for the course table.
struct CourseFigures {
  float length = 0;
  int corners = 0;             // turns and bends, a chicane counted once
  float longestCurve = 0;      // the longest bend that is not a junction turn
  float longestCurveRadius = 0;
  float heightRange = 0;
  float difficulty = 0;        // tight corners per kilometre, weighed
  CourseCharacter character = CourseCharacter::Mixed;
  std::string description;
};

struct Course {
  std::vector<CourseStep> steps;   // the roads in driving order
  std::vector<CourseNode> nodes;   // nodes[k]: the junction where steps[k] starts
  std::vector<PathPiece> line;     // the driving line, closed, from where steps[0] starts
  GenVec start;                    // waypoint 0
  std::vector<CourseWaypoint> waypoints;
  CourseFigures figures;
};

// The thirty courses, in track order, deterministic.
const std::vector<Course>& Courses();
const char* CharacterName(CourseCharacter character);

// The course file: i32 last index, then per waypoint f32 x, y, z, i32 type.
bool WriteCourseFile(const std::string& path, const Course& course);
