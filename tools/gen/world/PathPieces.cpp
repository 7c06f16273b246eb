/*
 * Describes roads as chains of straights and arcs, each given by start, heading, length and
 * curvature. PathBuilder lays pieces end to end from a running position and heading; PathWalker
 * turns a distance along the chain into a point. Heading 0 is +x and grows toward +z.
 */
#include "tools/gen/world/PathPieces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

GenVec PathPiece::At(float s) const {
  // Handled apart because the arc formula divides by the curvature.
  if (curvature == 0) return start + HeadingVector(heading) * s;
  const float a = heading + curvature * s;
  return {start.x + (std::sin(a) - std::sin(heading)) / curvature, 0,
          start.z - (std::cos(a) - std::cos(heading)) / curvature};
}

PathPiece PathPiece::Reversed() const {
  constexpr float k_Pi = 3.14159265f;
  // Curvature changes sign since a right bend is a left one when driven backwards.
  return {End(), EndHeading() + k_Pi, length, -curvature};
}

void PathBuilder::Straight(float length) {
  if (length <= 0) throw std::runtime_error("a road piece of no length");
  pieces_.push_back({at_, heading_, length, 0});
  at_ = pieces_.back().End();
}

void PathBuilder::Arc(float radius, float degrees) {
  const float sign = degrees > 0 ? 1.0f : -1.0f;
  // A radius of 20 through 90 degrees gives length 31.4 and curvature 0.05.
  pieces_.push_back({at_, heading_, radius * std::fabs(degrees) * 3.14159265f / 180.0f, sign / radius});
  at_ = pieces_.back().End();
  heading_ = pieces_.back().EndHeading();
}

void PathBuilder::StraightTo(GenVec target) {
  GenVec d = HeadingVector(heading_), offset{target.x - at_.x, 0, target.z - at_.z};
  float along = Dot(offset, d);
  if (Length(offset - d * along) > 0.01f) throw std::runtime_error("a road's end off its heading");
  // A target behind gives a negative length, which Straight rejects.
  Straight(along);
  // Snaps to the exact target so rounding does not build up.
  at_ = {target.x, 0, target.z};
}

float PathLength(const std::vector<PathPiece>& pieces) {
  float length = 0;
  for (const PathPiece& p : pieces) length += p.length;
  return length;
}

std::vector<PathPiece> ReversedPath(const std::vector<PathPiece>& pieces) {
  std::vector<PathPiece> out;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out.push_back(it->Reversed());
  return out;
}

PathWalker::PathWalker(const std::vector<PathPiece>& pieces) : pieces_(pieces) {
  for (const PathPiece& p : pieces) {
    starts_.push_back(length_);
    length_ += p.length;
  }
}

PathPoint PathWalker::At(float s, bool closed) const {
  if (closed) {
    s = std::fmod(s, length_);
    // fmod keeps the sign of a negative distance.
    if (s < 0) s += length_;
  }
  s = std::clamp(s, 0.0f, length_);
  // A distance exactly on a joint belongs to the later piece. The path must not be empty.
  size_t k = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), s) - starts_.begin());
  k = k == 0 ? 0 : k - 1;
  const float into = std::min(s - starts_[k], pieces_[k].length);
  return {pieces_[k].At(into), pieces_[k].HeadingAt(into), k};
}
