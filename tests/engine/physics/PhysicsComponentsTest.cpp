// Colliders and rigid bodies as components: bodies follow their objects, and contacts reach both objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene_io/Registry.h"

using namespace engine;

namespace {

// Writes every contact callback of its object as "kind:self<-other".
std::vector<std::string> g_contacts;

struct ContactLog : Component {
  void OnTriggerEnter(Collider& o) override { Add("enter", o); }
  void OnTriggerExit(Collider& o) override { Add("exit", o); }
  void OnCollisionEnter(Collider& o) override { Add("hit", o); }
  void Add(const char* kind, Collider& o) { g_contacts.push_back(std::string(kind) + ":" + gameObject().name + "<-" + o.gameObject().name); }
};

// On a trigger entry, removes the next component of its object and switches the other object off.
struct Breaker : Component {
  void OnTriggerEnter(Collider& other) override {
    g_contacts.push_back("breaker:" + other.gameObject().name);
    gameObject().RemoveComponent(gameObject().GetComponent<ContactLog>());
    other.gameObject().SetActive(false);
  }
};

constexpr const char* kFloor = R"({"name":"floor","position":[0,-0.5,0],
  "components":[{"type":"BoxCollider","size":[40,1,40]}]})";

class PhysicsComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_contacts.clear();
    t.engine().registry().Register<ContactLog>("ContactLog");
    t.engine().registry().Register<Breaker>("Breaker");
  }
  // Moves an object and runs one frame of one fixed step.
  void MoveTo(GameObject* o, Vec3 p) {
    o->transform().SetPosition(p);
    t.Frames(1, 0.02f);
  }
  testing_support::TestEngine t;
};

TEST_F(PhysicsComponentsTest, DynamicBoxFallsOntoTheFloorAndItsTransformFollows) {
  t.Build(kFloor);
  GameObject* box = t.Build(R"({"name":"crate","position":[0,3,0],"scale":[0.5,0.5,0.5],
    "components":[{"type":"BoxCollider"},{"type":"Rigidbody","mass":2}]})");
  t.Seconds(0.3f);
  EXPECT_LT(box->transform().position().y, 2.7f);  // falling, not resting in the air
  t.Seconds(3.0f);
  // Half of the scaled box (0.25 m) above the floor's top.
  EXPECT_NEAR(box->transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsComponentsTest, TriggerEnterAndExitReachTheComponentsOfBothObjects) {
  t.Build(R"({"name":"zone","position":[0,0,0],
    "components":[{"type":"BoxCollider","size":[2,2,2],"isTrigger":true},{"type":"ContactLog"}]})");
  GameObject* mover = t.Build(R"({"name":"mover","position":[5,0,0],
    "components":[{"type":"BoxCollider","size":[0.5,0.5,0.5]},{"type":"Rigidbody","isKinematic":true},
                  {"type":"ContactLog"}]})");
  t.Frames(2, 0.02f);
  EXPECT_TRUE(g_contacts.empty());
  MoveTo(mover, {0, 0, 0});
  EXPECT_EQ(g_contacts, (std::vector<std::string>{"enter:zone<-mover", "enter:mover<-zone"}));
  g_contacts.clear();
  MoveTo(mover, {0.3f, 0, 0});  // still inside: nothing new
  EXPECT_TRUE(g_contacts.empty());
  MoveTo(mover, {5, 0, 0});
  EXPECT_EQ(g_contacts, (std::vector<std::string>{"exit:zone<-mover", "exit:mover<-zone"}));
}

TEST_F(PhysicsComponentsTest, SwitchedOffColliderSetsOffNothingUntilSwitchedOnAgain) {
  t.Build(R"({"name":"zone","components":[{"type":"BoxCollider","size":[2,2,2],"isTrigger":true},
                                          {"type":"ContactLog"}]})");
  GameObject* mover = t.Build(R"({"name":"mover","position":[5,0,0],
    "components":[{"type":"BoxCollider","size":[0.5,0.5,0.5]},{"type":"Rigidbody","isKinematic":true}]})");
  auto* collider = mover->GetComponent<BoxCollider>();
  collider->SetEnabled(false);
  MoveTo(mover, {0, 0, 0});
  t.Frames(3, 0.02f);
  EXPECT_TRUE(g_contacts.empty());

  collider->SetEnabled(true);
  t.Frames(1, 0.02f);
  EXPECT_EQ(g_contacts, (std::vector<std::string>{"enter:zone<-mover"}));

  // Going away with the object: no exit is reported, and nothing more after it.
  g_contacts.clear();
  mover->SetActive(false);
  MoveTo(mover, {5, 0, 0});
  t.Frames(3, 0.02f);
  EXPECT_TRUE(g_contacts.empty());
  EXPECT_EQ(collider->bodyId(), kNoBody);
}

TEST_F(PhysicsComponentsTest, ComponentsRemovedOrSwitchedOffDuringDeliveryAreSkipped) {
  t.Build(R"({"name":"zone","components":[{"type":"BoxCollider","size":[2,2,2],"isTrigger":true},
                                          {"type":"Breaker"},{"type":"ContactLog"}]})");
  GameObject* mover = t.Build(R"({"name":"mover","position":[5,0,0],
    "components":[{"type":"BoxCollider","size":[0.5,0.5,0.5]},{"type":"Rigidbody","isKinematic":true},
                  {"type":"ContactLog"}]})");
  t.Frames(1, 0.02f);
  MoveTo(mover, {0, 0, 0});
  t.Frames(3, 0.02f);
  EXPECT_EQ(g_contacts, (std::vector<std::string>{"breaker:mover"}));
}

TEST_F(PhysicsComponentsTest, CollisionEnterReachesBothObjectsOnce) {
  t.Build(R"({"name":"floor","position":[0,-0.5,0],
    "components":[{"type":"BoxCollider","size":[40,1,40]},{"type":"ContactLog"}]})");
  t.Build(R"({"name":"ball","position":[0,1,0],
    "components":[{"type":"SphereCollider","radius":0.25},{"type":"Rigidbody"},{"type":"ContactLog"}]})");
  t.Seconds(2.0f);
  EXPECT_EQ(g_contacts, (std::vector<std::string>{"hit:floor<-ball", "hit:ball<-floor"}));
}

TEST_F(PhysicsComponentsTest, AddForceIsAnImpulseOfOneFixedStep) {
  GameObject* o = t.Build(R"({"name":"puck","components":[{"type":"SphereCollider","radius":0.2},
    {"type":"Rigidbody","mass":2,"useGravity":false}]})");
  auto* rb = o->GetComponent<Rigidbody>();
  rb->AddForce({100, 0, 0});  // 100 N x 0.02 s / 2 kg = 1 m/s
  t.Frames(1, 0.02f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
  t.Frames(50, 0.02f);  // once only, and no gravity: it coasts level
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(o->transform().position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(o->transform().position().x, 1.02f, 0.02f);

  rb->AddImpulse({0, 0, -4});
  t.Frames(1, 0.02f);
  EXPECT_NEAR(rb->velocity().z, -2.0f, 1e-3f);
}

TEST_F(PhysicsComponentsTest, KinematicBodyHoldsUntilSwitchedToDynamic) {
  t.Build(kFloor);
  GameObject* o = t.Build(R"({"name":"camera","position":[0,2,0],
    "components":[{"type":"SphereCollider","radius":0.2},{"type":"Rigidbody","isKinematic":true}]})");
  t.Seconds(1.0f);
  EXPECT_FLOAT_EQ(o->transform().position().y, 2.0f);
  o->GetComponent<Rigidbody>()->SetKinematic(false);
  t.Seconds(2.0f);
  EXPECT_NEAR(o->transform().position().y, 0.2f, 0.02f);

  // Back to kinematic: it stays where the game puts it.
  o->GetComponent<Rigidbody>()->SetKinematic(true);
  o->transform().SetPosition({1, 3, 0});
  t.Seconds(1.0f);
  EXPECT_EQ(o->transform().position(), Vec3(1, 3, 0));
}

TEST_F(PhysicsComponentsTest, RigidbodyAddedAtRunTimeTakesOverAStaticCollider) {
  t.Build(kFloor);
  GameObject* door = t.Build(R"({"name":"door","position":[0,1.5,0],
    "components":[{"type":"BoxCollider","size":[1,2,0.1]}]})");
  t.Seconds(0.5f);
  EXPECT_FLOAT_EQ(door->transform().position().y, 1.5f);
  auto* rb = door->AddComponent<Rigidbody>();
  rb->AddForce({0, 0, 100});  // pushed over in the same frame it is given a body
  t.Frames(1, 0.02f);
  EXPECT_GT(rb->velocity().z, 1.0f);
  t.Seconds(3.0f);
  EXPECT_LT(door->transform().position().y, 0.6f);  // fell flat
}

TEST_F(PhysicsComponentsTest, RigidbodyRemovedAtRunTimeLeavesTheColliderStaticWhereItLies) {
  t.Build(kFloor);
  GameObject* lid = t.Build(R"({"name":"lid","position":[0,3,0],
    "components":[{"type":"BoxCollider","size":[1,0.1,1]}]})");
  auto* rb = lid->AddComponent<Rigidbody>();
  t.Seconds(0.4f, 0.02f);
  const float caught = lid->transform().position().y;
  EXPECT_LT(caught, 2.5f);
  lid->RemoveComponent(rb);
  t.Seconds(1.0f, 0.02f);
  EXPECT_FLOAT_EQ(lid->transform().position().y, caught);  // held in the air: static again
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.gameObject(), lid);  // and still solid

  // Given a body again, it falls on from there, and a force for one step pushes it along world x.
  rb = lid->AddComponent<Rigidbody>();
  rb->AddForce({50, 0, 0});  // 50 N x 0.02 s / 1 kg = 1 m/s
  t.Frames(1, 0.02f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
  t.Seconds(2.0f, 0.02f);
  EXPECT_LT(lid->transform().position().y, 0.2f);
}

TEST_F(PhysicsComponentsTest, StaticColliderFollowsItsObjectAndScale) {
  GameObject* o = t.Build(R"({"name":"wall","position":[0,0,5],"components":[{"type":"BoxCollider"}]})");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.gameObject(), o);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

  o->transform().SetPosition({0, 0, 8});
  o->transform().SetLocalScale({1, 1, 4});
  t.Frames(1);  // queries see this frame's placement even before a physics step
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

TEST_F(PhysicsComponentsTest, QueriesSkipTriggersAndTheIgnoredCollider) {
  GameObject* self = t.Build(R"({"name":"self","components":[{"type":"SphereCollider","radius":1}]})");
  t.Build(R"({"name":"zone","position":[0,0,3],"components":[{"type":"BoxCollider","isTrigger":true}]})");
  GameObject* wall = t.Build(R"({"name":"wall","position":[0,0,6],"components":[{"type":"BoxCollider"}]})");
  RaycastHit hit;
  // A sphere starting inside its own caster would hit it at once without the ignore.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20, hit, self->GetComponent<Collider>()));
  EXPECT_EQ(hit.gameObject(), wall);
  EXPECT_NEAR(hit.distance, 5.0f, 1e-2f);
  ASSERT_TRUE(Physics::Raycast({0, 0, -3}, {0, 0, 1}, 20, hit, self->GetComponent<Collider>()));
  EXPECT_EQ(hit.gameObject(), wall);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.4f, hit, self->GetComponent<Collider>()));
}

}  // namespace
