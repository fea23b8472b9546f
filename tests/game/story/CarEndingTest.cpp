// The car ending: the car drives off, the finish line brings up the end screen and its buttons.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/story/CameraFinish.h"
#include "game/story/bmwx5.h"
#include "game/ui/MenuFixture.h"

namespace {

float Yaw(engine::GameObject& o) { return 2.0f * std::asin(o.transform().rotation().y) * 57.29578f; }

class CarEndingSceneTest : public MenuFixture {
 protected:
  // Runs frames until the game clock reaches `t` seconds (the scene's first frame is at 1/60).
  void Until(float t) {
    while (engine::Time::time() < t - 1e-4f) T().Frames(1);
  }
};

TEST_F(CarEndingSceneTest, TheCarReachesTheLineAtSixSecondsAndTheButtonsComeFiveSecondsLater) {
  WorldRecorder rec(T().engine());
  engine::log::ClearKept();
  Open("final");
  EXPECT_EQ(engine::log::Kept(), std::vector<std::string>{});
  EXPECT_FALSE(Shown("Panel"));
  EXPECT_FALSE(Shown("Panel2"));
  EXPECT_EQ(TextOf("FinishText"), "WIN!");
  EXPECT_EQ(TextOf("TextRate"), "RATE IT!");
  EXPECT_EQ(TextOf("TextMain"), "MAIN MENU");
  engine::Camera* camera = engine::MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().name, "CameraFinish");

  // The two crashes, heard as the car goes through the door and the crates.
  Until(1.2f);
  ASSERT_EQ(rec.Count("Sound/SoundBoxCrash"), 1);
  EXPECT_EQ(rec.Count("Sound/SoundBoxCrash2"), 0);
  Until(1.7f);
  EXPECT_EQ(rec.Count("Sound/SoundBoxCrash2"), 1);
  EXPECT_GT(Any("BMWX54")->transform().position().x, 3.9f) << "the car is through the door by then";

  Until(5.8f);
  EXPECT_FALSE(Shown("Panel"));
  Until(6.2f);
  EXPECT_TRUE(Shown("Panel"));
  EXPECT_FALSE(Shown("Panel2"));
  auto* engineSound = Any("BMWX54")->GetComponent<engine::AudioSource>();
  ASSERT_NE(engineSound, nullptr);
  EXPECT_GT(engineSound->volume, 0.0f);
  Until(7.3f);
  EXPECT_EQ(engineSound->volume, 0.0f) << "faded within a second and held at silence";

  Until(10.8f);
  EXPECT_FALSE(Shown("Panel2"));
  EXPECT_NE(Any("ImageText"), nullptr);
  Until(11.2f);
  EXPECT_TRUE(Shown("Panel2"));
  EXPECT_EQ(Any("ImageText"), nullptr);
  EXPECT_TRUE(Shown("Panel")) << "the title stays over the buttons";

  Click("RateGame");
  T().Frames(1);
  EXPECT_EQ(urls, std::vector<std::string>{"market://details?id=com.velmo.Tarnwickhollow"});
  EXPECT_EQ(SceneName(), "final");

  Click("ButtonMainMenu");
  engine::GameObject* panel = T().Find("PanelLoad");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->transform().parent(), nullptr);
  EXPECT_EQ(panel->transform().parent()->gameObject().name, "Canvas");
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

// The camera watches the garage, swings away towards the house, then turns down the road and stays.
TEST_F(CarEndingSceneTest, TheCameraTurnsAwayAndThenSettlesLookingDownTheRoad) {
  Open("final");
  engine::GameObject* camera = Any("CameraFinish");
  ASSERT_NE(camera, nullptr);
  Until(3.0f);
  EXPECT_NEAR(Yaw(*camera), 120.0f, 0.01f);
  float lowest = 180.0f;
  while (engine::Time::time() < 20.0f) {
    T().Frames(1);
    lowest = std::min(lowest, Yaw(*camera));
  }
  EXPECT_LT(lowest, 60.0f);
  EXPECT_GT(lowest, 55.0f);
  EXPECT_NEAR(Yaw(*camera), 90.0f, 1.0f);
  EXPECT_EQ(camera->GetComponent<CameraFinish>()->turnStage(), 2);
  const engine::Vec3 forward = camera->transform().forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "no pitch";
  EXPECT_GT(Any("BMWX54")->transform().position().x, 400.0f);
}

// Small sets, built in code, for the finish line's rules.
class FinishLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.Build(R"({"objects": [
      {"name": "BMWX54", "components": [{"type": "AudioSource", "clip": "CarEngine", "volume": 0.5}]},
      {"name": "Canvas", "children": [
        {"name": "Panel", "children": [{"name": "FinishText", "components": [{"type": "Text"}]}, {"name": "ImageText"}]},
        {"name": "Panel2", "children": [{"name": "TextRate", "components": [{"type": "Text"}]}, {"name": "TextMain", "components": [{"type": "Text"}]}]}]}
    ]})");
  }
  // The line at x 10: a volume, or a solid thing to bump into.
  void Line(bool trigger) {
    t_.Build(std::string(R"({"name": "FinishLine", "position": [10, 0, 0], "components": [
        {"type": "MeshRenderer"}, {"type": "BoxCollider", "size": [0.5, 2, 8], "isTrigger": )") +
             (trigger ? "true" : "false") + R"(}, {"type": "trigger"}]})");
    t_.Frames(1);
  }
  // A 1-m box with that name and tag, moved by hand (kinematic) or thrown (dynamic, weightless).
  engine::GameObject* Mover(const char* name, const char* tag, float x, bool dynamic = false) {
    std::string json = std::string(R"({"name": ")") + name + R"(", "tag": ")" + tag + R"(", "position": [)" +
                       std::to_string(x) + R"(, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": )" +
                       (dynamic ? "false, \"useGravity\": false" : "true") + "}]}";
    return t_.Build(json);
  }
  bool Shown(const char* name) {
    engine::GameObject* o = t_.engine().activeScene().FindAny(name);
    return o && o->activeInHierarchy();
  }
  testing_support::TestEngine t_;
};

TEST_F(FinishLineTest, OnlyAColliderTaggedPlayerEntersAndTheSecondContactKeepsTheFirstDeadline) {
  Line(true);
  EXPECT_FALSE(t_.engine().activeScene().FindAny("FinishLine")->GetComponent<engine::MeshRenderer>()->enabled());
  engine::GameObject* stranger = Mover("Player", "Untagged", 8.0f);  // named, not tagged: a volume goes by the tag
  stranger->transform().SetPosition({10.0f, 0.0f, 0.0f});
  t_.Frames(5);
  EXPECT_FALSE(Shown("Panel"));

  engine::GameObject* car = Mover("Car", "Player", 8.0f);
  car->transform().SetPosition({10.0f, 0.0f, 0.0f});
  t_.Frames(3);
  EXPECT_TRUE(Shown("Panel"));

  // Hidden again by hand and touched again 3 s later: the panel comes back, the buttons still at 5 s.
  t_.Seconds(3.0f);
  t_.engine().activeScene().FindAny("Panel")->SetActive(false);
  car->transform().SetPosition({20.0f, 0.0f, 0.0f});
  t_.Frames(3);
  car->transform().SetPosition({10.0f, 0.0f, 0.0f});
  t_.Frames(3);
  EXPECT_TRUE(Shown("Panel"));
  t_.Seconds(1.5f);
  EXPECT_FALSE(Shown("Panel2"));
  t_.Seconds(0.6f);
  EXPECT_TRUE(Shown("Panel2"));
  EXPECT_EQ(t_.engine().activeScene().FindAny("ImageText"), nullptr);
}

TEST_F(FinishLineTest, ABumpCountsOnlyFromAnObjectNamedPlayer) {
  // Thrown at the solid line in two lanes: first a body tagged "Player", then one named so.
  Line(false);
  engine::GameObject* tagged = Mover("Car", "Player", 8.0f, true);
  t_.Frames(1);
  tagged->GetComponent<engine::Rigidbody>()->AddImpulse({5.0f, 0.0f, 0.0f});
  t_.Seconds(1.0f);
  EXPECT_GT(tagged->transform().position().x, 8.5f) << "it got there";
  EXPECT_FALSE(Shown("Panel")) << "a collision goes by the name";
  engine::GameObject* named = Mover("Player", "Untagged", 8.0f, true);
  named->transform().SetPosition({8.0f, 0.0f, 2.5f});
  t_.Frames(1);
  named->GetComponent<engine::Rigidbody>()->AddImpulse({5.0f, 0.0f, 0.0f});
  t_.Seconds(1.0f);
  EXPECT_TRUE(Shown("Panel"));
}

// From a standstill the car gains 3 m/s a second; at the top it moves only every second frame.
TEST(EscapeCar, AcceleratesToSixtyThenMovesEverySecondFrame) {
  testing_support::TestEngine t;
  engine::GameObject* car = t.Build(R"({"name": "BMWX54", "components": [{"type": "bmwx5"}]})");
  t.Seconds(6.0f);
  EXPECT_NEAR(car->transform().position().x, 54.0f, 0.5f);
  EXPECT_NEAR(car->GetComponent<bmwx5>()->speed(), 18.0f, 0.1f);
  t.Seconds(14.5f);
  std::vector<bool> moved;
  for (int i = 0; i < 6; ++i) {
    const float x = car->transform().position().x;
    t.Frames(1);
    moved.push_back(car->transform().position().x > x);
    EXPECT_LE(car->GetComponent<bmwx5>()->speed(), 60.1f);
  }
  EXPECT_NE(moved[0], moved[1]);
  EXPECT_EQ(moved[0], moved[2]);
  EXPECT_EQ(moved[1], moved[3]);
  EXPECT_EQ(car->transform().position().y, 0.0f);
}

}  // namespace
