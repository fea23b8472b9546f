/*
 * Checks the VariblesGlobal statics through their field list, whose entries carry a name, a type
 * tag and an untyped pointer to the live variable. Read and Zero turn an entry into a variant, so
 * a single loop can compare fields of different types with their start values. On top of this the
 * tests cover the list itself, Reset, and which values last from one scene load to the next.
 */
#include "game/state/VariblesGlobal.h"

#include <map>
#include <set>
#include <string>
#include <variant>

#include "TestEngine.h"
#include "engine/ads/AdsSettings.h"

namespace {

using Field = VariblesGlobal::GlobalField;
using Value = std::variant<bool, int, float, std::string, engine::Vec3>;

// The tag has to name the real type behind `ptr`, since the cast checks nothing. The value is
// copied, so later changes to the field do not reach the result.
Value Read(const Field& f) {
  switch (f.type) {
    case Field::Type::Bool: return *static_cast<bool*>(f.ptr);
    case Field::Type::Int: return *static_cast<int*>(f.ptr);
    case Field::Type::Float: return *static_cast<float*>(f.ptr);
    case Field::Type::String: return *static_cast<std::string*>(f.ptr);
    case Field::Type::Vec3: return *static_cast<engine::Vec3*>(f.ptr);
  }
  return 0;
}

// The start values that are not zero, false or empty.
std::map<std::string, Value> NonZeroStarts() {
  // The ad identifiers are taken from the environment at run time, so the expected values follow
  // the setup of the machine instead of being fixed here.
  const engine::AdsSettings ads = engine::AdsSettings::FromEnvironment();
  // Variants are equal only if they hold the same type, so each value must have its field's type,
  // as with 0.4f for a float. The strings are built explicitly because a bare literal could turn
  // into a bool under older variant rules.
  return {{"MouseLookControll", true},       {"Sensitivity", 0.4f},           {"SpeedKick", 350.0f},
          {"GameMode", 1},                   {"CODEnumberGenerateOpen", std::string("CLOSE")},
          {"infoboxText", std::string("Test")}, {"ADapp", ads.appId},          {"ADbanner", ads.bannerId},
          {"ADinter", ads.interstitialId},   {"ADrewad", ads.rewardedId}};
}

// Gives the empty value in the field's own type; an int 0 would not compare equal to a float field
// holding 0.
Value Zero(Field::Type type) {
  switch (type) {
    case Field::Type::Bool: return false;
    case Field::Type::Int: return 0;
    case Field::Type::Float: return 0.0f;
    case Field::Type::String: return std::string();
    case Field::Type::Vec3: return engine::Vec3(0.0f);
  }
  return 0;
}

void ExpectStartValues() {
  const auto starts = NonZeroStarts();
  for (const Field& f : VariblesGlobal::Fields()) {
    const auto it = starts.find(f.name);
    // A field without an entry in the map is expected to be zero, so a new field with another
    // start value needs an entry there.
    const Value expected = it != starts.end() ? it->second : Zero(f.type);
    EXPECT_EQ(Read(f), expected) << f.name;
  }
}

TEST(VariblesGlobal, FieldListHasEveryFieldOnceInDeclarationOrder) {
  const auto& fields = VariblesGlobal::Fields();
  ASSERT_EQ(fields.size(), 61u);
  std::set<std::string> names;
  for (const Field& f : fields) names.insert(f.name);
  // The set drops repeated names, so a size equal to the list's means that no name occurs twice.
  EXPECT_EQ(names.size(), 61u);
  EXPECT_STREQ(fields[0].name, "MouseLookControll");
  EXPECT_STREQ(fields[22].name, "infoboxText");
  EXPECT_STREQ(fields[54].name, "game2_meatCoor");
  EXPECT_STREQ(fields[60].name, "Achievement4");
  // The list must point at the live fields, or the runner would dump stale values.
  EXPECT_EQ(fields[1].ptr, &VariblesGlobal::Sensitivity);
  EXPECT_EQ(fields[54].ptr, &VariblesGlobal::game2_meatCoor);
  EXPECT_EQ(fields[54].type, Field::Type::Vec3);
}

TEST(VariblesGlobal, FreshProcessHoldsTheStartValues) {
  testing_support::TestEngine t;
  ExpectStartValues();
}

TEST(VariblesGlobal, ResetRestoresEveryFieldAfterAGameChangedThem) {
  testing_support::TestEngine t;
  for (const Field& f : VariblesGlobal::Fields()) {
    switch (f.type) {
      // Flipped rather than set, because some flags start true and others false; either way the
      // value now differs from the start.
      case Field::Type::Bool: *static_cast<bool*>(f.ptr) = !*static_cast<bool*>(f.ptr); break;
      // No int field starts at 7, so a field that Reset misses is sure to show; 7.5 and "changed"
      // serve the same end below.
      case Field::Type::Int: *static_cast<int*>(f.ptr) = 7; break;
      case Field::Type::Float: *static_cast<float*>(f.ptr) = 7.5f; break;
      case Field::Type::String: *static_cast<std::string*>(f.ptr) = "changed"; break;
      case Field::Type::Vec3: *static_cast<engine::Vec3*>(f.ptr) = {1.0f, 2.0f, 3.0f}; break;
    }
  }
  VariblesGlobal::Reset();
  ExpectStartValues();
}

}  // namespace

namespace {

// From a game to the menu and into a new game: the settings and progress stay, only the per-run
// fields go back, and only through the new game's start-up.
TEST(VariblesGlobal, SettingsAndProgressOutliveAGameTheMenuAndTheNextGame) {
  testing_support::TestEngine t;
  ASSERT_TRUE(t.Load("game"));
  t.Frames(2);
  // Written after the first game's start-up has run, so only the menu and the second game can
  // still change these values.
  VariblesGlobal::SelectLanguage = "German";
  VariblesGlobal::Sensitivity = 0.65f;
  VariblesGlobal::Level = 2;
  VariblesGlobal::Achievement3 = 1;
  VariblesGlobal::Death = 2;
  VariblesGlobal::GameMode = 3;
  ASSERT_TRUE(t.Load("main"));
  t.Frames(2);
  EXPECT_EQ(VariblesGlobal::Death, 2);  // the menu leaves the run's counters to the next start-up
  ASSERT_TRUE(t.Load("game"));
  t.Frames(2);
  EXPECT_EQ(VariblesGlobal::SelectLanguage, "German");
  EXPECT_FLOAT_EQ(VariblesGlobal::Sensitivity, 0.65f);
  EXPECT_EQ(VariblesGlobal::Level, 2);
  EXPECT_EQ(VariblesGlobal::Achievement3, 1);
  EXPECT_EQ(VariblesGlobal::GameMode, 3);
  // Of the fields set above, Death is the one that belongs to a single run: still 2 in the menu,
  // and 0 once the second game has started.
  EXPECT_EQ(VariblesGlobal::Death, 0);
}

}  // namespace
