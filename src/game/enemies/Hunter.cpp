/*
 * Runs the frame shared by the hunters: look for the player, age the sight flag, step the state
 * machine, then test for standing still. A close sighting starts the catch, which goes from Attack
 * through Blow to EndOfCatch and back to walking. Subclasses supply targets and extra behaviour
 * through virtual hooks, while kind_ supplies timings, angles and pointers to the flag and last
 * position, which hunters of one kind share.
 */
#include "game/enemies/Hunter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/player/MovePlayerTo.h"
#include "game/state/VariblesGlobal.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The sight ray passes the hunter's own colliders and the player's capsule: only the head may stop it first.
constexpr size_t kMaxIgnored = 8;

// A missing object is logged and comes back as null; the callers test for that and carry on
// without it.
engine::GameObject* Needed(const engine::Component& who, const char* kind, const char* name) {
  GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string(kind) + " on \"" + who.gameObject().name + "\": no object \"" + name + "\"");
  return o;
}

}  // namespace

Vec3 Hunter::position() const { return transform().position(); }

void Hunter::Start() {
  footsteps_ = gameObject().GetComponent<engine::AudioSource>();
  agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
  animator_ = gameObject().GetComponent<engine::Animator>();
  if (!agent_) engine::log::Line(std::string(kind_.className) + " on \"" + gameObject().name + "\": no NavMeshAgent; it stands");
  player_ = Needed(*this, kind_.className, "FPSController");
  deathCamera_ = Needed(*this, kind_.className, kind_.deathCamera);
  attackTimer_ = kind_.attackTime;
  killTimer_ = kind_.killTime;
  // Must run before Started: the old man and the dog read their marker positions here and destroy
  // those markers there.
  StartTarget();
  SetAnimState(StartPose());
  // The rest pose is taken in local space before any blow tilts or pushes the camera; EndOfCatch
  // puts it back.
  if (GameObject* cam = deathCamera_.get()) {
    cameraRestPosition_ = cam->transform().localPosition();
    cameraRestRotation_ = cam->transform().localEulerAngles();
  }
  Started();
  if (GameObject* cam = deathCamera_.get()) cam->SetActive(false);
  ApplyMode();
}

void Hunter::ApplyMode() {
  // A mode outside 0..3 is played as mode 1, which also keeps the table lookups in range.
  const int mode = VariblesGlobal::GameMode >= 0 && VariblesGlobal::GameMode < 4 ? VariblesGlobal::GameMode : 1;
  viewAngle_ = kind_.viewAngle[mode];
  // A negative speed keeps the one the scene gave the agent: the old woman's -1 in mode 1 changes
  // nothing, her 3.5 in mode 2 replaces it.
  if (kind_.speed[mode] >= 0.0f) {
    if (engine::NavMeshAgent* a = agent_.get()) a->speed = kind_.speed[mode];
  }
}

void Hunter::Update() {
  const float dt = engine::Time::deltaTime();
  // Comes before the state step because it stamps this frame as halted, which stops a later WalkTo
  // from releasing the agent.
  if (VariblesGlobal::PauseGame) HaltAt(position());

  seenThisFrame_ = false;
  if (GameObject* p = player()) {
    float distance = 0.0f;
    if (Sees(*p, distance)) Sighting(*p, distance);
  }
  // Sighting zeroes the timer earlier in the same frame, so it starts from one dt. With a limit of
  // 1 s and frames of 0.25 s, the flag drops on the fourth frame without a sighting (1.25 > 1).
  if (*kind_.seeFlag == 1) {
    sightLostTimer_ += dt;
    if (sightLostTimer_ > kind_.sightLostAfter) {
      *kind_.seeFlag = 0;
      if (GameObject* p = player()) PositionGo() = p->transform().position();  // where the player went
    }
  }
  BeforeStateStep();
  StateStep();
  // Compares with the position stored last frame, so it has to run before that value is
  // overwritten.
  StandStillTest();
  *kind_.positionOld = position();
}

// Writes distance only once the cheap tests pass, so it means something only when the result is
// true.
bool Hunter::Sees(GameObject& p, float& distance) const {
  // The cheap tests first: most frames end before the ray.
  if (VariblesGlobal::PlayerHide != 0 || !CanSee() || VariblesGlobal::GameMode < 1) return false;
  const Vec3 at = position();
  const Vec3 them = p.transform().position();
  distance = glm::distance(at, them);
  if (distance > kMaxSight) return false;
  // Nearer than this the facing does not matter. Beyond it the angle is measured from straight
  // ahead to one side, so a limit of 130 covers 260 degrees in all.
  if (distance > kind_.allRoundSight) {
    const Vec3 forward = transform().forward();
    const Vec3 toThem = them - at;
    // Stays 0, as if straight ahead, when either vector is too short to have a direction.
    float angle = 0.0f;
    if (glm::length(forward) > 1e-5f && glm::length(toThem) > 1e-5f) {
      const float c = glm::dot(glm::normalize(forward), glm::normalize(toThem));
      angle = glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
    }
    if (!(angle < viewAngle_)) return false;
  }
  const Vec3 eye = at + Vec3(0.0f, kEye, 0.0f);
  const Vec3 aim = them + Vec3(0.0f, kAim, 0.0f);
  if (glm::distance(eye, aim) < 1e-5f) return false;  // no direction: the ray hits nothing

  const engine::Collider* ignore[kMaxIgnored];
  size_t n = 0;
  for (const auto& c : gameObject().components()) {
    // Stops at seven of the hunter's own colliders so that the last slot is left for the player's
    // capsule.
    if (auto* col = dynamic_cast<const engine::Collider*>(c.get()); col && n < kMaxIgnored - 1) ignore[n++] = col;
  }
  if (auto* capsule = p.GetComponent<engine::CharacterController>()) ignore[n++] = capsule;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(eye, aim - eye, engine::Physics::kInfinity, hit,
                                std::span<const engine::Collider* const>(ignore, n)))
    return false;
  // The first thing hit must be the head; a wall or a door in between hides the player.
  const GameObject* what = hit.gameObject();
  return what && what->tag == "PlayerHead";
}

void Hunter::Sighting(GameObject& p, float distance) {
  seenThisFrame_ = true;
  *kind_.seeFlag = 1;
  sightLostTimer_ = 0.0f;
  // Makes a search in progress run out in this frame's StateStep.
  searchTimer_ = 0.0f;
  // Set before StateStep, so the attack begins in the same frame. A catch already under way is not
  // started over.
  if (distance <= kCatch && state_ != kAttack && state_ != kKill) state_ = kAttack;
  PositionGo() = p.transform().position();
}

void Hunter::StateStep() {
  const float dt = engine::Time::deltaTime();
  switch (state_) {
    case kWalk:
      WalkStep();
      break;
    case kSearch:
      SetAnimState("search");
      searchTimer_ -= dt;
      if (searchTimer_ <= 0.0f) {
        SearchDone();
        state_ = kWalk;
      }
      break;
    case kStunned:
      HaltAt(position());
      SetAnimState("die");
      stunTimer_ -= dt;
      if (stunTimer_ <= 0.0f) state_ = kWalk;
      break;
    case kAttack:
      Attack();
      break;
    case kKill:
      killTimer_ -= dt;
      if (killTimer_ <= 0.0f) EndOfCatch();
      break;
    // A state added by a subclass, such as the dog's kEat, does nothing here; the subclass handles
    // it before calling this.
    default:
      break;
  }
}

void Hunter::WalkStep() {
  SetAnimState("walk");
  GoToTarget();
}

void Hunter::GoToTarget() {
  if (glm::distance(position(), PositionGo()) <= kArrive) {
    StartSearch();
  } else {
    WalkTo(PositionGo());
  }
}

void Hunter::StartSearch() {
  state_ = kSearch;
  searchTimer_ = kSearchTime;
}

// Repeats each frame until the timer runs out, then strikes once, since Blow moves the state on to
// kKill.
void Hunter::Attack() {
  VariblesGlobal::PlayerHide = 1;       // the player cannot walk, and nobody sees them
  VariblesGlobal::BankaEnergyTime = 0;  // a drink's boost ends
  HaltAt(position());
  if (GameObject* cam = deathCamera_.get()) cam->SetActive(true);
  SetAnimState("attack");
  attackTimer_ -= engine::Time::deltaTime();
  if (attackTimer_ <= 0.0f) Blow();
}

void Hunter::Blow() {
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::ActionDropDown = 1;  // the hand lets go of the item
  VariblesGlobal::tCanvasBlood = 1;
  GameObject* cam = deathCamera_.get();
  if (cam) {
    Vec3 e = cam->transform().eulerAngles();
    e.z -= 45.0f;
    cam->transform().SetEulerAngles(e);
  }
  // Reloaded now so that the next catch gets its full wind-up.
  attackTimer_ = kind_.attackTime;
  if (cam) {
    if (auto* body = cam->GetComponent<engine::Rigidbody>()) {
      // A kinematic body ignores forces, so it is released before the push, which goes along the
      // camera's right as it points after the tilt.
      body->SetKinematic(false);
      body->AddForce(cam->transform().right() * VariblesGlobal::SpeedKick);
    }
  }
  state_ = kKill;
  engine::Instantiate("sound/kickSound");
  engine::Instantiate("sound/deadman");
  // The draw leaves out its upper end: with laughDraw 3 and a single laugh in slot 0, draws 1 and
  // 2 stay silent.
  const int n = engine::Random::Range(0, kind_.laughDraw);
  if (n >= 0 && n < static_cast<int>(kind_.laughs.size()) && kind_.laughs[n]) engine::Instantiate(kind_.laughs[n]);
}

void Hunter::EndOfCatch() {
  VariblesGlobal::tCanvasUpDown = 0;
  VariblesGlobal::PlayerHide = 0;
  VariblesGlobal::Death += 1;
  if (GameObject* skull = engine::Find("IcoSkullText")) {
    if (auto* text = skull->GetComponent<engine::Text>()) text->text = std::to_string(VariblesGlobal::Death);
  }
  if (GameObject* cam = deathCamera_.get()) {
    // Made kinematic first so that physics no longer moves the camera while its rest pose is
    // restored.
    if (auto* body = cam->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    cam->transform().SetLocalEulerAngles(cameraRestRotation_);
    cam->transform().SetLocalPosition(cameraRestPosition_);
  }
  killTimer_ = kind_.killTime;
  VariblesGlobal::tCanvasBlood = 0;
  state_ = kWalk;
  if (GameObject* cam = deathCamera_.get()) cam->SetActive(false);
  if (GameObject* p = player()) {
    // Without a spawn point the player stays where the catch happened, and the log says so.
    if (GameObject* spawn = Needed(*this, kind_.className, "SpawnPoint")) MovePlayerTo(*p, spawn->transform().position());
  }
  // Moves the hunter as well as stopping it; a WalkTo in a later frame sets it going again.
  HaltAt(startPosition_);
  if (VariblesGlobal::GameMode == 2) {  // hard: one attempt
    VariblesGlobal::BadEndNumber = kind_.badEnd;
    engine::LoadScene("badend");
  }
}

void Hunter::StandStillTest() {
  // Counts only while walking: movement of kStill or more in one frame, or any other state, starts
  // the count again.
  if (glm::distance(*kind_.positionOld, position()) < kStill && state_ == kWalk) {
    SetAnimState("idle");
    idleTimer_ += engine::Time::deltaTime();
    if (idleTimer_ > kStillTime) {
      idleTimer_ = 0.0f;
      StoodTooLong();
    }
  } else {
    idleTimer_ = 0.0f;
  }
}

void Hunter::OnTriggerEnter(engine::Collider& other) {
  // A hit during a catch is ignored because only EndOfCatch clears PlayerHide here; a stun in the
  // middle would leave the player held. A second hit while stunned restarts the time rather than
  // adding to it.
  if (other.gameObject().tag != "bullet" || state_ == kAttack || state_ == kKill) return;
  stunTimer_ = kind_.stunTime;
  state_ = kStunned;
}

void Hunter::SetAnimState(std::string_view pose) {
  // Lets the states ask for their pose every frame without setting it again.
  if (pose == anim_.last()) return;
  anim_.Set(animator_.get(), pose);
  if (engine::AudioSource* steps = footsteps_.get()) {
    const auto& walking = kind_.stepPoses;
    // Footsteps are muted by volume in poses that do not step, not stopped.
    steps->volume = std::find(walking.begin(), walking.end(), pose) != walking.end() ? 1.0f : 0.0f;
  }
}

void Hunter::HaltAt(Vec3 point) {
  haltedFrame_ = engine::Engine::Get().frame();
  if (engine::NavMeshAgent* a = agent_.get()) {
    // Held every frame of a pause, a stun or a catch: once it stands there, doing it all again changes nothing.
    const bool already = a->isStopped && glm::distance(position(), point) < 1e-4f;
    a->isStopped = true;
    if (!already) {
      // The old path is dropped before the agent is placed, and the destination is then the point
      // it stands on, leaving it nowhere to go.
      a->ResetPath();
      a->Warp(point);
      a->SetDestination(point);
    }
  }
  transform().SetPosition(point);
}

void Hunter::WalkTo(Vec3 point) {
  engine::NavMeshAgent* a = agent_.get();
  if (!a) return;
  // A halt of this same frame (the pause) holds; one of an earlier frame is over.
  if (haltedFrame_ != engine::Engine::Get().frame()) a->isStopped = false;
  // Set even while the halt holds, so the agent already has its target when it is released.
  a->SetDestination(point);
}
