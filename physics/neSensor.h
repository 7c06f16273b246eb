// A line sensor on a rigid body. Before every sub-step the simulator casts the
// line at the body's current pose against the terrain and the boxes of the
// other active bodies and keeps the nearest crossing. Worker thread only.
#pragma once

#include "physics/neMath.h"

class neSensor {
 public:
  neSensor(const neSensor&) = delete;
  neSensor& operator=(const neSensor&) = delete;

  // The line from start to start + line, both in body space.
  void SetLineSensor(const neV3& start, const neV3& line);
  const neV3& GetLinePos() const { return start_; }
  const neV3& GetLineVector() const { return line_; }

  // Length of the line beyond the crossing, 0..|line|; 0 when nothing is hit.
  float GetDetectDepth() const { return depth_; }
  // Unit surface normal at the crossing, facing back toward the line's start.
  const neV3& GetDetectNormal() const { return normal_; }
  const neV3& GetDetectContactPoint() const { return contactPoint_; }

 private:
  friend class neRigidBody;
  friend struct neWorld;
  neSensor() = default;
  void ClearDetection();

  neV3 start_, line_;
  float depth_ = 0.0f;
  neV3 normal_, contactPoint_;
};
