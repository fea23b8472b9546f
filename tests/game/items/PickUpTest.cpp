/*
 * Taps items that go into the hand and checks three results: the name left in SelectObject,
 * whether the object hides, and which sentence the message box shows. One test walks a table with
 * a row for each item class; the others follow the jerrycan, the wheel and the stun gun through
 * repeated taps and a busy box. Boxes are closed between taps because an open one keeps a new
 * sentence from appearing.
 */
#include <string>

#include "TapFixture.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

struct Row {
  // The component class to place, which need not match the name it selects: tabcode selects "Code"
  // and WoodGM selects "Wood".
  const char* type;
  const char* selected;
  // True for meat and WoodGM, which remain active in the world after they are taken.
  bool staysShown;
  const char* sentence;  // what the message box says at the first tap; null for nothing
};

// The sentences stand in for the current language's.
constexpr const char* kRepair = "repair the car";
constexpr const char* kSafe = "break the safe";
constexpr const char* kGun = "stun gun";

const Row kRows[] = {
    {"Crowbar", "Crowbar", false, nullptr},       {"jerrycan", "jerrycan", false, kRepair},
    {"keycar", "keycar", false, nullptr},         {"KeyDark", "KeyDark", false, nullptr},
    {"KeyGreen", "KeyGreen", false, nullptr},     {"KeyRed", "KeyRed", false, nullptr},
    {"Knife", "Knife", false, nullptr},           {"Kusachki", "Kusachki", false, nullptr},
    {"map", "map", false, nullptr},               {"meat", "meat", true, nullptr},
    {"Molotok", "Molotok", false, nullptr},       {"Pistol", "Pistol", false, kGun},
    {"Saw", "Saw", false, nullptr},               {"Screwdriver", "Screwdriver", false, kSafe},
    {"tabcode", "Code", false, nullptr},          {"Axe", "Axe", false, nullptr},
    {"wheel1", "wheel1", false, kRepair},         {"wheel2", "wheel2", false, kRepair},
    {"WoodGM", "Wood", true, nullptr},            {"wrench01", "wrench01", false, nullptr},
    {"canoePaddle", "canoePaddle", false, nullptr},
};

class PickUpTest : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    VariblesGlobalText::Text16 = kRepair;
    VariblesGlobalText::Text21 = kSafe;
    VariblesGlobalText::Text3 = kGun;
  }
};

TEST_F(PickUpTest, EachItemNamesItselfHidesOrStaysAndSaysItsSentence) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.type);
    VariblesGlobal::SelectObject = "Crowbar";  // something else in the hand is simply replaced
    // The starting value must differ from the expected one, or the Crowbar row would pass even if
    // the tap did nothing.
    if (std::string(row.type) == "Crowbar") VariblesGlobal::SelectObject = "Axe";
    engine::GameObject* item = Place(row.type, 1.0f);
    t_.Frames(1);
    Tap(item);
    EXPECT_EQ(VariblesGlobal::SelectObject, row.selected);
    EXPECT_EQ(item->activeSelf(), row.staysShown);
    EXPECT_EQ(MessageShown(), row.sentence != nullptr);
    if (row.sentence) {
      EXPECT_EQ(VariblesGlobal::infoboxText, row.sentence);
    }
    CloseMessage();
    // Items that stay shown would otherwise still stand at the same spot when the next row is
    // placed.
    t_.engine().DestroyImmediate(item);
  }
}

TEST_F(PickUpTest, SentencesComeAtEveryTapButTheStunGunsOnlyAtItsFirst) {
  engine::GameObject* can = Place("jerrycan", 1.0f, "gm_jerrycan");
  engine::GameObject* gun = Place("Pistol", -1.0f, "gm_Pistol");
  t_.Frames(1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Tap(can);
    EXPECT_TRUE(MessageShown());
    CloseMessage();
    Tap(gun);
    EXPECT_EQ(MessageShown(), round == 0);
    CloseMessage();
    // The same two objects are shown again instead of new ones, so the gun meets its second tap
    // with its hint already used.
    can->SetActive(true);  // dropped back into the world
    gun->SetActive(true);
  }
}

TEST_F(PickUpTest, AMessageOnScreenSwallowsTheSentenceButNotTheItem) {
  engine::GameObject* wheel = Place("wheel1", 1.0f, "gm_wheel1");
  engine::GameObject* gun = Place("Pistol", -1.0f, "gm_Pistol");
  t_.Frames(1);
  VariblesGlobal::infoboxText = "earlier";
  // An object with this name is all MessageShown looks for, so it plays the part of an open box. A
  // new sentence would overwrite "earlier".
  t_.Build(R"({"name": "infobox"})");
  Tap(wheel);
  EXPECT_EQ(VariblesGlobal::SelectObject, "wheel1");
  Tap(gun);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Pistol");
  EXPECT_EQ(VariblesGlobal::infoboxText, "earlier");
  CloseMessage();
  // The first tap hid the gun, so it has to be shown again before another tap.
  gun->SetActive(true);
  Tap(gun);
  EXPECT_FALSE(MessageShown()) << "the gun's one hint was spent on the busy box";
}

}  // namespace
