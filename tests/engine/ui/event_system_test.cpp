// The UI event system: clicks reach the bound method, and what counts as selected.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/scene_io/Registry.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

struct Menu : Component {
  int clicks = 0;
  void Go() { ++clicks; }
  static void Describe(ClassBuilder<Menu>& c) { c.Method("Go", &Menu::Go); }
};

// A 1920x1080 canvas with a button at the centre (200x100) and a plain image in the top-left corner.
constexpr const char* kScene = R"({"objects":[
  {"name":"menu","components":[{"type":"Menu"}]},
  {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"name":"Go","components":[{"type":"RectTransform","sizeDelta":[200,100]},{"type":"Image"},
                               {"type":"Button","onClick":"Menu.Go"}]},
    {"name":"corner","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],
                                    "sizeDelta":[100,100]},{"type":"Image"}]}]}]})";

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.engine().registry().Register<Menu>("Menu");
    t.Build(kScene);
    t.Frames(1);
  }
  void Press(Vec2 at) {
    t.engine().input().PointerDown(0, at);
    t.Frames(1);
  }
  void Lift(Vec2 at) {
    t.engine().input().PointerUp(0, at);
    t.Frames(1);
  }
  Menu& menu() { return *t.Find("menu")->GetComponent<Menu>(); }
  testing_support::TestEngine t;
};

TEST_F(EventSystemTest, ClickCallsTheBoundMethodOnlyWhenLiftedOverTheButton) {
  Press({960, 540});
  Lift({960, 540});
  EXPECT_EQ(menu().clicks, 1);
  Press({960, 540});
  Lift({10, 1000});  // slid off before lifting
  EXPECT_EQ(menu().clicks, 1);
}

TEST_F(EventSystemTest, PressSelectsAButtonAndAnyOtherPressDeselects) {
  UiSystem& ui = t.engine().ui();
  Press({960, 540});
  EXPECT_EQ(ui.selected(), t.Find("Go"));
  Lift({960, 540});
  EXPECT_EQ(ui.selected(), t.Find("Go"));  // stays selected after the click
  Press({20, 20});                          // on a plain image
  EXPECT_EQ(ui.selected(), nullptr);
  EXPECT_TRUE(ui.pointerOverUi());
  Lift({20, 20});
  Press({960, 540});
  Lift({960, 540});
  Press({1800, 900});  // on nothing at all
  EXPECT_EQ(ui.selected(), nullptr);
  EXPECT_FALSE(ui.pointerOverUi());
}

}  // namespace
