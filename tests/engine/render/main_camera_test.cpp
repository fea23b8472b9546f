// Which camera is drawn (and sees the finger's presses): the topmost enabled one by depth.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// The player's camera, a hiding place's camera over it and a death camera over both, created in that order.
constexpr const char* kScene = R"({"objects":[
  {"name":"player","components":[{"type":"Camera","depth":0}]},
  {"name":"cabinet","components":[{"type":"Camera","depth":1}]},
  {"name":"death","components":[{"type":"Camera","depth":2}]}]})";

class MainCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Build(kScene);
    player = t.Find("player");
    cabinet = t.Find("cabinet");
    death = t.Find("death");
  }
  GameObject* Drawn() {
    Camera* c = MainCamera();
    return c ? &c->gameObject() : nullptr;
  }
  testing_support::TestEngine t;
  GameObject* player = nullptr;  // found while active; the tests switch them off and on
  GameObject* cabinet = nullptr;
  GameObject* death = nullptr;
};

TEST_F(MainCameraTest, HighestDepthAmongEnabledCamerasOnActiveObjects) {
  EXPECT_EQ(Drawn(), death);
  death->SetActive(false);
  EXPECT_EQ(Drawn(), cabinet);
  cabinet->GetComponent<Camera>()->SetEnabled(false);
  EXPECT_EQ(Drawn(), player);
  death->SetActive(true);
  EXPECT_EQ(Drawn(), death);
}

TEST_F(MainCameraTest, OnEqualDepthTheLaterObjectWins) {
  death->SetActive(false);
  cabinet->SetActive(false);
  t.Build(R"({"name":"cutscene","components":[{"type":"Camera","depth":0}]})");
  EXPECT_EQ(Drawn(), t.Find("cutscene"));
}

TEST_F(MainCameraTest, NoEnabledCameraDrawsNothing) {
  for (GameObject* o : {player, cabinet, death}) o->SetActive(false);
  EXPECT_EQ(Drawn(), nullptr);
}

}  // namespace
