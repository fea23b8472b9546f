#pragma once
// Walks the player's capsule from RunAxis and turns body and camera from the look drag. Speed depends
// on crouching and on the energy drink; the move follows the ground under the player; footsteps and a
// landing thud come from sound resources.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene_io/Registry.h"
#include "game/player/MouseLook.h"

namespace engine {
class CharacterController;
}

class FirstPersonController : public engine::Component {
 public:
  static constexpr float kStandSpeed = 4.0f;   // metres per second
  static constexpr float kCrouchSpeed = 2.0f;  // metres per second; the drink's bonus counts half

  bool m_IsWalking = false;         // true: always m_WalkSpeed, no crouch or drink
  float m_WalkSpeed = 5.0f;         // metres per second
  float m_RunSpeed = 4.0f;          // metres per second, worked out every frame
  float m_RunstepLenghten = 0.7f;   // how much of the speed feeds the step cycle while not walking
  float m_JumpSpeed = 10.0f;        // metres per second upwards
  float m_StickToGroundForce = 10.0f;  // metres per second downwards while grounded
  float m_GravityMultiplier = 2.0f;
  float m_StepInterval = 5.0f;      // step-cycle units between footsteps
  std::vector<std::string> m_FootstepSounds;  // sound resources; never the same one twice in a row
  std::string m_JumpSound;          // sound resource
  std::string m_LandSound;          // sound resource
  MouseLook m_MouseLook;
  engine::Vec2 RunAxis{0.0f};       // move input: x sideways, y forward, -1..1
  bool JumpAxis = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static void Describe(engine::ClassBuilder<FirstPersonController>& c);

 private:
  engine::Transform* Camera() const;
  engine::Vec3 GroundNormal() const;
  // `velocity`: metres per second the capsule really moved in this step, zero while it stands.
  void ProgressStepCycle(float speed, engine::Vec3 velocity);
  void PlayFootStep();
  void UpdateCameraBob();
  void PlaySound(const std::string& resource);

  engine::ObjRef camera_;           // "FirstPersonCharacter", the child that pitches
  engine::Vec3 cameraRest_{0.0f};   // its local position without the bob
  float stepCycle_ = 0.0f;
  float nextStep_ = 0.0f;
  float landDip_ = 0.0f;            // metres the camera is still pushed down by the last landing
  engine::Vec2 input_{0.0f};
  engine::Vec3 moveDir_{0.0f};      // metres per second
  bool jump_ = false;
  bool previouslyGrounded_ = true;  // so standing still at scene start makes no landing
  bool moved_ = false;              // the capsule has made its first move
  bool moving_ = false;             // the last step walked: input held and the capsule got somewhere
  bool jumping_ = false;
  engine::CollisionFlags collisionFlags_;
};
