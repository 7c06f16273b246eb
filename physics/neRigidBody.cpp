/*
 * Wraps a Bullet rigid body together with its geometries, sensors and controllers. Pose and
 * velocity live in the Bullet body and are read and written there directly, while mass, inertia,
 * gravity and sleeping are kept here and pushed across by the Apply functions. Changes to shapes
 * or to the active state are only recorded and reported to the world through Touch, because they
 * take effect in its step.
 */
#include "physics/neRigidBody.h"

#include "physics/neWorld.h"

// Replaces a sphere set earlier: kind_ decides which of the stored sizes counts.
void neGeometry::SetBoxSize(float width, float height, float depth) {
  kind_ = Kind::Box;
  boxSize_.Set(width, height, depth);
  owner_.ShapeChanged();
}

void neGeometry::SetSphereDiameter(float diameter) {
  kind_ = Kind::Sphere;
  diameter_ = diameter;
  owner_.ShapeChanged();
}

void neGeometry::SetTransform(const neT3& transform) {
  transform_ = transform;
  owner_.ShapeChanged();
}

// Unlike the size and placement setters, this asks for no shape rebuild.
void neGeometry::SetMaterialIndex(int index) { material_ = index; }

void neSensor::SetLineSensor(const neV3& start, const neV3& line) {
  start_ = start;
  line_ = line;
}

// Resets the result only; the line given to SetLineSensor stays.
void neSensor::ClearDetection() {
  depth_ = 0.0f;
  normal_.SetZero();
  contactPoint_.SetZero();
}

neRigidBody::neRigidBody(neWorld& world, int index)
    : world_(world), index_(index), bullet_(std::make_unique<Bullet>()) {
  btRigidBody& body = bullet_->body;
  // Leads from a Bullet object back to its neRigidBody.
  body.setUserPointer(this);
  // Gravity is ours to give: Bullet would reset it whenever a body re-enters the world.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Bullet calls its contact-added callback only for contacts where at least one object carries
  // this flag.
  body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body.setDamping(0.0f, 0.0f);
  // Mass goes before gravity, because Bullet turns the acceleration into a force with the mass it
  // holds at that moment.
  ApplyMass();
  ApplyGravity();
  ApplySleeping();
}

// Defaulted here because the header only declares Bullet, and unique_ptr needs the complete type
// to delete it.
neRigidBody::~neRigidBody() = default;

neGeometry* neRigidBody::AddGeometry() {
  // Plain new, since make_unique cannot reach the private constructor. The returned pointer stays
  // valid as the vector grows, because only the unique_ptrs move.
  geometries_.push_back(std::unique_ptr<neGeometry>(new neGeometry(*this)));
  ShapeChanged();
  return geometries_.back().get();
}

neGeometry* neRigidBody::GetNextGeometry() {
  if (geometryCursor_ >= geometries_.size()) return nullptr;
  return geometries_[geometryCursor_++].get();
}

// Building the shape here, while the race loads, keeps it out of the first step.
// A body already in the Bullet world is rebuilt by the next step instead.
void neRigidBody::UpdateBoundingInfo() {
  if (shapeDirty_ && !inWorld_) world_.RebuildShape(*this);
}

void neRigidBody::ShapeChanged() {
  // Just a mark, so a run of geometry calls does not build a shape for each one.
  shapeDirty_ = true;
  world_.Touch(*this);
}

void neRigidBody::SetMass(float mass) {
  mass_ = mass;
  ApplyMass();
  ApplyGravity();
}

void neRigidBody::SetInertiaTensor(const neV3& diagonal) {
  inertia_ = diagonal;
  ApplyMass();
}

void neRigidBody::ApplyMass() {
  bullet_->body.setMassProps(mass_, ToBt(inertia_));
  // Refreshes the world-space inverse inertia, which SetAngularMomentum reads.
  bullet_->body.updateInertiaTensor();
}

void neRigidBody::ApplyGravity() {
  // Copies the world's gravity as it is now; with gravity off the body gets a zero vector.
  bullet_->body.setGravity(gravity_ ? world_.gravity : btVector3(0, 0, 0));
}

// Depends on both controllers_ and sleepingParameter_, so it has to run again after either
// changes.
void neRigidBody::ApplySleeping() {
  btRigidBody& body = bullet_->body;
  if (!controllers_.empty() || sleepingParameter_ <= 0.0f) {
    body.forceActivationState(DISABLE_DEACTIVATION);
    return;
  }
  // Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION, hence the forced change. In
  // any other state the body is left as it is, so one already asleep is not woken.
  if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  body.setSleepingThresholds(sleepingParameter_, sleepingParameter_);
}

void neRigidBody::SetSleepingParameter(float parameter) {
  sleepingParameter_ = parameter;
  ApplySleeping();
}

void neRigidBody::SetCollisionID(int id) { collisionId_ = id; }

void neRigidBody::SetPos(const neV3& position) {
  // Starts from the current transform so that the rotation survives; SetRotation keeps the
  // position in the same way.
  btTransform transform = bullet_->body.getWorldTransform();
  transform.setOrigin(ToBt(position));
  bullet_->body.setCenterOfMassTransform(transform);
  bullet_->body.activate(true);
}

void neRigidBody::SetRotation(const neM3& rotation) {
  btTransform transform = bullet_->body.getWorldTransform();
  transform.setBasis(ToBt(rotation));
  bullet_->body.setCenterOfMassTransform(transform);
  bullet_->body.activate(true);
}

void neRigidBody::SetVelocity(const neV3& velocity) {
  bullet_->body.setLinearVelocity(ToBt(velocity));
  bullet_->body.activate(true);
}

void neRigidBody::SetAngularMomentum(const neV3& momentum) {
  // Uses the inertia in the current orientation, so set rotation and inertia first; later changes
  // do not recompute the velocity. With inertia 2 on every axis, momentum (0, 4, 0) gives (0, 2,
  // 0).
  bullet_->body.setAngularVelocity(bullet_->body.getInvInertiaTensorWorld() * ToBt(momentum));
  bullet_->body.activate(true);
}

neV3 neRigidBody::GetPos() const { return FromBt(bullet_->body.getWorldTransform().getOrigin()); }

neM3 neRigidBody::GetRotationM3() const { return FromBt(bullet_->body.getWorldTransform().getBasis()); }

neQ neRigidBody::GetRotationQ() const {
  btQuaternion q = bullet_->body.getWorldTransform().getRotation();
  if (q.w() < 0.0f) q = -q;  // the same turn, with the angle in 0..pi
  return {q.x(), q.y(), q.z(), q.w()};
}

neT3 neRigidBody::GetTransform() const { return {GetRotationM3(), GetPos()}; }

neV3 neRigidBody::GetVelocity() const { return FromBt(bullet_->body.getLinearVelocity()); }

neV3 neRigidBody::GetAngularVelocity() const { return FromBt(bullet_->body.getAngularVelocity()); }

neV3 neRigidBody::GetVelocityAtPoint(const neV3& offset) const {
  return FromBt(bullet_->body.getVelocityInLocalPoint(ToBt(offset)));
}

void neRigidBody::GravityEnable(bool enabled) {
  gravity_ = enabled;
  ApplyGravity();
}

void neRigidBody::Active(bool active, neRigidBody*) {
  // Repeating the current state neither wakes the body nor touches the world.
  if (active == active_) return;
  active_ = active;
  if (active) bullet_->body.activate(true);
  world_.Touch(*this);
}

neSensor* neRigidBody::AddSensor() {
  // Registers the body with its first sensor or controller only. The test must come before the
  // push_back, and AddController makes the same one, so the body enters the list once.
  if (sensors_.empty() && controllers_.empty()) world_.steered.push_back(this);
  sensors_.push_back(std::unique_ptr<neSensor>(new neSensor()));
  return sensors_.back().get();
}

neSensor* neRigidBody::GetNextSensor() {
  // Past the end this keeps returning null until BeginIterateSensor resets the cursor.
  if (sensorCursor_ >= sensors_.size()) return nullptr;
  return sensors_[sensorCursor_++].get();
}

neRigidBodyController* neRigidBody::GetController(int index) const {
  return index >= 0 && size_t(index) < controllers_.size() ? controllers_[index].get() : nullptr;
}

neRigidBodyController* neRigidBody::AddController(neRigidBodyControllerCallback* callback, int period) {
  // A null callback registers nothing, so the stored controllers can hold a reference to theirs.
  if (callback == nullptr) return nullptr;
  if (sensors_.empty() && controllers_.empty()) world_.steered.push_back(this);
  controllers_.push_back(
      std::unique_ptr<neRigidBodyController>(new neRigidBodyController(*this, *callback, period)));
  // Must follow the push_back: a non-empty controllers_ is what turns sleeping off.
  ApplySleeping();
  return controllers_.back().get();
}
