// The player's capsule as a component: sliding along walls, standing on floors, teleporting while off.
#include <gtest/gtest.h>

#include <algorithm>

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
  // A query that leaves out the character leaves out what rides on it too, and its object is whole again after.
  EXPECT_FALSE(Physics::Raycast({0, 1.7f, 10}, {0, 0, -1}, 20, hit, cc));
  ASSERT_TRUE(Physics::Raycast({0, 1.7f, 10}, {0, 0, -1}, 20, hit));
  EXPECT_EQ(hit.gameObject(), head);
}

TEST_F(CharacterControllerComponentTest, PushingAgainstAKerbTooHighToStepOntoKeepsItStill) {
  // Its top edge meets the capsule's round bottom; sliding off that edge used to shove the capsule back out
  // every other step, 5 cm to and fro.
  t.Build(R"({"name":"kerb","position":[-2.5,0.125,0],"components":[{"type":"BoxCollider","size":[1,0.25,40]}]})");
  t.Seconds(0.5f);
  walker->velocity = {-4, 0, 0};
  t.Seconds(1.5f);
  const Vec3 rest = player->transform().position();
  EXPECT_NEAR(rest.x, -2.0f + 0.4f, 0.1f);
  float furthest = 0.0f;
  for (int i = 0; i < 50; ++i) {
    t.Frames(1);
    furthest = std::max(furthest, glm::distance(player->transform().position(), rest));
  }
  EXPECT_LT(furthest, 0.002f);
  EXPECT_TRUE(cc->isGrounded());
}

// Counts the collisions its object gets.
struct Bumps : Component {
  int count = 0;
  void OnCollisionEnter(Collider&) override { ++count; }
};

TEST_F(CharacterControllerComponentTest, WalksThroughWalkThroughCollidersThatQueriesStillSee) {
  t.engine().registry().Register<Bumps>("Bumps");
  // A key-sized box on the floor, too high to step over, and the same as a loose dynamic body.
  GameObject* key = t.Build(R"({"name":"key","position":[0,0.1,2],
    "components":[{"type":"BoxCollider","size":[0.2,0.2,0.2],"walkThrough":true},{"type":"Bumps"}]})");
  GameObject* can = t.Build(R"({"name":"can","position":[0,0.1,4],
    "components":[{"type":"BoxCollider","size":[0.2,0.2,0.2],"walkThrough":true},{"type":"Rigidbody"},
                  {"type":"Bumps"}]})");
  t.Seconds(0.5f);
  walker->velocity = {0, 0, 3};
  t.Seconds(2.0f);
  EXPECT_GT(player->transform().position().z, 5.0f) << "neither stopped it";
  EXPECT_NEAR(player->transform().position().y, 0.9f, 0.02f) << "nor lifted it";
  EXPECT_EQ(key->GetComponent<Bumps>()->count, 0);
  EXPECT_NEAR(can->transform().position().z, 4.0f, 0.01f) << "not pushed";
  // Presses and sight rays still find it; only what asks for what blocks walking looks past it.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, 2}, {0, -1, 0}, 5, hit));
  EXPECT_EQ(hit.gameObject(), key);
  ASSERT_TRUE(Physics::SphereCast({0, 2, 2}, 0.05f, {0, -1, 0}, 5, hit));
  EXPECT_EQ(hit.gameObject(), key);
  ASSERT_TRUE(Physics::Raycast({0, 2, 2}, {0, -1, 0}, 5, hit, nullptr, QueryHits::Blocking));
  EXPECT_EQ(hit.gameObject()->name, "floor");
  ASSERT_TRUE(Physics::SphereCast({0, 2, 2}, 0.05f, {0, -1, 0}, 5, hit, nullptr, QueryHits::Blocking));
  EXPECT_EQ(hit.gameObject()->name, "floor");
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
