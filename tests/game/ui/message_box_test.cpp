/*
 * Checks the message box that ShowMessage puts under the canvas. The sentence goes through a
 * static record, which the box copies to its label when it starts, so a frame must run before the
 * label can be read. While a box exists, further sentences are dropped and change neither the
 * record nor the box's five second life.
 */
#include <string>

#include "TestEngine.h"
#include "engine/ui/Text.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"
#include "game/ui/infoboxText.h"

namespace {

int CountNamed(engine::Engine& e, const std::string& name) {
  int n = 0;
  for (const auto& o : e.activeScene().objects()) {
    if (o && !o->destroyed() && o->name == name) ++n;
  }
  return n;
}

// Shows a sentence in the frame in which the box has just asked to be removed (it runs after the box).
struct LateCaller : engine::Component {
  void Update() override {
    engine::GameObject* box = engine::Find("infobox");
    // A box that has asked for removal can still be found until the frame ends, and this is the
    // moment the test needs.
    if (box && box->destroyPending()) {
      ShowMessage("late");
      called = true;
    }
  }
  bool called = false;
};

class MessageBox : public ::testing::Test {
 protected:
  void SetUp() override {
    // The type must be registered before a test builds an object that names it.
    t.engine().registry().Register<LateCaller>("LateCaller");
    t.Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
    t.Frames(1);
  }

  std::string Shown() {
    engine::GameObject* label = t.Find("infoboxText");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    // The marker keeps a missing box apart from a box whose sentence is empty.
    return text ? text->text : "<no box>";
  }

  testing_support::TestEngine t;
};

TEST_F(MessageBox, BoxSitsUnderTheCanvasWithTheResourceLayout) {
  ShowMessage("hello");
  engine::GameObject* box = t.Find("infobox");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->transform().parent(), nullptr);
  EXPECT_EQ(box->transform().parent()->gameObject().name, "Canvas");
  EXPECT_NE(box->GetComponent<infoboxText>(), nullptr);
  t.Frames(1);
  EXPECT_EQ(Shown(), "hello");
  EXPECT_EQ(VariblesGlobal::infoboxText, "hello");
}

TEST_F(MessageBox, SentenceWhileABoxIsUpIsDroppedAndTheBoxStillGoesAfterFiveSeconds) {
  ShowMessage("first");
  t.Seconds(1.0f);
  ShowMessage("second");
  EXPECT_EQ(VariblesGlobal::infoboxText, "first");
  EXPECT_EQ(CountNamed(t.engine(), "infobox"), 1);
  // With the 60 frames before the second call this makes 298, just short of the 300 in five
  // seconds; four more make 302. Had the second call restarted the timer, the box would have
  // lasted until frame 360.
  t.Frames(298 - 60);  // 298 frames of box life
  EXPECT_EQ(Shown(), "first");
  t.Frames(4);
  EXPECT_EQ(t.Find("infobox"), nullptr);
  ShowMessage("third");
  t.Frames(1);
  EXPECT_EQ(Shown(), "third");
}

TEST_F(MessageBox, TwoCallersInOneFrameShowOnlyTheFirst) {
  ShowMessage("a");
  ShowMessage("b");
  t.Frames(1);
  EXPECT_EQ(CountNamed(t.engine(), "infobox"), 1);
  EXPECT_EQ(Shown(), "a");
}

TEST_F(MessageBox, SentenceInTheBoxsRemovalFrameIsDropped) {
  ShowMessage("first");
  engine::GameObject* caller = t.Build(R"({"name": "caller", "components": [{"type": "LateCaller"}]})");
  t.Seconds(5.2f);
  // Without this the test could pass although the late call never took place.
  ASSERT_TRUE(caller->GetComponent<LateCaller>()->called);
  EXPECT_EQ(t.Find("infobox"), nullptr);
  EXPECT_EQ(VariblesGlobal::infoboxText, "first");
}

TEST_F(MessageBox, BoxKeepsItsSentenceWhenTheRecordChanges) {
  ShowMessage("kept");
  t.Frames(2);
  // The box has already copied its sentence, so a later change of the record must not reach the
  // label.
  VariblesGlobal::infoboxText = "changed";
  t.Frames(10);
  EXPECT_EQ(Shown(), "kept");
}

TEST_F(MessageBox, UnfilledKeyShowsAnEmptyBoxForFiveSeconds) {
  ShowMessage(VariblesGlobalText::Text46);
  t.Frames(1);
  EXPECT_EQ(Shown(), "");
  t.Seconds(4.9f);
  EXPECT_NE(t.Find("infobox"), nullptr);
}

TEST(MessageBoxWithoutCanvas, BoxStillShowsAndOneLineNamesTheCanvas) {
  testing_support::TestEngine t;
  ShowMessage("x");
  ASSERT_NE(t.Find("infobox"), nullptr);
  int lines = 0;
  // The quotes are part of the search, so only lines that name the object as "Canvas" count; each
  // adds one however often it does so.
  for (const auto& l : engine::log::Kept()) lines += l.find("\"Canvas\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
