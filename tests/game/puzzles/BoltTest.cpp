// Bolted covers: four bolts per group in any order, the wrench, the counters, and the freed cover or door
// falling away under physics and leaving the scene.
#include <cmath>
#include <string>
#include <vector>

#include "PuzzleFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace {

using Sounds = std::vector<std::string>;

class BoltTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    VariblesGlobal::SelectObject = "wrench01";
    t_.Build(R"({"name":"Floor","position":[0,-0.5,0],"components":[{"type":"BoxCollider","size":[40,1,40]}]})");
  }
  // A slab standing 2 m in front of the player with its four bolts on the near face.
  void BuildDoor(const char* name, const char* group) {
    std::string bolts;
    for (int i = 1; i <= 4; ++i) {
      bolts += std::string(i > 1 ? "," : "") + R"({"name":"Bolt)" + std::to_string(i) + R"(","position":[)" +
               std::to_string(i * 0.2f - 0.5f) + R"(,1,1.9],"components":[{"type":"SphereCollider","radius":0.03},{"type":")" +
               group + R"("}]})";
    }
    t_.Build(R"({"objects":[{"name":")" + std::string(name) + R"(","position":[0,1.01,2],
      "components":[{"type":"BoxCollider","size":[0.9,2,0.05]}]},)" + bolts + "]}");
    t_.Frames(1);
    created_.Clear();
  }
  engine::GameObject* Bolt(int i) { return t_.Find("Bolt" + std::to_string(i)); }
  void Unbolt(int i) {
    Tap(Bolt(i));
    t_.Frames(1);  // the bolt leaves at the end of the frame
  }
};

TEST_F(BoltTest, FourBoltsInAnyOrderKnockTheDoorOverTheWayThePlayerFaces) {
  struct Case {
    int order[4];
    float yaw;  // degrees the player has turned; 0 faces +z, 90 faces +x
  };
  const Case cases[] = {{{1, 2, 3, 4}, 0}, {{4, 3, 2, 1}, 0}, {{2, 4, 1, 3}, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.order[0]) + std::to_string(c.order[1]) + std::to_string(c.order[2]) +
                 std::to_string(c.order[3]) + " yaw " + std::to_string(c.yaw));
    VariblesGlobal::Wrench3 = 0;
    BuildDoor("Dver", "screwObject3");
    player_->transform().SetEulerAngles({0, c.yaw, 0});
    engine::GameObject* door = t_.Find("Dver");
    for (int n = 0; n < 3; ++n) {
      Unbolt(c.order[n]);
      EXPECT_EQ(Bolt(c.order[n]), nullptr);
      EXPECT_EQ(VariblesGlobal::Wrench3, n + 1);
      EXPECT_EQ(door->GetComponent<engine::Rigidbody>(), nullptr);
    }
    EXPECT_TRUE(created_.Sounds().empty());
    Unbolt(c.order[3]);
    EXPECT_EQ(VariblesGlobal::Wrench3, 4);
    ASSERT_NE(door->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(created_.Sounds(), Sounds{"sound/SoundDoorCrash"});
    EXPECT_EQ(VariblesGlobal::SelectObject, "wrench01");  // the wrench stays in the hand

    t_.Seconds(0.2f, 0.02f);
    const engine::Vec3 moved = door->transform().position() - engine::Vec3(0, 1.01f, 2);
    const float along = c.yaw == 0 ? moved.z : moved.x;
    const float across = c.yaw == 0 ? moved.x : moved.z;
    EXPECT_GT(along, 0.2f);  // 100 N for one step on 1 kg: 2 m/s away from the player
    EXPECT_LT(std::abs(across), 0.05f);
    EXPECT_TRUE(door->activeInHierarchy());
    t_.Seconds(2.0f, 0.02f);
    EXPECT_EQ(t_.Find("Dver"), nullptr);
  }
}

TEST_F(BoltTest, ALidFallsUnderItsOwnWeightWithNoPushAndNoSound) {
  VariblesGlobal::Wrench2 = 3;  // three bolts already out
  t_.Build(R"({"name":"Krishka","position":[1,1,1],"components":[{"type":"BoxCollider","size":[0.5,0.05,0.5]}]})");
  engine::GameObject* bolt =
      t_.Build(R"({"name":"Last","position":[1,1.05,1],"components":[{"type":"screwObject2"}]})");
  t_.Frames(1);
  created_.Clear();
  Tap(bolt);
  t_.Seconds(0.3f, 0.02f);
  engine::GameObject* lid = t_.Find("Krishka");
  ASSERT_NE(lid, nullptr);
  EXPECT_LT(lid->transform().position().y, 0.8f);
  EXPECT_NEAR(lid->transform().position().x, 1.0f, 1e-3f);
  EXPECT_TRUE(created_.Sounds().empty());
  t_.Seconds(2.0f, 0.02f);
  EXPECT_EQ(t_.Find("Krishka"), nullptr);
}

TEST_F(BoltTest, GroupsCountApart) {
  t_.Build(R"({"name":"Krishka","position":[1,1,1],"components":[{"type":"BoxCollider","size":[0.5,0.05,0.5]}]})");
  for (const char* group : {"screwObject", "screwObject", "screwObject2", "screwObject2"}) {
    engine::GameObject* bolt = t_.Build(R"({"name":"B","position":[1,1,0],"components":[{"type":")" +
                                        std::string(group) + R"("}]})");
    t_.Frames(1);
    Tap(bolt);
  }
  EXPECT_EQ(VariblesGlobal::Wrench, 2);
  EXPECT_EQ(VariblesGlobal::Wrench2, 2);
  EXPECT_EQ(VariblesGlobal::Wrench3, 0);
  EXPECT_EQ(t_.Find("Krishka")->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(BoltTest, OnlyTheWrenchWithinReachBringsABoltOut) {
  BuildDoor("Dver2", "screwObject4");
  struct Case {
    const char* held;
    float back;  // metres the player steps back from the origin (bolts are about 1.9 m ahead)
    bool out;
    const char* sentence;
  };
  const Case cases[] = {
      {"Axe", 0, false, "turnscrew"},
      {"", 0, false, "turnscrew"},
      {"", 1.6f, false, ""},          // 3.5 m: nothing shown
      {"wrench01", 1.6f, false, ""},
      {"wrench01", 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.held) + " " + std::to_string(c.back));
    VariblesGlobal::SelectObject = c.held;
    player_->transform().SetPosition({0, 1, -c.back});
    Unbolt(1);
    EXPECT_EQ(Bolt(1) == nullptr, c.out);
    EXPECT_EQ(TakeMessage(), c.sentence);
  }
  EXPECT_EQ(VariblesGlobal::Wrench4, 1);

  // Pressed with the wrench, released after putting it down: the press is what counted.
  Press(Bolt(2));
  VariblesGlobal::SelectObject = "";
  t_.Frames(1, 0.1f);
  Release(Bolt(2));
  t_.Frames(1);
  EXPECT_EQ(Bolt(2), nullptr);
  EXPECT_EQ(VariblesGlobal::Wrench4, 2);
}

TEST_F(BoltTest, WithTheCoverGoneTheBoltsStillCountAndComeOut) {
  VariblesGlobal::Wrench4 = 3;
  BuildDoor("SomethingElse", "screwObject4");
  engine::log::ClearKept();
  Unbolt(1);
  Unbolt(2);
  EXPECT_EQ(VariblesGlobal::Wrench4, 5);
  EXPECT_EQ(Bolt(1), nullptr);
  EXPECT_EQ(Bolt(2), nullptr);
  EXPECT_TRUE(created_.Sounds().empty());
  ASSERT_FALSE(engine::log::Kept().empty());
  EXPECT_NE(engine::log::Kept().back().find("\"Dver2\""), std::string::npos);
}

}  // namespace
