/*
 * Keeps local placement as the source of truth and caches the world matrix, rotation and scale
 * derived from it. Setters mark a transform and its descendants dirty, and the next world read
 * refreshes the chain of parents from the top down. World setters convert into the parent's space
 * and go through the local setters, so they invalidate too.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// Applied to a point, this scales first, then rotates, then translates.
Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

void Transform::Invalidate() {
  // Stopping here is sound only while no child is clean under a dirty parent; Refresh keeps that
  // by cleaning parents first.
  if (dirty_) return;  // its subtree is dirty already
  dirty_ = true;
  for (Transform* c : children_) c->Invalidate();
}

void Transform::Refresh() const {
  if (!dirty_) return;
  if (parent_) {
    parent_->Refresh();
    world_ = parent_->world_ * localMatrix();
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    // Multiplied per axis without regard to rotation, so it is only approximate when a rotated
    // child sits under an unevenly scaled parent.
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = localMatrix();
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

Mat4 Transform::localToWorld() const {
  Refresh();
  return world_;
}

Vec3 Transform::position() const {
  // Needs only the parent's matrix, so a moved object can report its position without rebuilding
  // its own.
  if (!parent_) return localPosition_;
  parent_->Refresh();
  return Vec3(parent_->world_ * Vec4(localPosition_, 1.0f));
}

Quat Transform::rotation() const {
  Refresh();
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  Refresh();
  return worldScale_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->localToWorld()) * Vec4(world, 1.0f)) : world);
}

void Transform::SetRotation(Quat world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a loop
  }
  // Read before unlinking, since these depend on the old parent.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  dirty_ = false;  // so the subtree is marked below, whatever it was
  Invalidate();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 6 under a parent of scale 2 gives local 3; the floor avoids dividing by a zero
    // parent scale.
    SetLocalScale(scale / glm::max(ps, Vec3(1e-6f)));
  }
  owner_.OnParentChanged();
}

Transform* Transform::FindChild(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->gameObject().name == name) return c;
  }
  return nullptr;
}

}  // namespace engine

namespace engine {

void Transform::LookAt(Vec3 worldPoint) {
  const Vec3 d = worldPoint - position();
  const float level = std::sqrt(d.x * d.x + d.z * d.z);
  if (level < 1e-6f && std::abs(d.y) < 1e-6f) return;
  // Yaw from +Z towards +X; a positive pitch turns the view down.
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  // A point one metre ahead and one below gives atan2(-1, 1) = -45, so pitch is +45.
  const float pitch = -glm::degrees(std::atan2(d.y, level));
  SetEulerAngles({pitch, yaw, 0.0f});
}

}  // namespace engine
