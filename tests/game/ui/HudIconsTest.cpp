/*
 * Presses the HUD's drop and drink buttons directly and lets the camera icon pulse, then checks
 * the results in the shared VariblesGlobal fields, the label text and the prefabs created. The
 * fixture registers a listener that records each instantiated path, which is how the sounds are
 * observed without playing them. Tests set the globals first, then build the button, then press
 * it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/IcoBankaEnergy.h"
#include "game/ui/IcoCamera.h"
#include "game/ui/IcoDropDown.h"

namespace {

struct Created : engine::EngineListener {
  void OnInstantiated(std::string_view path, engine::GameObject&) override { paths.emplace_back(path); }
  std::vector<std::string> paths;
};

class HudIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.engine().AddListener(&created_);
    t_.Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
  }
  // created_ is declared after t_ and so is destroyed first; without this the engine would still
  // hold a pointer to a dead listener.
  void TearDown() override { t_.engine().RemoveListener(&created_); }

  // The frame lets the button start and fill in its counter, so BankaEnergy must be set before
  // this is called.
  engine::GameObject* DrinkButton() {
    engine::GameObject* b = t_.Build(R"({"prefab": "UI/IcoBankaEnergy"})");
    t_.Frames(1);
    return b;
  }
  std::string Cans() { return t_.Find("TextBankaEnergy")->GetComponent<engine::Text>()->text; }

  testing_support::TestEngine t_;
  Created created_;
};

// No frame runs after the click, so the emptied hand, the request and the sound must all come from
// ClickIco itself.
TEST_F(HudIconsTest, DropButtonEmptiesTheHandAsksForTheDropAndThuds) {
  VariblesGlobal::SelectObject = "Saw";
  t_.Build(R"({"name": "IcoDropDown", "components": [{"type": "IcoDropDown"}]})")
      ->GetComponent<IcoDropDown>()
      ->ClickIco();
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 1);
  EXPECT_EQ(created_.paths, std::vector<std::string>{"Sound/SoundPut"});
}

// The press takes the can and rewrites the label at once, while the button itself goes only with
// the next frame. Cans() is therefore read before that frame.
TEST_F(HudIconsTest, TheLastCanStartsADrinkAndTakesTheButtonAway) {
  VariblesGlobal::BankaEnergy = 1;
  engine::GameObject* button = DrinkButton();
  EXPECT_EQ(Cans(), "1");
  button->GetComponent<IcoBankaEnergy>()->StartEnergy();
  EXPECT_EQ(VariblesGlobal::BankaEnergyTime, 60.0f);
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 0);
  EXPECT_EQ(Cans(), "0");
  EXPECT_EQ(created_.paths.back(), "Sound/SoundDrink");
  t_.Frames(1);
  EXPECT_EQ(t_.Find("IcoBankaEnergy"), nullptr);
}

TEST_F(HudIconsTest, ADrinkRunningIgnoresPressesUntilItsTimeIsOut) {
  VariblesGlobal::BankaEnergy = 2;
  IcoBankaEnergy* button = DrinkButton()->GetComponent<IcoBankaEnergy>();
  button->StartEnergy();
  // The time left is written by hand and no frame runs, so it cannot count down between presses.
  // The first press left one can of two, and it must survive both of these.
  for (float left : {30.0f, 0.01f}) {
    VariblesGlobal::BankaEnergyTime = left;
    button->StartEnergy();
    EXPECT_EQ(VariblesGlobal::BankaEnergy, 1) << left;
  }
  VariblesGlobal::BankaEnergyTime = -0.01f;
  button->StartEnergy();
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 0);
  EXPECT_EQ(VariblesGlobal::BankaEnergyTime, 60.0f);
}

TEST_F(HudIconsTest, CameraIconPulsesBetweenItsBoundsWhateverTheFrameTimes) {
  engine::GameObject* icon = t_.Build(R"({"prefab": "UI/IcoCamera"})");
  auto* rect = icon->GetComponent<engine::RectTransform>();
  const float dts[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 1.0f / 144.0f};
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 2000; ++i) {
    // Integer division holds each frame length for 37 frames before moving to the next, so the
    // pulse meets long and short frames at different points of its swing.
    const float dt = dts[(i / 37) % 4];
    t_.Frames(1, dt);
    const float size = rect->sizeDelta.x;
    lowest = std::min(lowest, size);
    highest = std::max(highest, size);
    ASSERT_EQ(rect->sizeDelta.y, size);
    // The size may pass a bound by one step before turning: 70 units a second over the longest
    // frame, 0.1 s, is 7, giving 133 to 187.
    ASSERT_GE(size, 140.0f - 70.0f * 0.1f - 1e-3f);
    ASSERT_LE(size, 180.0f + 70.0f * 0.1f + 1e-3f);
  }
  // Together these show that the pulse really reached both ends and did not merely stay inside the
  // limits.
  EXPECT_LE(lowest, 140.0f);
  EXPECT_GE(highest, 180.0f);
}

}  // namespace
