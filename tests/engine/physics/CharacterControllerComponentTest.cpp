// The player's capsule as a component: sliding along walls, standing on floors, teleporting while off.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene_io/Registry.h"

using namespace engine;

namespace {

// Moves its capsule by a fixed velocity plus a downward pull every physics step, as the player's controller does.
struct Walker : Component {
  Vec3 velocity{0.0f};  // m/s
  CollisionFlags last;
  void FixedUpdate() override {
    last = gameObject().GetComponent<CharacterController>()->Move((velocity + Vec3(0, -2, 0)) * Time::deltaTime());
  }
};

class CharacterControllerComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.engine().registry().Register<Walker>("Walker");
    t.Build(R"({"name":"floor","position":[0,-0.5,0],"components":[{"type":"BoxCollider","size":[40,1,40]}]})");
    // A wall whose face is the plane x = 2.
    t.Build(R"({"name":"wall","position":[2.5,1,0],"components":[{"type":"BoxCollider","size":[1,2,40]}]})");
    player = t.Build(R"({"name":"player","position":[0,1,0],
      "components":[{"type":"CharacterController","radius":0.4,"height":1.8},{"type":"Walker"}]})");
    walker = player->GetComponent<Walker>();
    cc = player->GetComponent<CharacterController>();
  }
  testing_support::TestEngine t;
  GameObject* player = nullptr;
  Walker* walker = nullptr;
  CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerComponentTest, WalksIntoAWallAndSlidesAlongIt) {
  t.Seconds(0.5f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(player->transform().position().y, 0.9f, 0.02f);  // capsule centre half its height up

  walker->velocity = {2, 0, 2};
  t.Seconds(2.0f);
  const Vec3 p = player->transform().position();
  EXPECT_NEAR(p.x, 2.0f - 0.4f, 0.02f);  // against the wall, not through it
  EXPECT_GT(p.z, 3.5f);                  // still sliding along it
  EXPECT_TRUE(walker->last.sides);
  EXPECT_TRUE(walker->last.below);
  EXPECT_NEAR(cc->velocity().z, 2.0f, 0.05f);
  EXPECT_NEAR(cc->velocity().x, 0.0f, 0.05f);
}

TEST_F(CharacterControllerComponentTest, SwitchedOffItCanBeTeleportedAndStartsFromThereWhenOnAgain) {
  t.Seconds(0.5f);
  cc->SetEnabled(false);
  player->transform().SetPosition({-5, 3, 4});
  t.Seconds(0.2f);
  EXPECT_EQ(player->transform().position(), Vec3(-5, 3, 4));  // nothing moved it while off
  cc->SetEnabled(true);
  t.Seconds(2.0f);
  const Vec3 p = player->transform().position();
  EXPECT_NEAR(p.x, -5.0f, 1e-3f);
  EXPECT_NEAR(p.z, 4.0f, 1e-3f);
  EXPECT_NEAR(p.y, 0.9f, 0.02f);  // fell to the floor from the new place
}

TEST_F(CharacterControllerComponentTest, ShrinkingKeepsTheCentreAndTheCapsuleFallsToTheFloor) {
  t.Seconds(0.5f);
  cc->SetHeight(0.2f);  // below twice the radius: a ball of the radius
  t.Seconds(1.0f);
  EXPECT_NEAR(player->transform().position().y, 0.4f, 0.02f);
  cc->SetHeight(1.8f);
  cc->SetEnabled(false);
  player->transform().Translate({0, 1, 0});
  cc->SetEnabled(true);
  t.Seconds(1.0f);
  EXPECT_NEAR(player->transform().position().y, 0.9f, 0.02f);
}

TEST_F(CharacterControllerComponentTest, PushesADynamicBodyItWalksInto) {
  GameObject* crate = t.Build(R"({"name":"crate","position":[0,0.25,2],
    "components":[{"type":"BoxCollider","size":[0.5,0.5,0.5]},{"type":"Rigidbody","mass":1}]})");
  t.Seconds(0.5f);
  walker->velocity = {0, 0, 3};
  t.Seconds(1.0f);
  EXPECT_GT(crate->transform().position().z, 2.1f);
}

TEST_F(CharacterControllerComponentTest, OwnChildCollidersRideAlongWithoutBlockingTheMove) {
  // A head ball wider than the capsule, overlapping it: still a solid to everything else.
  GameObject* head = t.Build(R"({"name":"head","components":[{"type":"SphereCollider","radius":0.5}]})");
  head->transform().SetParent(&player->transform(), false);
  head->transform().SetLocalPosition({0, 0.8f, 0});
  t.Seconds(0.5f);
  walker->velocity = {0, 0, 2};
  t.Seconds(1.0f);
  EXPECT_NEAR(player->transform().position().z, 2.0f, 0.1f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1.7f, 10}, {0, 0, -1}, 20, hit));
  EXPECT_EQ(hit.gameObject(), head);
}

TEST_F(CharacterControllerComponentTest, MoveWhileSwitchedOffLogsOnceAndDoesNothing) {
  cc->SetEnabled(false);
  const Vec3 before = player->transform().position();
  cc->Move({1, 0, 0});
  cc->Move({1, 0, 0});
  EXPECT_EQ(player->transform().position(), before);
  int lines = 0;
  for (const auto& l : log::Kept()) lines += l.find("moved while switched off") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
