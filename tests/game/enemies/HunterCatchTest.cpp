// The catch from the first attack frame to the player back at the spawn point (and, in hard mode, the bad
// ending after it), the stun and its restart, the pause and the stand-still, the old man's post and alerts.
#include <gtest/gtest.h>

#include <algorithm>

#include "HunterFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/enemies/HumanMa.h"
#include "game/enemies/HumanPa.h"

namespace {

constexpr float kDt = 0.125f;  // exact in binary: 8 frames a second, timers land on zero

struct Recorder : engine::EngineListener {
  void OnInstantiated(std::string_view path, engine::GameObject&) override { created.emplace_back(path); }
  // What the world looked like when the room went, i.e. just before "badend" came.
  void OnObjectDestroyed(engine::GameObject& o) override {
    if (o.name != "FPSController") return;
    playerAtUnload = o.transform().position();
    deathsAtUnload = VariblesGlobal::Death;
    badEndAtUnload = VariblesGlobal::BadEndNumber;
  }
  bool Made(const std::string& path) const { return std::find(created.begin(), created.end(), path) != created.end(); }
  std::vector<std::string> created;
  engine::Vec3 playerAtUnload{-1.0f};
  int deathsAtUnload = -1;
  int badEndAtUnload = -1;
};

struct CatchCase {
  const char* what;
  bool oldMan;
  int mode;
  int badEnd;  // -1: the run goes on
};

class HunterCatch : public HunterFixture, public ::testing::WithParamInterface<CatchCase> {
 protected:
  void SetUp() override { t_.engine().AddListener(&rec_); }
  void TearDown() override { t_.engine().RemoveListener(&rec_); }
  Recorder rec_;
};

TEST_P(HunterCatch, AttackBlowFallAndBack) {
  const CatchCase& c = GetParam();
  if (c.oldMan) {
    Room<HumanPa>(c.mode, "HumanPa", "CameraGrandPA", "GrandPA");
  } else {
    Room<HumanMa>(c.mode);
  }
  ASSERT_NE(hunter_, nullptr);
  engine::GameObject* cam = t_.engine().activeScene().FindAny(c.oldMan ? "CameraGrandPA" : "CameraGrandMA");
  ASSERT_NE(cam, nullptr);
  VariblesGlobal::SelectObject = "KeyRed";
  VariblesGlobal::BankaEnergyTime = 30;
  PutPlayer(0, 1.5f);

  // 1 s of attack: held, hidden, the camera on, nothing dropped yet.
  t_.Frames(7, kDt);
  EXPECT_EQ(hunter_->state(), Hunter::kAttack);
  EXPECT_EQ(hunter_->pose(), "attack");
  EXPECT_EQ(VariblesGlobal::PlayerHide, 1);
  EXPECT_EQ(VariblesGlobal::BankaEnergyTime, 0);
  EXPECT_TRUE(cam->activeInHierarchy());
  EXPECT_EQ(VariblesGlobal::SelectObject, "KeyRed");
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  const engine::Vec3 rest = cam->transform().position();

  // The blow: the item dropped, blood, the kick and the death sounds, the camera knocked away.
  t_.Frames(1, kDt);
  EXPECT_EQ(hunter_->state(), Hunter::kKill);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 1);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
  EXPECT_TRUE(rec_.Made("sound/kickSound"));
  EXPECT_TRUE(rec_.Made("sound/deadman"));
  EXPECT_FALSE(cam->GetComponent<engine::Rigidbody>()->isKinematic);
  t_.Frames(4, kDt);
  EXPECT_GT(glm::distance(cam->transform().position(), rest), 0.3f);

  // 4 s of the falling camera, then the count and the way back.
  t_.Frames(27, kDt);
  EXPECT_EQ(hunter_->state(), Hunter::kKill);
  EXPECT_EQ(VariblesGlobal::Death, 0);
  t_.Frames(1, kDt);
  if (c.badEnd >= 0) {
    EXPECT_EQ(t_.engine().activeScene().name(), "badend");
    EXPECT_EQ(rec_.badEndAtUnload, c.badEnd);
    EXPECT_EQ(rec_.deathsAtUnload, 1);  // counted and sent back before the bad ending
    EXPECT_NEAR(rec_.playerAtUnload.x, -15.0f, 1e-3f);
    return;
  }
  EXPECT_EQ(t_.engine().activeScene().name(), "game");
  EXPECT_EQ(VariblesGlobal::Death, 1);
  EXPECT_EQ(t_.Find("IcoSkullText")->GetComponent<engine::Text>()->text, "1");
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  EXPECT_EQ(hunter_->state(), Hunter::kWalk);
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_TRUE(cam->GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_NEAR(cam->transform().localPosition().z, 0.9f, 1e-4f);
  const engine::Vec3 p = Player()->transform().position();
  EXPECT_NEAR(p.x, -15.0f, 1e-3f);
  EXPECT_NEAR(p.z, -15.0f, 1e-3f);
  const engine::Vec3 h = hunter_->transform().position(), start = hunter_->startPosition();
  EXPECT_LT(glm::distance(glm::vec2(h.x, h.z), glm::vec2(start.x, start.z)), 0.05f);  // on the mesh below it
  EXPECT_NE(VariblesGlobal::BadEndNumber, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HunterCatch, ::testing::Values(
    CatchCase{"old_woman_classic", false, 1, -1},
    CatchCase{"old_woman_easy", false, 3, -1},
    CatchCase{"old_woman_hard", false, 2, 0},
    CatchCase{"old_man_classic", true, 1, -1},
    CatchCase{"old_man_hard", true, 2, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// A bullet as the stun gun fires it.
engine::Collider* Bullet(testing_support::TestEngine& t) {
  engine::GameObject* b = t.Build(R"({"name":"bullet","tag":"bullet","position":[30,5,30],
    "components":[{"type":"SphereCollider","radius":0.05}]})");
  return b->GetComponent<engine::Collider>();
}

struct StunCase {
  const char* what;
  bool oldMan;
  float stun;  // s
};

class HunterStun : public HunterFixture, public ::testing::WithParamInterface<StunCase> {};

TEST_P(HunterStun, ABulletHoldsItAndASecondOneStartsTheWholeStunAgain) {
  const StunCase& c = GetParam();
  if (c.oldMan) {
    Room<HumanPa>(1, "HumanPa", "CameraGrandPA", "GrandPA");
  } else {
    Room<HumanMa>(1);
  }
  engine::Collider* bullet = Bullet(t_);
  t_.Frames(1, 0.5f);
  hunter_->OnTriggerEnter(*bullet);
  const engine::Vec3 held = hunter_->transform().position();
  PutPlayer(0, 1.5f);  // right in front: a stunned hunter sees nobody
  t_.Seconds(c.stun * 0.5f, 0.5f);
  EXPECT_EQ(hunter_->state(), Hunter::kStunned);
  EXPECT_EQ(hunter_->pose(), "die");
  EXPECT_EQ(VariblesGlobal::MaSee + VariblesGlobal::PaSee, 0);
  EXPECT_LT(glm::distance(hunter_->transform().position(), held), 1e-3f);

  hunter_->OnTriggerEnter(*bullet);  // the full stun again from here
  PutPlayer(-15, -15);
  t_.Seconds(c.stun - 1.0f, 0.5f);
  EXPECT_EQ(hunter_->state(), Hunter::kStunned);
  t_.Seconds(1.5f, 0.5f);
  EXPECT_NE(hunter_->state(), Hunter::kStunned);
}

INSTANTIATE_TEST_SUITE_P(Cases, HunterStun, ::testing::Values(StunCase{"old_woman", false, 120.0f},
                                                              StunCase{"old_man", true, 200.0f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HunterFixture, ABulletDuringTheCatchChangesNothing) {
  Room<HumanMa>(1);
  engine::Collider* bullet = Bullet(t_);
  PutPlayer(0, 1.5f);
  t_.Frames(2, kDt);
  ASSERT_EQ(hunter_->state(), Hunter::kAttack);
  hunter_->OnTriggerEnter(*bullet);
  EXPECT_EQ(hunter_->state(), Hunter::kAttack);
  t_.Frames(6, kDt);
  ASSERT_EQ(hunter_->state(), Hunter::kKill);
  hunter_->OnTriggerEnter(*bullet);
  EXPECT_EQ(hunter_->state(), Hunter::kKill);
}

TEST_F(HunterFixture, PausedSheStandsStillAndAfterSixSecondsOfStandingTakesANewLandmark) {
  Room<HumanMa>(0);
  VariblesGlobal::PauseGame = true;
  t_.Frames(2, 0.5f);  // the first frame ends with her settled onto the navmesh, the second counts from there
  ASSERT_FLOAT_EQ(HumanMa::PositionGo.x, 12.0f);  // "table45" first
  const engine::Vec3 at = hunter_->transform().position();
  t_.Seconds(6.0f, 0.5f);  // 6 s standing, not more
  EXPECT_EQ(hunter_->pose(), "idle");
  EXPECT_EQ(hunter_->gameObject().GetComponent<engine::AudioSource>()->volume, 0.0f);  // no steps heard
  EXPECT_FLOAT_EQ(HumanMa::PositionGo.x, 12.0f);
  EXPECT_FLOAT_EQ(HumanMa::PositionGo.z, 12.0f);
  EXPECT_LT(glm::distance(hunter_->transform().position(), at), 1e-3f);
  HumanMa::PositionGo = {30, 0, 30};  // nowhere a landmark stands
  t_.Frames(1, 0.5f);
  EXPECT_NE(HumanMa::PositionGo, engine::Vec3(30, 0, 30));
  EXPECT_EQ(HumanMa::PositionGo.y, 0.0f);
  EXPECT_LT(glm::distance(hunter_->transform().position(), at), 1e-3f);

  VariblesGlobal::PauseGame = false;  // and she walks again
  t_.Seconds(1.0f, 0.125f);
  EXPECT_GT(glm::distance(hunter_->transform().position(), at), 0.5f);
  EXPECT_EQ(hunter_->pose(), "walk");
  EXPECT_EQ(hunter_->gameObject().GetComponent<engine::AudioSource>()->volume, 1.0f);
}

TEST_F(HunterFixture, TheOldManAtHisPostIsAlertedByTheZonesButZone1NotAfterTheCable) {
  struct Case {
    const char* zone;
    int camera01;
    bool awayFromPost;
    bool alert;
  };
  const Case cases[] = {
      {"Zone1", 0, false, true},
      {"Zone1", 1, false, false},
      {"Zone2", 1, false, true},
      {"Zone2", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + (c.awayFromPost ? " away" : " at post") + " cable " + std::to_string(c.camera01));
    game::ResetStatics();
    VariblesGlobal::Camera01 = c.camera01;
    Room<HumanPa>(0, "HumanPa", "CameraGrandPA", "GrandPA");
    t_.Build(std::string(R"({"name":"PosGrandPA","position":[)") + (c.awayFromPost ? "8" : "0") + R"(,0,0]})");
    engine::GameObject* zone = t_.Build(std::string(R"({"name":"Zone","position":[0,1,-10],"components":[
      {"type":"MeshRenderer"},{"type":"BoxCollider","size":[4,2,4],"isTrigger":true},{"type":")") + c.zone + R"("}]})");
    t_.Frames(1);
    ASSERT_EQ(t_.Find("PosGrandPA"), nullptr);  // the marker goes when he starts
    PutPlayer(0, -10);
    t_.engine().SendToComponents(*zone, [&](engine::Component& comp) {
      comp.OnTriggerEnter(*Player()->GetComponent<engine::CharacterController>());
    });
    EXPECT_EQ(HumanPa::State2, c.alert ? 1 : 0);
    EXPECT_EQ(t_.Find("IcoCamera") != nullptr, c.alert);
    t_.Frames(1);
    EXPECT_EQ(HumanPa::State2, 0);
    if (c.alert) {
      EXPECT_FLOAT_EQ(HumanPa::PositionGo.z, -10.0f);  // where the player stood
    }
  }
}

TEST_F(HunterFixture, TheOldManStaysAtHisPostAndGoesBackToItAfterASearch) {
  Room<HumanPa>(0, "HumanPa", "CameraGrandPA", "GrandPA");
  t_.Build(R"({"name":"PosGrandPA","position":[0,0,0]})");
  t_.Seconds(1.0f);
  EXPECT_TRUE(HumanPa::CameraPosition);
  EXPECT_EQ(hunter_->pose(), "idle");
  EXPECT_EQ(hunter_->state(), Hunter::kWalk);

  HumanPa::PositionGo = {1.5f, 0, 0};  // an alert next to his post: he stays
  t_.Frames(1);
  EXPECT_EQ(hunter_->state(), Hunter::kWalk);
  EXPECT_FLOAT_EQ(HumanPa::PositionGo.x, 0.0f);

  HumanPa::PositionGo = {0, 0, 8};  // further: he goes, searches, comes back
  t_.Seconds(1.0f);
  EXPECT_FALSE(HumanPa::CameraPosition);
  EXPECT_EQ(hunter_->pose(), "walk");
  t_.Seconds(4.0f);
  EXPECT_EQ(hunter_->state(), Hunter::kSearch);
  t_.Seconds(5.0f);
  EXPECT_FLOAT_EQ(HumanPa::PositionGo.z, 0.0f);
  t_.Seconds(5.0f);
  EXPECT_TRUE(HumanPa::CameraPosition);
}

}  // namespace

namespace {

TEST_F(HunterFixture, SeenFromAfarThePlayerIsChasedDownAndCaught) {
  Room<HumanMa>(1);
  PutPlayer(2, 9);
  int frames = 0;
  while (hunter_->state() != Hunter::kAttack && frames < 60 * 8) {
    t_.Frames(1);
    ++frames;
  }
  ASSERT_EQ(hunter_->state(), Hunter::kAttack);
  const engine::Vec3 h = hunter_->transform().position();
  EXPECT_LE(glm::distance(h, Player()->transform().position()), Hunter::kCatch);
  EXPECT_GT(frames, 60);  // she walked there, at the scene's 2.5 m/s
  EXPECT_GT(hunter_->transform().forward().z, 0.5f);  // facing where she went
}

}  // namespace
