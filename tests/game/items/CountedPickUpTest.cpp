/*
 * Taps collectables that add to a running total or set a flag instead of going into the hand, then
 * checks the sentence, the globals and the HUD text. Collect does one whole pickup on a new
 * object, so calling it again within a test adds to the same globals. The HUD tests first build or
 * await the counter, then compare its text with the global count.
 */
#include <string>

#include "TapFixture.h"
#include "engine/ui/Text.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

class CountedPickUpTest : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    VariblesGlobalText::Text2 = "ammo";
    VariblesGlobalText::Text9 = "first part";
    VariblesGlobalText::Text10 = "second part";
    VariblesGlobalText::Text45 = "nails";
    VariblesGlobalText::Text57 = "drink";
  }
  // Taps a fresh object of the class; returns the sentence shown, or "" for none, and closes the box.
  std::string Collect(const char* type) {
    // The object is named after its class so that the lookup after the tap can prove it is gone.
    engine::GameObject* o = Place(type, 1.0f, type);
    t_.Frames(1);
    Tap(o);
    t_.Frames(1);  // the object goes at the end of the frame
    EXPECT_EQ(t_.Find(type), nullptr) << type << " is collected for good";
    // The box must be looked for before it is closed. A pickup that says nothing opens no box and
    // gives "", as the third PartPistol does.
    const std::string said = MessageShown() ? VariblesGlobal::infoboxText : "";
    CloseMessage();
    return said;
  }
  std::string TextOf(const char* name) {
    engine::GameObject* o = t_.Find(name);
    // A missing object gives a readable mismatch instead of a crash; one that is found must carry
    // a Text.
    return o ? o->GetComponent<engine::Text>()->text : "<absent>";
  }
};

TEST_F(CountedPickUpTest, StunGunPartsCountOverTheRunAndSpeakAtOneAndTwo) {
  VariblesGlobal::SelectObject = "Saw";
  EXPECT_EQ(Collect("PartPistol"), "first part");
  EXPECT_EQ(Collect("PartPistol"), "second part");
  EXPECT_EQ(Collect("PartPistol"), "");
  EXPECT_EQ(VariblesGlobal::PartPistol, 3);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Saw") << "collecting leaves the hand alone";
}

TEST_F(CountedPickUpTest, NailsAreAFlagNotACount) {
  EXPECT_EQ(Collect("Gvozi"), "nails");
  EXPECT_EQ(Collect("Gvozi"), "nails");
  EXPECT_EQ(VariblesGlobal::game2_Gvozdi, 1);
}

TEST_F(CountedPickUpTest, BatteriesShowOnTheCounterOnlyWhileItIsShown) {
  t_.Build(R"({"name": "IcoBullet", "components": [{"type": "Text", "text": "0"}], "children": [
    {"name": "IcoBulletText", "components": [{"type": "Text", "text": "0"}]}]})");
  // Fetched while the counter is visible, so its text can still be read once the parent is hidden.
  engine::Text* counter = t_.Find("IcoBulletText")->GetComponent<engine::Text>();
  EXPECT_EQ(Collect("Battery"), "ammo");
  EXPECT_EQ(counter->text, "1");
  t_.Find("IcoBullet")->SetActive(false);  // the gun left the hand
  Collect("Battery");
  EXPECT_EQ(VariblesGlobal::Ammo, 2);
  EXPECT_EQ(counter->text, "1") << "a hidden counter waits for the hand manager";
}

TEST_F(CountedPickUpTest, TheFirstDrinkBringsTheButtonAndLaterOnesOnlyCount) {
  EXPECT_EQ(Collect("BankaEnergy"), "drink");
  t_.Frames(1);  // the new button starts and shows the count
  engine::GameObject* button = t_.Find("IcoBankaEnergy");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transform().parent(), &t_.Find("Canvas")->transform());
  EXPECT_EQ(TextOf("TextBankaEnergy"), "1");

  Collect("BankaEnergy");
  EXPECT_EQ(TextOf("TextBankaEnergy"), "2");
  int buttons = 0;
  // Adds one for each match and skips empty slots in the object list, so a second button from the
  // second drink would give 2.
  for (const auto& o : t_.engine().activeScene().objects()) buttons += o && o->name == "IcoBankaEnergy";
  EXPECT_EQ(buttons, 1);

  t_.engine().DestroyImmediate(button);  // as when the last can is drunk
  Collect("BankaEnergy");
  EXPECT_NE(t_.Find("IcoBankaEnergy"), nullptr);
  // Destroying the button leaves the count alone: two drinks before it and one after make 3.
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 3);
}

}  // namespace
