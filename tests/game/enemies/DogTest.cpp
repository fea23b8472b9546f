// The dog: whom it follows and where it patrols, what it sees, its bite and where the player wakes after it,
// the meat that holds it, the stun, and the marked spot that sends it on patrol.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DogFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/CameraZone.h"
#include "game/enemies/HumanPa.h"
#include "game/enemies/game2PaTrigger.h"
#include "game/state/VariblesGlobalText.h"

namespace {

// Steps the dog through its yard a counted number of frames at a time and checks its state, pose
// and speed together with the game's global variables. Apart from the trigger test, each test
// begins with Yard(mode), which loads the scene and creates the dog; its start comes with the
// first frame. The tests then steer it from outside, by moving the player, the old man or the meat
// and by setting globals such as PlayerHide and SelectObject. Frame counts are part of the checks,
// because timers are probed just before and just after they run out.
enum Mode { kGhost = 0, kClassic = 1, kHard = 2, kEasy = 3 };
constexpr float kDt = 0.125f;  // exact in binary: timers land on zero

// Keeps the paths of instantiated prefabs as its own strings, so a test can ask later whether a
// sound or panel was made. Nothing empties the list by itself.
struct Recorder : engine::EngineListener {
  void OnInstantiated(std::string_view path, engine::GameObject&) override { created.emplace_back(path); }
  bool Made(const std::string& path) const { return std::find(created.begin(), created.end(), path) != created.end(); }
  std::vector<std::string> created;
};

TEST_F(DogFixture, ItTakesItsTargetsFromTheOldManThenFromThePatrolPointsTheDoorAndTheHeldItemAllow) {
  struct Case {
    const char* what;
    int patrol;          // VariblesGlobal::game2_PosGrandPA
    bool locked;
    const char* held;
    std::set<int> points;  // indices of DogPos; -1: the old man
  };
  const Case cases[] = {
      {"follows", 0, true, "", {-1}},
      {"follows_whatever_is_held", 0, false, "canoePaddle", {-1}},
      {"locked_two", 1, true, "", {0, 1}},
      {"unlocked_four", 1, false, "", {0, 1, 2, 3}},
      {"paddle_jetty", 1, true, "canoePaddle", {2}},
      {"board_bridge", 1, false, "Wood", {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The globals are static and outlive a scene, so without this a case would start with the
    // patrol flag and held item of the one before.
    game::ResetStatics();
    ASSERT_NE(Yard(kGhost), nullptr);
    t_.Frames(1);
    EXPECT_EQ(t_.Find("DogPos0"), nullptr);  // the markers go when it starts
    EXPECT_FLOAT_EQ(DogGrandpa::PositionGo.z, 8.0f);  // the old man first, always
    VariblesGlobal::game2_PosGrandPA = c.patrol;
    t_.Find("doorKeyDark")->GetComponent<DoorBase>()->Lock = c.locked;
    VariblesGlobal::SelectObject = c.held;
    // Away from his starting place at (0, 0, 8), so a match shows that the pick reads where he is
    // now.
    t_.Find("GrandPA")->transform().SetPosition({3, 0, 5});
    // Sixty picks go into a set that must equal the expected one, so a point that is never chosen
    // fails the case just like a forbidden one. The value -2 marks a goal that is neither the old
    // man nor a marker, and no case allows it.
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
      dog_->PickNextTarget();
      int which = -2;
      if (DogGrandpa::PositionGo == engine::Vec3(3, 0, 5)) which = -1;
      for (int p = 0; p < 4; ++p) {
        if (DogGrandpa::PositionGo == dog_->patrolPoint(p)) which = p;
      }
      seen.insert(which);
    }
    EXPECT_EQ(seen, c.points);
    EXPECT_EQ(dog_->pose(), "isWalking");
  }
}

TEST_F(DogFixture, ItKeepsAtTheOldMansHeelsAndOnPatrolWaitsFiveSecondsAtAPointThenRuns) {
  Yard(kGhost);
  t_.Seconds(3.0f);
  EXPECT_FLOAT_EQ(Speed(), DogGrandpa::kStartSpeed);
  EXPECT_LE(Flat(At(), {0, 0, 8}), DogGrandpa::kArrive + 0.1f);
  t_.Find("GrandPA")->transform().SetPosition({-8, 0, 8});  // he walks on; it takes his new place
  t_.Seconds(4.0f);
  EXPECT_LE(Flat(At(), {-8, 0, 8}), DogGrandpa::kArrive + 0.1f);
  EXPECT_FLOAT_EQ(Speed(), DogGrandpa::kStartSpeed);  // following never makes it run

  VariblesGlobal::game2_PosGrandPA = 1;
  // The goal is set by hand because with the door locked the pick could be point 0 or 1. From the
  // old man's heels near (-8, 8) this one is about 3 m off.
  DogGrandpa::PositionGo = dog_->patrolPoint(1);  // (-10, 10): a short way off
  // The count bounds the wait: a dog that never arrives fails the assertion after 600 frames
  // instead of hanging the test.
  int frames = 0;
  while (dog_->state() != Hunter::kSearch && frames++ < 600) t_.Frames(1);
  ASSERT_EQ(dog_->state(), Hunter::kSearch);
  EXPECT_FLOAT_EQ(dog_->searchTimer(), DogGrandpa::kPatrolWait);
  EXPECT_FLOAT_EQ(Speed(), DogGrandpa::kRunSpeed);
  t_.Frames(1);
  EXPECT_EQ(dog_->pose(), "isIdle");
  // With the single frame before it this stays short of the five seconds; the 0.6 s further down
  // carries the wait past them.
  t_.Seconds(4.5f);
  EXPECT_EQ(dog_->state(), Hunter::kSearch);
  // Set while the dog still waits, so that the pick at the end of the wait finds it. The door is
  // locked, and the paddle then leaves point 2 as the only choice.
  VariblesGlobal::SelectObject = "canoePaddle";  // and off it runs to guard the jetty
  t_.Seconds(0.6f);
  EXPECT_EQ(dog_->state(), Hunter::kWalk);
  EXPECT_EQ(DogGrandpa::PositionGo, dog_->patrolPoint(2));
  const engine::Vec3 from = At();
  t_.Seconds(0.5f);
  // Half a second at 9 m/s is 4.5 m and at 3.6 m/s only 1.8 m, so 3 m tells the two speeds apart.
  EXPECT_GT(Flat(At(), from), 3.0f);  // 9 m/s, not the 3.6 it started with
}

struct SightCase {
  const char* what;
  int mode;
  float distance;  // m
  float degrees;   // off its forward
  bool seen;
};

// DogFixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DogSight : public DogFixture, public ::testing::WithParamInterface<SightCase> {};

TEST_P(DogSight, FirstFrame) {
  const SightCase& c = GetParam();
  Yard(c.mode);
  const float r = glm::radians(c.degrees);
  // The dog stands at the origin facing +z, so the angle is measured from the z axis: 19 m at 180
  // degrees puts the player at (0, -19), right behind it.
  PutPlayer(c.distance * std::sin(r), c.distance * std::cos(r));
  t_.Frames(1);
  EXPECT_EQ(dog_->seesNow(), c.seen);
  EXPECT_EQ(VariblesGlobal::DogSee, c.seen ? 1 : 0);
  if (c.seen) {
    EXPECT_FLOAT_EQ(Speed(), DogGrandpa::kRunSpeed);
  }
}

// The mode's angle is held against the angle off the forward direction, which never exceeds 180.
// At 19 m in easy mode 130 is inside the 140 and seen, while 150 is not.
INSTANTIATE_TEST_SUITE_P(Cases, DogSight, ::testing::Values(
    // 210 classic and 240 hard pass the angle test in every direction; easy 140 is blind behind past 12 m.
    SightCase{"classic_behind_far", kClassic, 19, 180, true},
    SightCase{"hard_behind_far", kHard, 19, 180, true},
    SightCase{"easy_inside", kEasy, 19, 130, true},
    SightCase{"easy_behind_far", kEasy, 19, 150, false},
    SightCase{"easy_behind_within_12m", kEasy, 11.5f, 180, true},
    SightCase{"easy_behind_past_12m", kEasy, 12.5f, 180, false},
    SightCase{"ghost_right_ahead", kGhost, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DogFixture, TheSightFlagDropsOnlyMoreThanFourSecondsAfterTheLastSighting) {
  Yard(kClassic);
  PutPlayer(0, 10);
  t_.Frames(1, 0.5f);
  ASSERT_EQ(VariblesGlobal::DogSee, 1);
  VariblesGlobal::PlayerHide = 1;  // out of sight from now on
  PutPlayer(5, 14);
  // The sighting frame's 0.5 s and these seven make exactly 4.0 s, which is not yet more than
  // four; the next frame brings 4.5 s and drops the flag.
  t_.Frames(7, 0.5f);  // 4.0 s with the sighting frame's own
  EXPECT_EQ(VariblesGlobal::DogSee, 1);
  t_.Frames(1, 0.5f);
  EXPECT_EQ(VariblesGlobal::DogSee, 0);
  // The player was last seen at x 0 and moved to x 5 while hidden, so the goal is the new place
  // and not that of the sighting.
  EXPECT_FLOAT_EQ(DogGrandpa::PositionGo.x, 5.0f);  // where the player went
}

struct BiteCase {
  const char* what;
  int mode;
  bool locked;
};

class DogBite : public DogFixture, public ::testing::WithParamInterface<BiteCase> {
 protected:
  void SetUp() override { t_.engine().AddListener(&rec_); }
  // rec_ belongs to this class and is destroyed before the engine in the base fixture, so it has
  // to be taken off the engine's listeners first.
  void TearDown() override { t_.engine().RemoveListener(&rec_); }
  Recorder rec_;
};

TEST_P(DogBite, SnarlBlowFallAndTheChapterAgainOrTheSpawnPoint) {
  const BiteCase& c = GetParam();
  Yard(c.mode);
  // The door alone decides the outcome in these cases: locked loads the chapter again, unlocked
  // moves the player to the spawn point within the same scene.
  if (!c.locked) Unlock();
  engine::GameObject* cam = t_.engine().activeScene().FindAny("CameraDogPA");
  ASSERT_NE(cam, nullptr);
  VariblesGlobal::SelectObject = "canoePaddle";
  PutPlayer(0, 1.5f);

  t_.Frames(1, kDt);  // the first bite: its snarl, the blood at once
  EXPECT_EQ(dog_->state(), Hunter::kAttack);
  EXPECT_TRUE(rec_.Made("sound/soundDogAttack"));
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
  EXPECT_EQ(VariblesGlobal::PlayerHide, 1);
  EXPECT_TRUE(cam->activeInHierarchy());
  // Eleven frames of 0.125 s make 1.375 s, the last moment before the blow; the twelfth reaches
  // 1.5 s.
  t_.Frames(10, kDt);
  EXPECT_EQ(dog_->pose(), "isAttacking");
  EXPECT_EQ(VariblesGlobal::SelectObject, "canoePaddle");
  t_.Frames(1, kDt);  // 1.5 s: the blow
  EXPECT_EQ(dog_->state(), Hunter::kKill);
  EXPECT_EQ(dog_->pose(), "isIdle");
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 1);
  EXPECT_TRUE(rec_.Made("sound/deadman"));
  EXPECT_FALSE(rec_.Made("sound/kickSound"));
  // No longer kinematic, the camera is moved by physics, which makes it fall.
  EXPECT_FALSE(cam->GetComponent<engine::Rigidbody>()->isKinematic);

  // 31 frames are 3.875 s after the blow, so the catch still holds; one more makes the 4 s.
  t_.Frames(31, kDt);
  EXPECT_EQ(dog_->state(), Hunter::kKill);
  // Emptied so that the panel checks below see only what the end of the catch creates.
  rec_.created.clear();
  t_.Frames(1, kDt);  // 4 s: the end of the catch
  t_.Frames(1, kDt);  // and a load, if one was asked for, comes at the end of a frame
  EXPECT_NE(t_.engine().activeScene().name(), "badend");
  if (c.locked) {
    EXPECT_TRUE(rec_.Made("UI/PanelLoad"));
    EXPECT_NEAR(Player()->transform().position().z, -15.0f, 1e-3f);  // the chapter's start again
    EXPECT_NEAR(Player()->transform().position().x, 0.0f, 1e-3f);
    // The reload has replaced the scene that cam and dog_ point into, so the checks below must not
    // run in this case.
    return;
  }
  EXPECT_FALSE(rec_.Made("UI/PanelLoad"));
  EXPECT_EQ(VariblesGlobal::Death, 1);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_NEAR(Player()->transform().position().x, -15.0f, 1e-3f);
  EXPECT_LT(Flat(At(), dog_->startPosition()), 0.05f);
  EXPECT_NE(dog_->state(), Hunter::kAttack);
}

INSTANTIATE_TEST_SUITE_P(Cases, DogBite, ::testing::Values(
    BiteCase{"locked_restarts_the_chapter", kClassic, true},
    BiteCase{"unlocked_spawn_point", kClassic, false},
    BiteCase{"hard_unlocked_no_bad_ending", kHard, false},
    BiteCase{"hard_locked_no_bad_ending", kHard, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Built at (30, 5, 30), far from the dog, so no real contact occurs; the tests hand the collider
// to OnTriggerEnter themselves and choose the moment of the hit.
engine::Collider* Bullet(testing_support::TestEngine& t) {
  engine::GameObject* b = t.Build(R"({"name":"bullet","tag":"bullet","position":[30,5,30],
    "components":[{"type":"SphereCollider","radius":0.05}]})");
  return b->GetComponent<engine::Collider>();
}

TEST_F(DogFixture, MeatWithinSevenMetresHoldsItSixtySecondsThenGoesHome) {
  Yard(kClassic);
  // With the old man on the dog's own spot, following him does not move it, so the meat's z is in
  // effect its distance from the dog: 7.2 is outside the seven metres, 6.5 inside.
  t_.Find("GrandPA")->transform().SetPosition({0, 0, 0});  // it stays where it is, at his heels
  VariblesGlobalText::Text51 = "eating";
  VariblesGlobal::PlayerHide = 1;
  t_.Frames(1, kDt);
  engine::GameObject* meat = t_.Find("gm_meat");
  meat->transform().SetPosition({0, 0.2f, 7.2f});
  t_.Frames(1, kDt);
  EXPECT_NE(dog_->state(), DogGrandpa::kEat);  // 7.2 m: not yet
  meat->transform().SetPosition({0, 0.2f, 6.5f});
  PutPlayer(0, -8);  // within 10 m: told
  t_.Frames(1, kDt);
  ASSERT_EQ(dog_->state(), DogGrandpa::kEat);
  EXPECT_FLOAT_EQ(Speed(), DogGrandpa::kMeatSpeed);
  EXPECT_FLOAT_EQ(dog_->eatTimer(), DogGrandpa::kEatTime);
  EXPECT_NE(t_.Find("infobox"), nullptr);
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text51);

  VariblesGlobal::PlayerHide = 0;  // in plain view and it does not look up
  PutPlayer(0, 12);
  t_.Seconds(10.0f, kDt);
  EXPECT_EQ(dog_->pose(), "isEat");
  EXPECT_EQ(VariblesGlobal::DogSee, 0);
  VariblesGlobal::PlayerHide = 1;
  // With the ten seconds above this is 59.75 s of the sixty. The frame that began the meal left
  // the timer full, so two more frames bring it to zero.
  t_.Seconds(49.75f, kDt);
  EXPECT_EQ(dog_->state(), DogGrandpa::kEat);
  t_.Frames(2, kDt);
  EXPECT_NE(dog_->state(), DogGrandpa::kEat);
  EXPECT_FLOAT_EQ(Speed(), DogGrandpa::kRunSpeed);
  // The fixture stored this place from the scene before anything moved, so the meat is back where
  // the chapter first had it.
  EXPECT_EQ(meat->transform().position(), VariblesGlobal::game2_meatCoor);
}

TEST_F(DogFixture, MeatFarFromThePlayerIsEatenSilentlyTakenAwayEndsTheMealAndABiteIsNotInterrupted) {
  Yard(kClassic);
  t_.Find("GrandPA")->transform().SetPosition({0, 0, 0});
  VariblesGlobal::PlayerHide = 1;
  PutPlayer(0, -15);
  engine::GameObject* meat = t_.Find("gm_meat");
  meat->transform().SetPosition({0, 0.2f, 5});
  t_.Frames(1, kDt);
  ASSERT_EQ(dog_->state(), DogGrandpa::kEat);
  EXPECT_EQ(t_.Find("infobox"), nullptr);  // 15 m: nobody near to tell
  meat->transform().SetPosition({0, 0.2f, 15});  // picked up and carried off
  t_.Frames(1, kDt);
  // The end takes two frames: the first only sets the timer to zero, the second leaves the eating
  // state.
  EXPECT_FLOAT_EQ(dog_->eatTimer(), 0.0f);
  t_.Frames(1, kDt);
  EXPECT_NE(dog_->state(), DogGrandpa::kEat);

  // A bullet while it eats: the stun lasts the one frame, then the meat again with a fresh minute.
  meat->transform().SetPosition({0, 0.2f, 3});
  t_.Frames(1, kDt);
  ASSERT_EQ(dog_->state(), DogGrandpa::kEat);
  // Lets the timer fall to about 58 s, so a full sixty after the stun can only come from a new
  // start.
  t_.Seconds(2.0f, kDt);
  dog_->OnTriggerEnter(*Bullet(t_));
  EXPECT_EQ(dog_->state(), Hunter::kStunned);
  t_.Frames(1, kDt);
  EXPECT_EQ(dog_->state(), DogGrandpa::kEat);
  EXPECT_FLOAT_EQ(dog_->eatTimer(), DogGrandpa::kEatTime);

  // Mid-bite the meat changes nothing.
  meat->transform().SetPosition({-18, 0.2f, 18});
  // Two frames again, one to clear the timer and one to leave the meal, before the player is put
  // within biting range.
  t_.Frames(2, kDt);
  VariblesGlobal::PlayerHide = 0;
  PutPlayer(At().x, At().z + 1.5f);
  t_.Frames(1, kDt);
  ASSERT_EQ(dog_->state(), Hunter::kAttack);
  // About a metre away, well inside the seven that would start a meal in any other state tried
  // here.
  meat->transform().SetPosition(At() + engine::Vec3(1, 0.2f, 0));
  t_.Frames(1, kDt);
  EXPECT_EQ(dog_->state(), Hunter::kAttack);
}

TEST_F(DogFixture, ABulletStunsItFiveSeconds) {
  Yard(kClassic);
  VariblesGlobal::PlayerHide = 1;
  t_.Frames(1, kDt);
  dog_->OnTriggerEnter(*Bullet(t_));
  // Taken after the hit, so the distance below measures movement during the stun alone.
  const engine::Vec3 held = At();
  t_.Seconds(4.75f, kDt);
  EXPECT_EQ(dog_->state(), Hunter::kStunned);
  EXPECT_EQ(dog_->pose(), "die");
  EXPECT_LT(glm::distance(At(), held), 1e-3f);
  // 4.75 s have passed, and two frames of 0.125 s complete the five.
  t_.Frames(2, kDt);
  EXPECT_EQ(dog_->state(), Hunter::kWalk);
}

TEST_F(DogFixture, TheMarkedSpotSendsItOnPatrolForAHunterOnlyAndTheYardTriggerAlertsTheOldManAtHisPost) {
  struct Case {
    const char* component;
    const char* tag;
    bool atPost;
    bool patrol;  // game2_PosGrandPA set, the spot gone
    bool alert;   // HumanPa::State2 set
  };
  const Case cases[] = {
      {"game2PaTrigger", "Bot", true, true, false},
      {"game2PaTrigger", "Player", true, false, false},
      {"game2PaTrigger2", "Player", true, false, true},
      {"game2PaTrigger2", "Player", false, false, false},
      {"game2PaTrigger2", "Bot", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + " " + c.tag + (c.atPost ? " at post" : " away"));
    game::ResetStatics();
    ASSERT_TRUE(t_.Load("game2"));
    // This flag is what "at his post" means to the yard trigger; the same player entering without
    // it alerts nobody.
    HumanPa::CameraPosition = c.atPost;
    engine::GameObject* spot = t_.Build(std::string(R"({"name":"Spot","position":[0,1,-10],"components":[
      {"type":"MeshRenderer"},{"type":"BoxCollider","size":[4,2,4],"isTrigger":true},{"type":")") + c.component + R"("}]})");
    engine::GameObject* who = t_.Build(std::string(R"({"name":"Who","tag":")") + c.tag +
                                       R"(","position":[30,0,30],"components":[{"type":"SphereCollider","radius":0.3}]})");
    t_.Frames(1);
    // The visitor stands at (30, 0, 30), well outside the 4 by 4 m spot, so the event is sent by
    // hand to the spot's components and physics adds none of its own.
    t_.engine().SendToComponents(*spot, [&](engine::Component& comp) { comp.OnTriggerEnter(*who->GetComponent<engine::Collider>()); });
    t_.Frames(1);
    EXPECT_EQ(VariblesGlobal::game2_PosGrandPA, c.patrol ? 1 : 0);
    // The spot must be gone exactly in the case that starts the patrol; after a visitor that does
    // not count it has to stay for the next one.
    EXPECT_EQ(t_.Find("Spot") == nullptr, c.patrol);
    EXPECT_EQ(HumanPa::State2, c.alert ? 1 : 0);
    EXPECT_EQ(t_.Find("IcoCamera"), nullptr);
  }
}

}  // namespace
