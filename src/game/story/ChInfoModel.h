#pragma once
// A gallery model on its turntable: 40 degrees a second about the vertical while it is shown, in one
// pose written afresh at each showing; the turn is kept while it is hidden. On its first showing it
// hides its own camera and (people only) mutes its sound. A class is one row of ChInfoModelKind.
// Scene: on the model's object an Animator (its family's bools) and an AudioSource; its camera child
// is found by name.
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "game/player/AnimState.h"

struct ChInfoModelKind {
  const char* camera;                        // the model's own camera object, hidden at its start
  std::span<const std::string_view> poses;   // the animator's family
  const char* pose;                          // the pose it turns in
  bool mute;                                 // sound volume 0 at its start
  const char* startLog;                      // a line for the log at its start, or null
};

class ChInfoModel : public engine::Component {
 public:
  static constexpr float kTurnRate = 40.0f;  // degrees/s

  void OnEnable() override;
  void Start() override;
  void Update() override;

  float turnAngle() const { return turnAngle_; }
  const std::string& pose() const { return anim_.last(); }

 protected:
  explicit ChInfoModel(const ChInfoModelKind& kind) : kind_(kind), anim_(kind.poses) {}

 private:
  void SetAnimState(std::string_view pose);

  const ChInfoModelKind& kind_;
  AnimState anim_;
  float turnAngle_ = 0.0f;  // degrees of yaw
};
