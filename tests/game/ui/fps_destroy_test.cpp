/*
 * Checks the frame rate readout and the components that remove their object after a time. The
 * readout is judged by the last text entry it draws, and its window is stepped by frames of known
 * length. The removal tests look on both sides of the deadline.
 */
#include <string>

#include "TestEngine.h"
#include "engine/core/Application.h"
#include "engine/ui/UiSystem.h"

namespace {

std::string Label(testing_support::TestEngine& t) {
  const auto& entries = t.engine().ui().gui().entries();
  return entries.empty() ? "<none>" : entries.back().text;
}

class FpsReadout : public ::testing::Test {
 protected:
  // These settings belong to the process, not to one engine. The engine member is built before
  // SetUp runs, so the reset comes after its creation but before the readout starts.
  void SetUp() override { engine::Application::ResetForTests(); }
  void TearDown() override { engine::Application::ResetForTests(); }
  testing_support::TestEngine t;
};

TEST_F(FpsReadout, StartLiftsTheCapAndLogsTheScene) {
  ASSERT_TRUE(t.Load("game3"));
  t.Build(R"({"name": "fps", "components": [{"type": "FPS"}]})");
  t.Frames(1);
  EXPECT_FALSE(engine::Application::vsync());
  EXPECT_EQ(engine::Application::targetFrameRate(), 900);
  bool logged = false;
  for (const auto& l : engine::log::Kept()) logged |= l == "#game3";
  EXPECT_TRUE(logged);
  const auto& entries = t.engine().ui().gui().entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_FLOAT_EQ(entries.back().rect.x, 10.0f);
  EXPECT_FLOAT_EQ(entries.back().rect.width, 400.0f);
  EXPECT_FLOAT_EQ(entries.back().fontSize, 30.0f);
}

TEST_F(FpsReadout, MinimumReadsZeroUntilTheFirstWindowRestart) {
  t.Build(R"({"name": "fps", "components": [{"type": "FPS"}]})");
  t.Frames(1);
  // The minimum begins at 0 and no rate falls below that, so it stays there until the window
  // restarts from the current rate.
  EXPECT_EQ(Label(t), "FPS Min:0 Max:60");
  // 119 frames so far are about 1.98 s, still inside the first window; three more reach about 2.03
  // s.
  t.Frames(118);
  EXPECT_EQ(Label(t), "FPS Min:0 Max:60");
  t.Frames(3);  // past 2 s of frame time: a fresh window shows the same value both ways
  EXPECT_EQ(Label(t), "FPS Min:60 Max:60");
  t.Frames(1, 1.0f / 30.0f);
  EXPECT_EQ(Label(t), "FPS Min:30 Max:60");
}

TEST(FpsRate, IsOneOverTheFrameTimeRoundedHalvesToEven) {
  const struct {
    float dt;
    // 0.4 s gives 2.5, which goes to the even 2 where rounding halves up would give 3. 5.5 goes to
    // 6, which rules out plain truncation.
    const char* label;
  } cases[] = {{1.0f / 60.0f, "FPS Min:0 Max:60"}, {0.4f /* 2.5 */, "FPS Min:0 Max:2"}, {1.0f / 5.5f, "FPS Min:0 Max:6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dt);
    testing_support::TestEngine t;
    t.Build(R"({"name": "fps", "components": [{"type": "FPS"}]})");
    t.Frames(1, c.dt);
    EXPECT_EQ(Label(t), c.label);
  }
  engine::Application::ResetForTests();
}

TEST(DestroyTimer, ZeroOrLessGoesOnTheFirstFrameAndAPositiveOneAfterItsTime) {
  testing_support::TestEngine t;
  t.Build(R"({"objects": [
    {"name": "zero", "components": [{"type": "Destroy", "DestroyTimer": 0}]},
    {"name": "negative", "components": [{"type": "Destroy", "DestroyTimer": -3}]},
    {"name": "one", "components": [{"type": "Destroy", "DestroyTimer": 1.0}]}]})");
  t.Frames(1);
  EXPECT_EQ(t.Find("zero"), nullptr);
  EXPECT_EQ(t.Find("negative"), nullptr);
  // The first frame and 0.9 s add up to about 0.92 s, and the next 0.2 s passes the one second
  // limit.
  t.Seconds(0.9f);
  EXPECT_NE(t.Find("one"), nullptr);
  t.Seconds(0.2f);
  EXPECT_EQ(t.Find("one"), nullptr);
}

TEST(DestroyTimer, SoundResourceRemovesItselfAfterPlaying) {
  testing_support::TestEngine t;
  ASSERT_NE(engine::Instantiate("sound/soundDogVoice"), nullptr);
  t.Frames(1);
  EXPECT_NE(t.Find("soundDogVoice"), nullptr);
  t.Seconds(2.0f);
  EXPECT_EQ(t.Find("soundDogVoice"), nullptr);
}

}  // namespace
