/*
 * Checks the consent screen: which of its three panels is visible after each answer, and when the
 * save file is read or written. An existing save is loaded at start, while a missing one is
 * created by the first answer.
 */
#include <filesystem>

#include "MenuFixture.h"
#include "game/state/VariblesGlobal.h"

namespace {

using PolicyTest = MenuFixture;

TEST_F(PolicyTest, StartWithoutASaveWritesNothingAndAsksTheQuestion) {
  Open("Policy");
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_TRUE(Shown("Panel1"));
  EXPECT_FALSE(Shown("Panel2"));
  EXPECT_FALSE(Shown("Panel3"));
  Click("btnShowParntners");
  EXPECT_TRUE(Shown("Panel2"));
  EXPECT_FALSE(Shown("Panel1"));
  Click("btnPanel2Back");
  EXPECT_TRUE(Shown("Panel1"));
  Click("btnPolicyWeb");
  EXPECT_EQ(urls, (std::vector<std::string>{""}));  // the policy's address was never filled in
  // The first answer creates the file.
  Click("btnYes");
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

TEST_F(PolicyTest, StartLoadsTheSaveAndRefusingTwiceSavesTwice) {
  VariblesGlobal::Level = 2;
  VariblesGlobal::Sensitivity = 1.2f;
  Open("main");  // writes the file with these values
  // The values are wiped from memory after the file is written, so the 2 and 1.2 checked below
  // must have come from the file.
  VariblesGlobal::Reset();
  Open("Policy");
  EXPECT_EQ(VariblesGlobal::Level, 2);
  EXPECT_EQ(VariblesGlobal::Sensitivity, 1.2f);

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Removing the file in each round shows that a repeated refusal writes it again.
    std::filesystem::remove(SaveFile());
    Click("btnNo");
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(VariblesGlobal::AdmobNPA, 1);
    EXPECT_TRUE(Shown("Panel3"));
    EXPECT_FALSE(Shown("Panel1"));
    Click("btnPanel3Back");
    EXPECT_TRUE(Shown("Panel1"));
  }
  Click("btnNo");
  Click("btnPanel3Agree");
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
  EXPECT_EQ(VariblesGlobal::AdmobNPA, 1);
}

}  // namespace
