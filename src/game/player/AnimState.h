#pragma once
// Poses driven through animator booleans. Asked for a new pose, every parameter of the family goes
// false in the family's order, then the asked one true; asked for the same pose again, nothing is
// written. The hand and every hunter keep one of these.
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Animator;
}

inline constexpr std::string_view kHandPoses[] = {"pistol", "keypos", "sawpos", "wood"};
inline constexpr std::string_view kPeoplePoses[] = {"die", "search", "idle", "attack", "walk"};
inline constexpr std::string_view kDogPoses[] = {"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"};

class AnimState {
 public:
  explicit AnimState(std::span<const std::string_view> family) : family_(family) {}

  // Without an animator only the remembered pose changes.
  void Set(engine::Animator* animator, std::string_view pose);
  void Forget() { last_.clear(); }  // the next Set writes again, whatever the pose
  const std::string& last() const { return last_; }

 private:
  std::span<const std::string_view> family_;
  std::string last_;  // the pose last set; empty after Forget
};
