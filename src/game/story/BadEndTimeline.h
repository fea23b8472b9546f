#pragma once
// The camera of a bad ending, seen as the caught player's eyes: 13 timed steps move the point it
// looks at (and sometimes the camera), while the camera drifts for its first seconds. Each step lasts
// its table's time and at least one frame: a long frame passes one step only and the rest is dropped.
// A class is one row of BadEndTimelineKind plus what its steps do (Act).
//
// Scene: on the camera's object a Camera, an AudioSource (silenced once the attack starts), a collider
// so the pushed body lands; the look target is found by name when it starts. A timeline whose
// variant is not VariblesGlobal::BadEndNumber removes its own object when it starts.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSource;
}

struct BadEndTimelineKind {
  const char* className;
  const char* lookTarget;       // scene object it faces
  int variant;                  // the BadEndNumber it plays for
  std::array<float, 13> steps;  // s each step lasts
  engine::Vec3 drift;           // m/s the camera drifts while the drift timer runs
  int placedUpTo;               // the camera follows its drift up to this step; physics has it after
  bool faceFirst;               // faces the target before the steps run (else after the placement)
};

class BadEndTimeline : public engine::Component {
 public:
  static constexpr int kDone = 13;       // the step after the last
  static constexpr float kDriftTime = 17.5f;  // s

  void Start() override;
  void Update() override;

  int step() const { return step_; }
  engine::Vec3 target() const { return target_; }

 protected:
  explicit BadEndTimeline(const BadEndTimelineKind& kind) : kind_(kind), steps_(kind.steps) {}

  virtual void BeforeVariantTest() {}
  virtual void Act(int step, float dt) = 0;  // the current step's action, every frame

  // Target += rate x dt, and the look target goes there.
  void MoveTarget(engine::Vec3 rate, float dt);
  void Silence();
  void Sound(const char* resource);
  // A dynamic body on the camera, pushed in this one frame by the force (N).
  void Push(engine::Vec3 force);
  void Unpush();

  engine::Vec3 rig_{0.0f};  // where the camera is placed while it drifts

 private:
  void Face();

  const BadEndTimelineKind& kind_;
  std::array<float, 13> steps_;  // this timeline's own copy, counted down in place
  float driftTimer_ = kDriftTime;
  int step_ = 0;
  bool playing_ = false;
  engine::Vec3 target_{0.0f};
  engine::ObjRef look_;
  engine::AudioSource* audio_ = nullptr;
};
