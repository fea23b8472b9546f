#pragma once
// Placement of an object: local position/rotation/scale under an optional parent.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Invalidate();
  }
  void SetLocalRotation(Quat q) {
    localRotation_ = q;
    Invalidate();
  }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Invalidate();
  }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerDegrees(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return ToEulerDegrees(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 degrees) { SetRotation(EulerDegrees(degrees)); }
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  // Turns to face a world point, level (no roll); a point at its own position leaves it as it is.
  void LookAt(Vec3 worldPoint);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localToWorld() const;
  Mat4 localMatrix() const;

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  // Reparent (nullptr: to the root). worldPositionStays keeps the world placement,
  // otherwise the local values stay and the world placement follows the new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* FindChild(std::string_view name) const;  // direct children, any activity

 private:
  // World placement is read far more often than it changes (physics sync, sight checks, rendering), so it is
  // kept until this transform or one above it changes. A dirty transform's whole subtree is dirty.
  void Invalidate();
  void Refresh() const;

  GameObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable bool dirty_ = true;
  mutable Mat4 world_{1.0f};
  mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vec3 worldScale_{1.0f};
};

}  // namespace engine
