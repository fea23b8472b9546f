/*
 * Drives the player prefab on a wide floor with simulated stick and finger input, then checks
 * where it ends up, which way it faces and which sounds it made. The fixture builds the scene,
 * lets it settle and clears the recorded paths, so a test's sound counts start from a player at
 * rest. Sounds are observed as instantiated prefab paths, noted by an engine listener. Crouching
 * calls the button component directly, while drags and presses go through the input system and
 * need frames between events. Hiding, the drink and the sensitivity are set through the
 * VariblesGlobal statics.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/UiSystem.h"
#include "game/player/FirstPersonController.h"
#include "game/player/IcoDown.h"
#include "game/state/VariblesGlobal.h"

namespace {

struct Created : engine::EngineListener {
  // The path arrives as a view, so it is copied into an owned string that can be read after the
  // call.
  void OnInstantiated(std::string_view path, engine::GameObject&) override { paths.emplace_back(path); }
  std::vector<std::string> paths;
};

// The player on a wide floor with the HUD, a wall at x = 2 running along z.
class FirstPersonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Listening starts before the build, so a landing sound made while the player settles is
    // recorded too.
    t_.engine().AddListener(&created_);
    t_.Build(R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
      {"name": "Wall", "position": [2.5, 1, 0], "components": [{"type": "BoxCollider", "size": [1, 2, 200]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"prefab": "UI/HUD"}]},
      {"prefab": "player/FPSController", "position": [0, 0.905, 0]}
    ]})");
    player_ = t_.Find("FPSController");
    controller_ = player_->GetComponent<FirstPersonController>();
    capsule_ = player_->GetComponent<engine::CharacterController>();
    t_.Seconds(0.5f);
    // The count has to be taken before the clear, which then removes the start-up sounds from what
    // the tests count.
    landingsAtStart_ = Count("Sound/land");
    created_.paths.clear();
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so created_ goes before the engine in t_;
    // unregistering here keeps the engine from holding a dead listener.
    t_.engine().RemoveListener(&created_);
    t_.engine().input().SetKeyAxis({0, 0});
  }

  // Metres per second over the ground while the stick is held for a second.
  float GroundSpeed(engine::Vec2 stick) {
    t_.engine().input().SetKeyAxis(stick);
    t_.Frames(5);  // the stick reaches the controller
    const engine::Vec3 from = player_->transform().position();
    const float start = engine::Time::time();
    t_.Seconds(1.0f);
    const engine::Vec3 d = player_->transform().position() - from;
    t_.engine().input().SetKeyAxis({0, 0});
    // Height is left out, so a drop or a step does not count as speed. Dividing by the engine
    // clock's own difference keeps the result right when the frames do not add up to exactly one
    // second.
    return std::sqrt(d.x * d.x + d.z * d.z) / (engine::Time::time() - start);
  }
  // A finger on the look area, moved at most 20 pixels a frame.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    auto& input = t_.engine().input();
    input.PointerDown(1, from);
    t_.Frames(1);
    // The max keeps short drags moving: 10 pixels give 0.5, cut to 0, so one step is made. An 800
    // pixel drag takes 40 steps.
    const int steps = std::max(1, static_cast<int>(glm::length(to - from) / 20.0f));
    for (int i = 1; i <= steps; ++i) {
      // Each point is worked out from the start of the drag, not added to the last one, so the
      // final step lands exactly on the target.
      input.PointerMove(1, from + (to - from) * (static_cast<float>(i) / steps));
      t_.Frames(1);
    }
    // The last move gets a frame of its own while the finger is still down.
    t_.Frames(1);
    input.PointerUp(1, to);
    t_.Frames(2);
  }
  IcoDown& CrouchButtons() { return *t_.Find("icoDownUp")->GetComponent<IcoDown>(); }
  // Matches at position 0 only, so one prefix covers all paths that begin with it. The count runs
  // from the last time the paths were cleared.
  int Count(const std::string& prefix) {
    return static_cast<int>(std::count_if(created_.paths.begin(), created_.paths.end(),
                                          [&](const std::string& p) { return p.rfind(prefix, 0) == 0; }));
  }

  testing_support::TestEngine t_;
  Created created_;
  engine::GameObject* player_ = nullptr;
  FirstPersonController* controller_ = nullptr;
  engine::CharacterController* capsule_ = nullptr;
  int landingsAtStart_ = 0;  // in the first half second, standing where the scene put the player
};

TEST_F(FirstPersonTest, StandsOnTheFloorWithoutALandingAtTheStart) {
  EXPECT_TRUE(capsule_->isGrounded());
  EXPECT_NEAR(player_->transform().position().y, 0.9f, 0.05f);
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_EQ(landingsAtStart_, 0);
}

TEST_F(FirstPersonTest, WalkingSpeedFollowsCrouchingAndTheDrink) {
  struct Case {
    bool crouched;
    float drink;
    float speed;
  };
  // Crouching halves the speed and the drink adds 2 before the halving: (4 + 2) / 2 = 3 in the
  // last case.
  for (const Case& c : {Case{false, 0, 4}, Case{true, 0, 2}, Case{false, 2, 6}, Case{true, 2, 3}}) {
    SCOPED_TRACE(testing::Message() << "crouched " << c.crouched << " drink " << c.drink);
    if (c.crouched) CrouchButtons().HumanDown();
    else CrouchButtons().HumanUp();
    VariblesGlobal::EnergySpeed = c.drink;
    // Standing up lifts the player by a metre, so it gets time to come down before the
    // measurement.
    t_.Seconds(0.5f);
    EXPECT_NEAR(GroundSpeed({0, 1}), c.speed, 0.1f);
  }
  VariblesGlobal::EnergySpeed = 0;
  t_.Frames(1);
  // The last case left the player crouched, so the speed without the bonus is 2 here, not 4.
  EXPECT_EQ(controller_->m_RunSpeed, 2.0f) << "the bonus is gone by the next frame";
}

TEST_F(FirstPersonTest, AnyPushOfTheStickWalksAtFullSpeedAndHidingStopsIt) {
  EXPECT_NEAR(GroundSpeed({0, 0.15f}), 4.0f, 0.1f);
  // Pushed towards -x, because the wall at x = 2 would cut short a walk of 4 m the other way.
  EXPECT_NEAR(GroundSpeed({-0.3f, 0}), 4.0f, 0.1f);
  VariblesGlobal::PlayerHide = 1;
  EXPECT_NEAR(GroundSpeed({0, 1}), 0.0f, 1e-3f);
}

TEST_F(FirstPersonTest, WalkingIntoTheWallSlidesAlongIt) {
  t_.engine().input().SetKeyAxis({1, 1});  // towards +x and +z
  t_.Seconds(2.0f);
  const engine::Vec3 p = player_->transform().position();
  // The wall's face is at x = 2 and the capsule's radius is 0.35, so its centre should stop near
  // 1.65; the range allows a small gap but hardly any overlap.
  EXPECT_LT(p.x, 2.0f - 0.35f + 0.01f);
  EXPECT_GT(p.x, 2.0f - 0.35f - 0.05f);
  // Without sliding, the diagonal walk would end where it meets the wall, at about z = 1.65, so
  // passing 3 shows that the motion along the wall goes on.
  EXPECT_GT(p.z, 3.0f) << "the wall takes the push, the rest goes along it";
}

TEST_F(FirstPersonTest, AFallEndsGroundedWithOneLanding) {
  // The capsule is off while the transform is set, which makes this a teleport and not a walk
  // through the air.
  capsule_->SetEnabled(false);
  player_->transform().SetPosition({0, 6, 0});
  capsule_->SetEnabled(true);
  t_.Seconds(0.2f);
  EXPECT_FALSE(capsule_->isGrounded());
  t_.Seconds(2.0f);
  EXPECT_TRUE(capsule_->isGrounded());
  EXPECT_NEAR(player_->transform().position().y, 0.9f, 0.05f);
  // Exactly one: neither the moment in the air nor the time spent standing afterwards may add
  // another.
  EXPECT_EQ(Count("Sound/land"), 1);
  EXPECT_FALSE(controller_->JumpAxis);
}

TEST_F(FirstPersonTest, FootstepsNeverRepeatTheSameSoundTwiceInARow) {
  t_.engine().input().SetKeyAxis({0, 1});
  t_.Seconds(12.0f);
  std::vector<std::string> steps;
  for (const std::string& p : created_.paths) {
    if (p.rfind("Sound/footstep", 0) == 0) steps.push_back(p);
  }
  // Stops the test if there are too few steps, since the loop below would pass without comparing
  // anything on an empty list.
  ASSERT_GE(steps.size(), 8u);
  // Only neighbours are compared; a sound may come back after a different one.
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_NE(steps[i], steps[i - 1]) << i;
}

TEST_F(FirstPersonTest, PushingAgainstWhatStopsThePlayerMakesNoFootsteps) {
  // A kerb too high to step onto, on the other side from the wall: the capsule's round bottom meets its edge,
  // which once rocked it to and fro every step without getting anywhere.
  t_.Build(R"({"name": "Kerb", "position": [-2.5, 0.125, 0],
               "components": [{"type": "BoxCollider", "size": [1, 0.25, 200]}]})");
  struct Case {
    const char* what;
    engine::Vec2 stick;
  };
  for (const Case& c : {Case{"the wall", {1, 0}}, Case{"the kerb", {-1, 0}}}) {
    SCOPED_TRACE(c.what);
    t_.engine().input().SetKeyAxis(c.stick);
    // The second case starts at the wall and has about 3.3 m to cross to the kerb, which takes
    // 0.83 s at 4 m/s.
    t_.Seconds(1.5f);  // there and pressing
    // Steps made on the way there are legitimate, so they are dropped before the pressing is
    // judged.
    created_.paths.clear();
    const engine::Vec3 from = player_->transform().position();
    t_.Seconds(3.0f);
    EXPECT_LT(glm::distance(player_->transform().position(), from), 0.05f) << "it got nowhere";
    EXPECT_EQ(Count("Sound/footstep"), 0);
  }
  // Walking away again steps as before.
  t_.engine().input().SetKeyAxis({0, -1});
  t_.Seconds(3.0f);
  EXPECT_GT(Count("Sound/footstep"), 0);
}

TEST_F(FirstPersonTest, CrouchAndStandMoveCapsuleDropPointAndPlayer) {
  engine::GameObject* drop = t_.Find("FPSimpulse");
  const float dropY = drop->transform().position().y;
  CrouchButtons().HumanDown();
  // The drop point is raised by the crouch itself, at once and without a frame in between.
  EXPECT_FLOAT_EQ(drop->transform().position().y, dropY + 0.7f);
  EXPECT_FLOAT_EQ(capsule_->height, 0.2f);
  EXPECT_FALSE(VariblesGlobal::PositionUP);
  EXPECT_TRUE(t_.Find("IcoUp"));
  EXPECT_FALSE(t_.Find("IcoDown"));
  CrouchButtons().HumanDown();  // again: nothing moves
  EXPECT_FLOAT_EQ(drop->transform().position().y, dropY + 0.7f);
  // The crouched capsule settles first, so the heights read next are a resting baseline.
  t_.Seconds(1.0f);

  const float playerY = player_->transform().position().y;
  const float crouchedDropY = drop->transform().position().y;
  CrouchButtons().HumanUp();
  EXPECT_FLOAT_EQ(player_->transform().position().y, playerY + 1.0f);
  // Two changes add up: the drop point loses its 0.7 again and rises with the player by 1.0, a net
  // 0.3 upwards.
  EXPECT_FLOAT_EQ(drop->transform().position().y, crouchedDropY - 0.7f + 1.0f);
  EXPECT_FLOAT_EQ(capsule_->height, 1.8f);
  EXPECT_TRUE(capsule_->enabled());
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_TRUE(t_.Find("IcoDown"));
  EXPECT_FALSE(t_.Find("IcoUp"));
  // The lift leaves the player in the air, and it falls back to its standing height.
  t_.Seconds(1.5f);
  EXPECT_NEAR(player_->transform().position().y, 0.9f, 0.05f);
}

TEST_F(FirstPersonTest, LookTurnsByTheDragTimesTheSensitivity) {
  Drag({960, 540}, {970, 540});
  // 10 pixels at a sensitivity of 0.4 turn the player by 4 degrees.
  EXPECT_NEAR(player_->transform().eulerAngles().y, 4.0f, 1e-3f);
  engine::Transform& camera = *player_->transform().FindChild("FirstPersonCharacter");
  Drag({960, 540}, {960, 530});  // up the screen looks up
  EXPECT_NEAR(camera.localEulerAngles().x, -4.0f, 1e-3f);
  Drag({960, 900}, {960, 100});
  // 800 pixels would ask for 320 degrees more, so the pitch has to stop at its lower limit.
  EXPECT_NEAR(camera.localEulerAngles().x, controller_->m_MouseLook.MinimumX, 1e-2f);

  VariblesGlobal::MouseLookControll = false;
  Drag({960, 540}, {1060, 540});
  // The yaw is still the 4 degrees of the first drag; with looking enabled, these 100 pixels would
  // have added 40.
  EXPECT_NEAR(player_->transform().eulerAngles().y, 4.0f, 1e-3f);
}

TEST_F(FirstPersonTest, ATurnMadeElsewhereIsKept) {
  player_->transform().SetEulerAngles({0, 30, 0});  // a ladder or a catch turns the player
  // Several frames without input, in which a controller holding on to its own remembered yaw would
  // turn the player back.
  t_.Frames(3);
  EXPECT_NEAR(player_->transform().eulerAngles().y, 30.0f, 1e-3f);
  Drag({960, 540}, {970, 540});
  // The drag's 4 degrees go on top of the outside turn: 30 + 4.
  EXPECT_NEAR(player_->transform().eulerAngles().y, 34.0f, 1e-3f);
}

TEST_F(FirstPersonTest, HidingStillLetsThePlayerLookAround) {
  VariblesGlobal::PlayerHide = 1;
  VariblesGlobal::Sensitivity = 0.5f;
  Drag({960, 540}, {940, 540});
  // -20 pixels times 0.5 is -10 degrees; the angle is expected signed, not as 350.
  EXPECT_NEAR(player_->transform().eulerAngles().y, -10.0f, 1e-3f);
}

TEST_F(FirstPersonTest, APressOnTheLookAreaEndsTheDropButtonsSelection) {
  auto press = [&](engine::Vec2 at) {
    t_.engine().input().PointerDown(2, at);
    t_.Frames(1);
    t_.engine().input().PointerUp(2, at);
    t_.Frames(1);
  };
  press({1595, 955});  // the drop button
  // The selection outlives the release of the finger, so it takes a later press elsewhere to end
  // it.
  EXPECT_EQ(t_.engine().ui().selected(), t_.Find("IcoDropDown"));
  press({960, 540});
  EXPECT_EQ(t_.engine().ui().selected(), nullptr);
}

}  // namespace
