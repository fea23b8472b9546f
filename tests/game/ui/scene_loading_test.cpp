/*
 * Checks the loading panel, the loader with its progress bar, and the continue button. The loader
 * shows its panel, sets the bar to zero and lets it climb with time, and the scene comes in once
 * the bar reaches 0.9. The tests sample the bar frame by frame to tie the change to that value.
 */
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/ShowLoadingOverlay.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(LoadingOverlay, EachCallAddsAPanelUnderTheCanvas) {
  testing_support::TestEngine t;
  t.Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
  ShowLoadingOverlay();
  ShowLoadingOverlay();
  int panels = 0;
  for (const auto& o : t.engine().activeScene().objects()) {
    if (!o || o->name != "PanelLoad") continue;
    ++panels;
    ASSERT_NE(o->transform().parent(), nullptr);
    EXPECT_EQ(o->transform().parent()->gameObject().name, "Canvas");
  }
  EXPECT_EQ(panels, 2);
}

class Loader : public ::testing::Test {
 protected:
  SceneLoader* Build() {
    // The bar starts at 0.5 and the panel inactive, so the test can see LoadScene reset the one
    // and show the other.
    t.Build(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "LoaderPanel", "active": false, "components": [{"type": "RectTransform"}]},
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider", "value": 0.5}]}]},
      {"name": "Loader", "components": [{"type": "SceneLoader", "LoaderUI": "LoaderPanel", "progressSlider": "Bar"}]}
    ]})");
    t.Frames(1);
    return t.Find("Loader")->GetComponent<SceneLoader>();
  }

  // Frames until the scene changes; the bar's value after each frame before that.
  std::vector<float> RunUntilSwitch() {
    // The bar goes away with its scene. The reference then tests false, where a plain pointer
    // would be left dangling.
    engine::CompRef<engine::Slider> bar(t.Find("Bar")->GetComponent<engine::Slider>());
    std::vector<float> shown;
    // At one unit a second the bar needs about 54 frames to reach 0.9; the limit of 200 ends the
    // loop if the scene never changes.
    for (int i = 0; i < 200 && t.engine().activeScene().name() != "game"; ++i) {
      t.Frames(1, kDt);
      if (bar) shown.push_back(bar->value);
    }
    return shown;
  }

  testing_support::TestEngine t;
};

TEST_F(Loader, BarClimbsOneUnitPerSecondAndTheSceneComesInWhenItReachesNineTenths) {
  SceneLoader* loader = Build();
  loader->LoadScene(5);
  EXPECT_TRUE(t.engine().activeScene().FindAny("LoaderPanel")->activeSelf());
  EXPECT_FLOAT_EQ(t.Find("Bar")->GetComponent<engine::Slider>()->value, 0.0f);

  const std::vector<float> shown = RunUntilSwitch();
  ASSERT_EQ(t.engine().activeScene().name(), "game");
  ASSERT_GE(shown.size(), 50u);
  // The engine's progress reads 0.9 from the first frame on, yet the bar follows at one unit a second.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], kDt, 1e-4f) << i;
  // Let in on the very frame the shown value got to 0.9: every frame before it was still short.
  EXPECT_LT(shown.back(), 0.9f);
  // The last value seen is about 53/60, or 0.883, and one more frame brings it to 0.9. The small
  // allowance covers rounding in the summed floats.
  EXPECT_GE(shown.back() + kDt, 0.9f - 1e-4f);
}

TEST_F(Loader, AnyArgumentLoadsBuildIndexOne) {
  for (int argument : {-1, 0, 11}) {
    SCOPED_TRACE(argument);
    // Each round must begin outside "game"; otherwise RunUntilSwitch would stop at once and the
    // name check would pass without a load.
    ASSERT_TRUE(t.engine().LoadSceneNow("game3"));
    Build()->LoadScene(argument);
    RunUntilSwitch();
    EXPECT_EQ(t.engine().activeScene().name(), "game");
  }
}

TEST(PanelLoad2, ContinueButtonLoadsTheFirstChapter) {
  testing_support::TestEngine t;
  t.Build(R"({"name": "Continue", "components": [{"type": "PanelLoad2"},
              {"type": "Button", "onClick": "PanelLoad2.btnContinue"}]})");
  t.Frames(1);
  t.Find("Continue")->GetComponent<engine::Button>()->Click();
  t.Frames(1);
  EXPECT_EQ(t.engine().activeScene().name(), "game");
}

}  // namespace
