// The dog in chapter two's own yard: the old man's walk out of the garden sends it on patrol, the
// dark door decides which patrol points it may use and what its bite costs, and the paddle and the board
// send it to the jetty and the bridgehead, by the yard's own paths through the open dark door, straight
// enough to be there in well under half a minute.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frontend/headless/Runner.h"
#include "game/enemies/DogGrandpa.h"
#include "game/puzzles/DoorBase.h"
#include "game/state/VariblesGlobal.h"

namespace {

// Where the markers stand in the yard (they go when the dog starts).
const engine::Vec3 kDogPos[] = {{-100, 0, -76}, {-42, 0, -104}, {-95, 0, -43}, {-50, 0, -43}};
const engine::Vec3 kSpawn{-92, 0.905f, -82};

float Flat(engine::Vec3 a, engine::Vec3 b) { return glm::distance(engine::Vec2(a.x, a.z), engine::Vec2(b.x, b.z)); }

class YardDog : public ::testing::Test {
 protected:
  void SetUp() override { VariblesGlobal::Reset(); }
  void TearDown() override {
    runner_.reset();
    VariblesGlobal::Reset();
  }
  void Start(int mode) {
    headless::RunnerOptions options;
    options.scene = "game2";
    options.seed = 5;
    runner_.reset();  // one engine at a time
    runner_ = std::make_unique<headless::Runner>(options, out_);
    ASSERT_TRUE(runner_->Start()) << runner_->error();
    Run("set GameMode " + std::to_string(mode));
    Run("wait 17.5");  // the fly-over
  }
  void Run(const std::string& line) { ASSERT_TRUE(runner_->RunLine(line)) << line << ": " << runner_->error(); }
  // The dark door opened as a player would: the key in the hand, a tap from close by.
  void OpenTheDarkDoor() {
    Run("teleport FPSController -70 0.905 -63");
    Run("frames 2");
    Run("set SelectObject KeyDark");
    Run("aim doorKeyDark");
    Run("tap doorKeyDark");
    Run("wait 0.5");
  }
  // 1.5 m from the dog on the side away from the old man, so that the bite is the dog's.
  void BesideTheDog() {
    const engine::Vec3 at = DogAt();
    Run("teleport FPSController " + std::to_string(at.x + 1.2f) + " 0.905 " + std::to_string(at.z + 0.9f));
  }
  DogGrandpa& Dog() { return *runner_->Find("DogGrandPa")->GetComponent<DogGrandpa>(); }
  engine::Vec3 DogAt() { return runner_->Find("DogGrandPa")->transform().position(); }
  int PatrolPoint() {
    for (int i = 0; i < 4; ++i) {
      if (Flat(DogGrandpa::PositionGo, kDogPos[i]) < 0.1f) return i;
    }
    return -1;
  }

  std::ostringstream out_;
  std::unique_ptr<headless::Runner> runner_;
};

TEST_F(YardDog, TheOldMansWayOutOfTheGardenSendsItOnPatrolOfTheFrontYardOnly) {
  Start(0);  // ghost: the old man still answers the shed door's alert, nobody is caught
  Run("wait 5");
  EXPECT_LT(Flat(DogAt(), runner_->Find("GrandPA")->transform().position()), 3.0f) << "it left the old man";
  Run("walkto game2PaTrigger2 0.5");  // into the shed door's trigger while he keeps his post
  std::set<int> points;
  for (int i = 0; i < 120; ++i) {  // two minutes of its rounds
    Run("wait 1");
    if (VariblesGlobal::game2_PosGrandPA == 1) points.insert(PatrolPoint());
  }
  EXPECT_EQ(VariblesGlobal::game2_PosGrandPA, 1) << "the old man left the garden by no marked spot";
  EXPECT_TRUE(runner_->Find("game2PaTrigger") == nullptr || runner_->Find("game2PaTriggerPorch") == nullptr);
  points.erase(-1);  // the old man's heels, before it first picked a point
  EXPECT_EQ(points, (std::set<int>{0, 1})) << "with the dark door locked only the front yard's two points";
}

TEST_F(YardDog, HoldingThePaddleOrTheBoardItGuardsTheJettyOrTheBridgehead) {
  for (const auto& [item, point] : {std::pair{"canoePaddle", 2}, std::pair{"Wood", 3}}) {
    SCOPED_TRACE(item);
    VariblesGlobal::Reset();
    Start(0);
    OpenTheDarkDoor();
    ASSERT_FALSE(runner_->Find("doorKeyDark")->GetComponent<DoorBase>()->Lock);
    Run("set game2_PosGrandPA 1");
    Run("set SelectObject " + std::string(item));
    Run("teleport FPSController -110 0.905 -50");  // in the boathouse, out of its way
    Run("wait 25");
    EXPECT_EQ(PatrolPoint(), point);
    EXPECT_LT(Flat(DogAt(), kDogPos[point]), DogGrandpa::kArrive + 0.5f) << "it never got there";
  }
}

TEST_F(YardDog, ItsBiteRestartsTheChapterWhileTheDarkDoorIsLockedAndAfterwardsSendsThePlayerBack) {
  Start(1);
  BesideTheDog();
  Run("wait 7");
  EXPECT_NE(out_.str().find(R"("event":"scene","name":"game2")", out_.str().find(R"("event":"scene","name":"game2")") + 1),
            std::string::npos) << "a bite behind the locked dark door did not start the chapter again";

  VariblesGlobal::Reset();
  out_.str("");
  Start(1);
  OpenTheDarkDoor();
  ASSERT_FALSE(runner_->Find("doorKeyDark")->GetComponent<DoorBase>()->Lock);
  BesideTheDog();
  Run("wait 7");
  EXPECT_EQ(VariblesGlobal::Death, 1);
  EXPECT_EQ(out_.str().find(R"("event":"scene","name":"game2")", out_.str().find(R"("event":"scene","name":"game2")") + 1),
            std::string::npos) << "the chapter started again";
  EXPECT_LT(Flat(runner_->Find("FPSController")->transform().position(), kSpawn), 1.0f);
  EXPECT_NE(runner_->engine().activeScene().name(), "badend");
}

}  // namespace
