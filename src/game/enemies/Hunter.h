#pragma once
// What every hunter does, once: it looks for the player by ray and view angle, drops its sight flag a while
// after the last sighting, walks to a class-wide target, searches where it arrives, catches the player within
// 2 m with its death camera, is stunned by the stun gun's bullet, stands still during the pause and gives up on
// a target it cannot get nearer to. One state machine per component, run every frame, timers counted down by
// the frame time. A hunter class is one row of HunterKind (the values that differ) and the few steps it tells
// its own way: where it starts, how it walks to its target, what it does after a search or a long stand.
//
// Scene: on the hunter's object a NavMeshAgent, an Animator (the pose family's bools), an AudioSource (the
// footsteps, volume 1 while walking, 0 otherwise), a solid collider and a trigger collider for the bullet, tag
// "Bot". Looked up by name when it starts: "FPSController" (with a CharacterController and a child collider
// tagged "PlayerHead"), the death camera of its kind (with a Rigidbody, kinematic at rest), and at the end of
// a catch "SpawnPoint" and the UI text "IcoSkullText". A missing one is logged once and its step skipped.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/player/AnimState.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class NavMeshAgent;
}  // namespace engine

struct HunterKind {
  const char* className;
  const char* deathCamera;            // scene object name
  int* seeFlag;                       // VariblesGlobal sight flag it sets and clears
  engine::Vec3* positionGo;           // the class-wide target others may write
  engine::Vec3* positionOld;          // the class-wide position at the end of the last frame
  std::array<float, 4> viewAngle;     // degrees off its forward, by GameMode: ghost, classic, hard, easy
  std::array<float, 4> speed;         // m/s by GameMode; below 0 keeps the scene's agent speed
  float allRoundSight;                // m: this close it sees in any direction
  float sightLostAfter;               // s after the last sighting before the flag drops
  float stunTime;                     // s
  float attackTime;                   // s from the attack to the blow
  float killTime;                     // s of the falling camera after the blow
  int laughDraw;                      // at the blow a whole number 0..laughDraw-1 is drawn ...
  std::array<const char*, 4> laughs;  // ... and the laugh of that number made (null: none)
  int badEnd;                         // VariblesGlobal::BadEndNumber of its hard-mode catch
  std::span<const std::string_view> poses;      // the animator's family, cleared in this order
  std::span<const std::string_view> stepPoses;  // the poses its footsteps are heard in
};

inline constexpr std::string_view kPeopleStepPoses[] = {"walk"};

class Hunter : public engine::Component {
 public:
  enum : int { kWalk = 0, kSearch = 1, kStunned = 2, kAttack = 3, kKill = 4 };

  static constexpr float kEye = 1.7f;        // m above its origin: where it looks from
  static constexpr float kAim = 0.8f;        // m above the player's origin: where it looks at
  static constexpr float kMaxSight = 50.0f;  // m
  static constexpr float kCatch = 2.0f;      // m: seen this close, it attacks
  static constexpr float kArrive = 2.0f;     // m from its target that counts as there
  static constexpr float kSearchTime = 5.0f; // s
  static constexpr float kStill = 0.01f;     // m a frame below which it counts as standing
  static constexpr float kStillTime = 6.0f;  // s of standing before it gives the target up

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Its working state, for the runner's dump and for tests.
  const HunterKind& kind() const { return kind_; }
  int state() const { return state_; }
  const std::string& pose() const { return anim_.last(); }
  engine::Vec3 target() const { return *kind_.positionGo; }
  float viewAngle() const { return viewAngle_; }
  bool seesNow() const { return seenThisFrame_; }  // a sighting in its last frame
  float searchTimer() const { return searchTimer_; }
  float stunTimer() const { return stunTimer_; }
  float idleTimer() const { return idleTimer_; }
  float attackTimer() const { return attackTimer_; }
  float killTimer() const { return killTimer_; }
  float sightLostTimer() const { return sightLostTimer_; }
  engine::Vec3 startPosition() const { return startPosition_; }

 protected:
  explicit Hunter(const HunterKind& kind) : kind_(kind), anim_(kind.poses) {}

  // Its target and start position when it starts, after the scene objects are found.
  virtual void StartTarget() = 0;
  virtual const char* StartPose() const { return "walk"; }
  virtual void Started() {}              // after the death camera's rest pose is kept
  virtual void BeforeStateStep() {}      // between losing sight and the state step (the old man's alert)
  virtual void WalkStep();               // state 0: "walk", then GoToTarget
  virtual void GoToTarget();             // within 2 m: search; else walk on
  virtual void SearchDone() = 0;         // a new target after the search
  virtual void StoodTooLong() = 0;       // a new target after more than 6 s of standing
  // The steps a hunter with another catch (the dog) tells its own way.
  virtual bool CanSee() const { return state_ != kStunned; }
  virtual void Sighting(engine::GameObject& player, float distance);
  virtual void Blow();
  virtual void EndOfCatch();

  void SetAnimState(std::string_view pose);
  // Stops the agent and puts the hunter at the point. It walks again once a later frame sets a destination.
  void HaltAt(engine::Vec3 point);
  void WalkTo(engine::Vec3 point);       // the agent's destination, resuming it after a halt of an earlier frame
  void StartSearch();

  engine::Vec3& PositionGo() { return *kind_.positionGo; }
  engine::Vec3 position() const;
  engine::GameObject* player() const { return player_.get(); }
  engine::Vec3 startPosition_{0.0f};     // where a catch puts it back
  int state_ = kWalk;

 private:
  bool Sees(engine::GameObject& player, float& distance) const;
  void StateStep();
  void Attack();
  void StandStillTest();
  void ApplyMode();

  const HunterKind& kind_;
  engine::ObjRef player_;
  engine::ObjRef deathCamera_;
  engine::CompRef<engine::AudioSource> footsteps_;
  engine::CompRef<engine::NavMeshAgent> agent_;
  engine::CompRef<engine::Animator> animator_;
  engine::Vec3 cameraRestPosition_{0.0f};
  engine::Vec3 cameraRestRotation_{0.0f};  // Euler degrees, local
  AnimState anim_;
  float searchTimer_ = 0.0f;     // s
  float stunTimer_ = 0.0f;       // s
  float idleTimer_ = 0.0f;       // s
  float attackTimer_ = 0.0f;     // s, set from the kind when it starts
  float killTimer_ = 0.0f;       // s, set from the kind when it starts
  float sightLostTimer_ = 0.0f;  // s since the last sighting
  float viewAngle_ = 0.0f;       // degrees, by the game mode when it starts
  bool seenThisFrame_ = false;
  long long haltedFrame_ = -1;   // the frame of the last HaltAt
};
