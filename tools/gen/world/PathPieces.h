// Centre lines made of straights and circular arcs, as the roads and the
// courses' driving lines are laid: each piece starts where the one before it
// ends, heading the way it left. Headings are angles about the vertical,
// 0 along +x and growing toward +z, so a positive curvature turns right
// (the right of heading +x is +z). Plain values: any job's thread.
#pragma once

#include <vector>

#include "tools/gen/common/GenVec.h"

struct PathPiece {
  GenVec start;      // y ignored
  float heading = 0;  // radians at the start
  float length = 0;
  float curvature = 0;  // 1 / radius, positive turning right; 0 for a straight

  GenVec At(float s) const;
  float HeadingAt(float s) const { return heading + curvature * s; }
  GenVec End() const { return At(length); }
  float EndHeading() const { return HeadingAt(length); }
  bool Straight() const { return curvature == 0; }
  // The same ground driven the other way.
  PathPiece Reversed() const;
};

inline GenVec HeadingVector(float heading) { return {std::cos(heading), 0, std::sin(heading)}; }
inline GenVec RightOfHeading(float heading) { return {-std::sin(heading), 0, std::cos(heading)}; }
// The heading of a horizontal direction.
inline float HeadingOf(GenVec d) { return std::atan2(d.z, d.x); }

// Lays pieces one after another from a start point and heading.
class PathBuilder {
 public:
  PathBuilder(GenVec start, float heading) : at_(start), heading_(heading) {}
  void Straight(float length);
  // Turns by `degrees` (positive right) on a circle of `radius`.
  void Arc(float radius, float degrees);
  // A straight to the point, which must lie ahead on the current heading.
  void StraightTo(GenVec target);
  GenVec At() const { return at_; }
  float Heading() const { return heading_; }
  std::vector<PathPiece> Take() { return std::move(pieces_); }

 private:
  GenVec at_;
  float heading_;
  std::vector<PathPiece> pieces_;
};

float PathLength(const std::vector<PathPiece>& pieces);
// The pieces of a path driven from its end to its start.
std::vector<PathPiece> ReversedPath(const std::vector<PathPiece>& pieces);

// Where a path stands a distance along it, and which way it heads there.
struct PathPoint {
  GenVec p;
  float heading;
  size_t piece;
};
class PathWalker {
 public:
  explicit PathWalker(const std::vector<PathPiece>& pieces);
  float Length() const { return length_; }
  // Distances wrap round for a closed path.
  PathPoint At(float s, bool closed) const;
  float PieceStart(size_t piece) const { return starts_[piece]; }

 private:
  const std::vector<PathPiece>& pieces_;
  std::vector<float> starts_;
  float length_ = 0;
};
