// One collision shape of a rigid body: a box or a sphere placed in the body's
// frame, with its own surface material. Worker thread only.
#pragma once

#include "physics/neMath.h"

class neRigidBody;

class neGeometry {
 public:
  enum class Kind { None, Box, Sphere };

  neGeometry(const neGeometry&) = delete;
  neGeometry& operator=(const neGeometry&) = delete;

  // Full extents along the body's x, y and z.
  void SetBoxSize(float width, float height, float depth);
  void SetBoxSize(const neV3& size) { SetBoxSize(size.x, size.y, size.z); }
  void SetSphereDiameter(float diameter);
  // Placement in the body frame, relative to the body position.
  void SetTransform(const neT3& transform);
  void SetMaterialIndex(int index);

  Kind GetKind() const { return kind_; }
  const neV3& GetBoxSize() const { return boxSize_; }
  float GetSphereDiameter() const { return diameter_; }
  const neT3& GetTransform() const { return transform_; }
  int GetMaterialIndex() const { return material_; }

 private:
  friend class neRigidBody;
  explicit neGeometry(neRigidBody& owner) : owner_(owner) {}

  neRigidBody& owner_;
  Kind kind_ = Kind::None;
  neV3 boxSize_;
  float diameter_ = 0.0f;
  neT3 transform_;
  int material_ = 0;
};
