// The boat and bridge endings of "final2": the variant kept by the escape, its camera, the end screen.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/state/VariblesGlobal.h"
#include "game/story/Game2FinishPromo.h"
#include "game/ui/MenuFixture.h"

namespace {

// The two rows swap mover and gone, so each ending also checks that the other ending's mover is
// removed. The name final is a keyword in C++ only in certain positions, so it is legal as a
// field.
struct Variant {
  const char* name;
  int final;            // VariblesGlobal.game2_Final
  const char* mover;    // kept
  const char* gone;     // removed
  const char* camera;
  const char* goal;
  const char* look;
};

constexpr Variant kVariants[] = {
    {"Boat", 0, "Boat", "Walker", "CameraCanoe", "SphereCanoe", "CameraLookCanoe"},
    {"Bridge", 1, "Walker", "Boat", "CameraWalk", "SphereWalk", "CameraLookWalk"},
};

class RiverEndingTest : public MenuFixture, public ::testing::WithParamInterface<Variant> {
 protected:
  // Here t is a reading of the engine clock, not a duration, so a time already passed runs no
  // frame. The 1e-4 slack keeps rounding in the summed frame times from costing an extra frame.
  void Until(float t) {
    while (engine::Time::time() < t - 1e-4f) T().Frames(1);
  }
  float Volume(const char* name) { return Any(name)->GetComponent<engine::AudioSource>()->volume; }
  // How squarely the drawn camera looks at the object: 1 dead ahead.
  float Facing(const char* target) {
    // The main camera is looked up on every call, so the caller must know that one exists. The
    // result is the cosine of the angle off the view axis: the 0.999 asked for below allows about
    // 2.6 degrees.
    engine::Transform& eye = engine::MainCamera()->transform();
    return glm::dot(eye.forward(), glm::normalize(Any(target)->transform().position() - eye.position()));
  }
};

// The clock only runs forward, so the checks must stay in order of time. Each event is bracketed
// by a look 0.1 s before it and another 0.1 s after.
TEST_P(RiverEndingTest, TheEscapeChoosesTheCutsceneAndTheEndScreenComesAtEighteenAndTwentyEight) {
  const Variant v = GetParam();
  // Set before the scene opens, because the unwanted mover must already be gone when Open returns.
  VariblesGlobal::game2_Final = v.final;
  engine::log::ClearKept();
  Open("final2");
  EXPECT_EQ(engine::log::Kept(), std::vector<std::string>{});
  ASSERT_NE(Any(v.mover), nullptr);
  EXPECT_EQ(Any(v.gone), nullptr) << "gone by the end of the first frame";
  ASSERT_NE(engine::MainCamera(), nullptr);
  EXPECT_EQ(engine::MainCamera()->gameObject().name, v.camera);
  EXPECT_EQ(TextOf("FinishText"), "WIN!");
  EXPECT_EQ(TextOf("TextRate"), "RATE IT!");
  EXPECT_EQ(TextOf("TextMain"), "MAIN MENU");
  EXPECT_FALSE(Shown("Panel"));
  EXPECT_FALSE(Shown("Panel2"));
  // Taken after the first frame, when the car may already have moved 8/60 = 0.13 m; the 0.5 m
  // tolerance below covers that.
  const float copStart = Any("CopCar")->transform().position().x;

  // In the boat ending the look target is still sweeping at 1 s and at rest by 16 s, so the two
  // checks cover a moving and a still target.
  Until(1.0f);
  EXPECT_GT(Facing(v.look), 0.999f);
  Until(16.0f);
  EXPECT_GT(Facing(v.look), 0.999f);
  const engine::Vec3 at = Any(v.mover)->transform().position();
  const engine::Vec3 goal = Any(v.goal)->transform().position();
  // Only x and z are compared, so a difference in height between the mover and its goal does not
  // count.
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z)), 1.0f) << "arrived over the navmesh";
  EXPECT_NEAR(Any("CopCar")->transform().position().x - copStart, 8.0f * 16.0f, 0.5f) << "the police car drives on in both";

  Until(17.9f);
  EXPECT_FALSE(Shown("Panel"));
  EXPECT_EQ(Volume("Finish1"), 1.0f);
  EXPECT_EQ(Volume("Finish2"), 1.0f);
  Until(18.1f);
  EXPECT_TRUE(Shown("Panel"));
  EXPECT_FALSE(Shown("Panel2"));
  // Begun at 18 s and silent by 19.1 s: the fade must take about a second, not cut the sound at
  // once.
  EXPECT_LT(Volume("Finish1"), 1.0f);
  Until(19.1f);
  EXPECT_EQ(Volume("Finish1"), 0.0f);
  EXPECT_EQ(Volume("Finish2"), 0.0f);
  Until(27.9f);
  EXPECT_FALSE(Shown("Panel2"));
  Until(28.1f);
  EXPECT_TRUE(Shown("Panel2"));
  EXPECT_TRUE(Shown("Panel"));

  Click("RateGame");
  T().Frames(1);
  EXPECT_EQ(urls, std::vector<std::string>{"market://details?id=com.velmo.Tarnwickhollow"});
  EXPECT_EQ(SceneName(), "final2");
  Click("ButtonMainMenu");
  // Looked up before another frame runs, since the next frame already brings the main scene.
  engine::GameObject* panel = T().Find("PanelLoad");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform().parent()->gameObject().name, "Canvas");
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

// The generator turns the name field into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Endings, RiverEndingTest, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

// The boat's camera target: 4 s left and up, 3 s still, 3 s back right and down, then it stays.
TEST_F(MenuFixture, TheBoatCameraSweepsTheShoreAndBack) {
  VariblesGlobal::game2_Final = 0;
  Open("final2");
  engine::GameObject* look = Any("CameraLookCanoe");
  const engine::Vec3 start = look->transform().position();  // one frame already moved
  auto until = [&](float t) {
    while (engine::Time::time() < t - 1e-4f) T().Frames(1);
  };
  until(4.1f);
  const engine::Vec3 far = look->transform().position();
  // The target moves left at 40 units a second for 4 s, which is 160; the frame run before start
  // was read has already used up 40/60 of that.
  EXPECT_NEAR(far.x - start.x, -160.0f + 40.0f / 60.0f, 1.0f);
  EXPECT_NEAR(far.y - start.y, 4.0f, 0.1f);
  until(7.0f);
  // Exact equality is meant: a target at rest must not drift, and the way back must not have begun
  // by 7 s.
  EXPECT_EQ(look->transform().position(), far);
  until(12.0f);
  const engine::Vec3 end = look->transform().position();
  // The way back is shorter than the way out but drops further: 144 of the 160 units right, and 6
  // down after 4 up. The target therefore rests about 16 left of and 2 below where it began.
  EXPECT_NEAR(end.x - far.x, 144.0f, 1.0f);
  EXPECT_NEAR(end.y - far.y, -6.0f, 0.1f);
  EXPECT_EQ(end.z, start.z);
  until(14.0f);
  EXPECT_EQ(look->transform().position(), end);
}

// The end screen alone: either sound may be missing, and they fade only between the two panels.
TEST(RiverEndScreen, ALoneSoundStillFadesAndOnlyBetweenThePanels) {
  // Finish1 is left out on purpose. The empty log at the end shows that a missing sound is passed
  // over without a message.
  testing_support::TestEngine t;
  t.Build(R"({"objects": [
    {"name": "Finish2", "components": [{"type": "AudioSource", "volume": 0.5}]},
    {"name": "Panel1", "children": [{"name": "FinishText", "components": [{"type": "Text"}]}]},
    {"name": "Panel2", "children": [{"name": "TextRate", "components": [{"type": "Text"}]}, {"name": "TextMain", "components": [{"type": "Text"}]}]},
    {"name": "FinishPromo", "components": [{"type": "Game2FinishPromo", "Panel1": "Panel1", "Panel2": "Panel2"}]}
  ]})");
  auto* sound = t.Find("Finish2")->GetComponent<engine::AudioSource>();
  auto* promo = t.Find("FinishPromo")->GetComponent<Game2FinishPromo>();
  t.Seconds(17.9f);
  EXPECT_EQ(promo->stage(), 0);
  EXPECT_EQ(sound->volume, 0.5f);
  t.Seconds(0.3f);
  EXPECT_EQ(promo->stage(), 1);
  // At 18.2 s the fade is 0.2 s old, so the volume must have dropped but not yet have collapsed to
  // nothing.
  EXPECT_LT(sound->volume, 0.5f);
  EXPECT_GT(sound->volume, 0.2f);
  sound->volume = 1.0f;  // turned up again while the buttons are still to come: faded again
  // 17.9 + 0.3 + 9.9 = 28.1 s, just past the moment the second panel appears.
  t.Seconds(9.9f);
  EXPECT_EQ(promo->stage(), 2);
  EXPECT_NEAR(sound->volume, 0.0f, 1e-6f);
  sound->volume = 0.7f;
  t.Seconds(2.0f);
  EXPECT_EQ(sound->volume, 0.7f) << "after the buttons nothing fades";
  EXPECT_EQ(engine::log::Kept(), std::vector<std::string>{});
}

}  // namespace
