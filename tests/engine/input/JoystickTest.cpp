// The on-screen joystick: direction from the finger's offset on the element, plus the keyboard's axis.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"

using namespace engine;

namespace {

class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 1920 x 1080 screen, canvas at scale 1: the stick is 200 x 200 px centred at (300, 780) on screen.
    t.Build(R"({"name":"Canvas","components":[{"type":"Canvas"}],"children":[
      {"name":"Fixed Joystick","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],"anchoredPosition":[300,300],"sizeDelta":[200,200]},
        {"type":"Image"},{"type":"Joystick"}]}]})");
    stick = t.Find("Fixed Joystick")->GetComponent<Joystick>();
  }
  // Each helper runs one frame after its event, so the stick has handled it before the test reads
  // Direction.
  void Down(Vec2 p) { t.engine().input().PointerDown(0, p); t.Frames(1); }
  void Move(Vec2 p) { t.engine().input().PointerMove(0, p); t.Frames(1); }
  void Up(Vec2 p) { t.engine().input().PointerUp(0, p); t.Frames(1); }
  testing_support::TestEngine t;
  Joystick* stick = nullptr;
  // Anchored 300 px up from the bottom edge, which is 1080 - 300 = 780 in screen coordinates with
  // y pointing down.
  const Vec2 centre{300, 780};
};

void ExpectDir(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST_F(JoystickTest, PressAndDragGiveTheOffsetOverHalfTheSizeClampedAndUpIsForward) {
  EXPECT_EQ(stick->Direction(), Vec2(0.0f));
  Down(centre + Vec2(50, 0));
  ExpectDir(stick->Direction(), {0.5f, 0.0f});
  // The offset is divided by half the size, 100 px, and y is flipped: (-30, 60) gives (-0.3,
  // -0.6). An offset of (400, -250) gives (4, 2.5), cut to (1, 1), and (5, 5) gives 0.05 per axis,
  // which reads as zero.
  struct Case { Vec2 offset, want; };
  for (const Case& c : {Case{{0, -100}, {0, 1}},      // up on screen: forward
                        Case{{-30, 60}, {-0.3f, -0.6f}},
                        Case{{400, -250}, {1, 1}},     // dragged far outside: clamped per axis
                        Case{{5, 5}, {0, 0}}}) {       // inside the dead zone
    Move(centre + c.offset);
    ExpectDir(stick->Direction(), c.want);
  }
  Move(centre + Vec2(0, -80));
  Up(centre + Vec2(0, -80));
  EXPECT_EQ(stick->Direction(), Vec2(0.0f));
}

TEST_F(JoystickTest, OtherPointersDoNotMoveTheStick) {
  Down(centre + Vec2(0, -100));
  // Pointer 3 never pressed the stick, so neither its move nor its release may disturb the drag
  // held by pointer 0.
  t.engine().input().PointerMove(3, centre + Vec2(100, 0));
  t.engine().input().PointerUp(3, centre + Vec2(100, 0));
  t.Frames(1);
  ExpectDir(stick->Direction(), {0, 1});
}

TEST_F(JoystickTest, KeyAxisAddsToTheStickAndIsClamped) {
  t.engine().input().SetKeyAxis({-1, 1});
  // No frame has run since the axis was set, so Direction takes the keys into account at the time
  // of the call.
  ExpectDir(stick->Direction(), {-1, 1});
  Down(centre + Vec2(50, -100));
  // The sum is clamped per axis: x is -1 + 0.5 = -0.5, and y is 1 + 1 = 2, cut to 1.
  ExpectDir(stick->Direction(), {-0.5f, 1});
  t.engine().input().SetKeyAxis({0, 0});
  ExpectDir(stick->Direction(), {0.5f, 1});
}

TEST_F(JoystickTest, HiddenStickLetsGo) {
  Down(centre + Vec2(0, -100));
  // The finger is still down and no frame follows, so hiding alone must reset the stick. The
  // pointer in stick stays usable because the object is switched off, not destroyed.
  t.Find("Fixed Joystick")->SetActive(false);
  EXPECT_EQ(stick->Direction(), Vec2(0.0f));
}

}  // namespace
