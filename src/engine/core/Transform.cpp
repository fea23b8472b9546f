#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
  return parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  return parent_ ? Vec3(parent_->localToWorld() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? Vec3(glm::inverse(parent_->localToWorld()) * Vec4(world, 1.0f)) : world;
}

void Transform::SetRotation(Quat world) {
  localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a loop
  }
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    localScale_ = scale / glm::max(ps, Vec3(1e-6f));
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
  const float pitch = -glm::degrees(std::atan2(d.y, level));
  SetEulerAngles({pitch, yaw, 0.0f});
}

}  // namespace engine
