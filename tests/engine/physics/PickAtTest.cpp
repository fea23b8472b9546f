// World presses: a ray from the drawn camera through the screen point to the first solid collider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "engine/scene_io/Registry.h"

using namespace engine;

namespace {

// Global because the PressLog components are built from scene text, so a test has no object of its
// own to collect into. Entries stay in call order, and SetUp empties the list so that presses of
// one test do not show up in the next.
std::vector<std::string> g_presses;

struct PressLog : Component {
  void OnPointerDown() override { g_presses.push_back("down:" + gameObject().name); }
  void OnPointerUp() override { g_presses.push_back("up:" + gameObject().name); }
};

class PickAtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_presses.clear();
    // Must come before Build: the scene text names PressLog by its type, and a class the registry
    // does not know makes the build fail.
    t.engine().registry().Register<PressLog>("PressLog");
    // Camera at the origin looking along +Z; a trigger, a near box and a far box straight ahead.
    t.Build(R"({"objects":[
      {"name":"eye","components":[{"type":"Camera","fieldOfView":60}]},
      {"name":"zone","position":[0,0,2],"components":[{"type":"BoxCollider","isTrigger":true},{"type":"PressLog"}]},
      {"name":"near","position":[0,0,5],"components":[{"type":"BoxCollider"},{"type":"PressLog"}]},
      {"name":"far","position":[1.5,0,10],"scale":[2,2,2],"components":[{"type":"BoxCollider"},{"type":"PressLog"}]}]})");
  }
  Vec2 Centre() const { return {Application::screenWidth() * 0.5f, Application::screenHeight() * 0.5f}; }
  testing_support::TestEngine t;
};

TEST_F(PickAtTest, HitsTheNearerBoxAndNotTheTrigger) {
  GameObject* picked = t.engine().physics()->PickAt(Centre());
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->name, "near");
}

TEST_F(PickAtTest, ProjectedPointOfAnObjectPicksIt) {
  Camera* cam = t.Find("eye")->GetComponent<Camera>();
  Vec2 at;
  // At z = 5 the ray towards (1.5, 0, 10) is only at x = 0.75, which is enough to pass beside the
  // near box and go on to the far one.
  ASSERT_TRUE(WorldToScreenPoint(*cam, {1.5f, 0, 10}, at));
  EXPECT_GT(at.x, Centre().x);
  EXPECT_NEAR(at.y, Centre().y, 1e-3f);
  EXPECT_EQ(t.engine().physics()->PickAt(at), t.Find("far"));
  // Round trip through the ray.
  Vec3 origin, direction;
  ScreenPointToRay(*cam, at, origin, direction);
  // Both vectors have length 1, so a dot product of 1 means they point the same way.
  EXPECT_NEAR(glm::dot(direction, glm::normalize(Vec3(1.5f, 0, 10))), 1.0f, 1e-5f);
  EXPECT_FALSE(WorldToScreenPoint(*cam, {0, 0, -3}, at));  // behind the camera
}

TEST_F(PickAtTest, PressAndReleaseReachThePressedObjectWhereverTheFingerLifts) {
  t.engine().input().PointerDown(0, Centre());
  t.Frames(1);
  // The finger lifts at (5, 5), away from the box at the screen centre. "up:near" therefore shows
  // that the release goes to the object remembered from the press and is not picked anew.
  t.engine().input().PointerUp(0, {5, 5});
  t.Frames(1);
  EXPECT_EQ(g_presses, (std::vector<std::string>{"down:near", "up:near"}));
}

TEST_F(PickAtTest, TheViewersOwnCapsuleNeverTakesThePress) {
  // The camera sits above a crouched capsule and looks down through it.
  t.Build(R"({"name":"player","position":[0,-0.5,4],
    "components":[{"type":"CharacterController","radius":0.5,"height":0.2}],
    "children":[{"name":"head","position":[0,0.8,0],"rotation":[60,0,0],"components":[{"type":"Camera","depth":1}]}]})");
  t.Build(R"({"name":"item","position":[0,-0.9,4.6],"components":[{"type":"BoxCollider","size":[0.3,0.3,0.3]}]})");
  // The head is at (0, 0.3, 4) in the world, so the item lies 1.2 below and 0.6 ahead of it: about
  // 63 degrees down, close to the view axis at 60. Depth 1 puts this camera over the eye from
  // SetUp, and the point has to be projected through the camera that PickAt uses.
  Camera* cam = t.Find("head")->GetComponent<Camera>();
  Vec2 at;
  ASSERT_TRUE(WorldToScreenPoint(*cam, {0, -0.9f, 4.6f}, at));
  EXPECT_EQ(t.engine().physics()->PickAt(at), t.Find("item"));
}

TEST_F(PickAtTest, NoCameraPicksNothing) {
  t.Find("eye")->SetActive(false);
  EXPECT_EQ(t.engine().physics()->PickAt(Centre()), nullptr);
}

}  // namespace
