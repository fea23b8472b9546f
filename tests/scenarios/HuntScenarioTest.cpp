// The hunt in chapter one's house as it is shipped: a player standing in the open is caught by the hunter
// whose ground it is, counted on the skull counter and sent back to the spawn point, from where they can
// walk again, the hunter back at its start; in hard mode the same catch ends the run on that hunter's bad
// ending; in ghost mode five minutes of wandering through real input meet nobody who catches.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frontend/headless/Runner.h"
#include "game/enemies/Hunter.h"
#include "game/state/VariblesGlobal.h"

namespace {

float Across(engine::Vec3 a, engine::Vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

struct Catch {
  const char* hunter;
  const char* deathCamera;
  int mode;              // GameMode: 1 classic, 2 hard
  engine::Vec3 standAt;  // where the player waits, in the open
  engine::Vec3 start;    // where the hunter is put back: her start, his post
};

void PrintTo(const Catch& c, std::ostream* os) { *os << c.hunter << " in mode " << c.mode; }

class HuntScenario : public ::testing::TestWithParam<Catch> {};

TEST_P(HuntScenario, StandingInTheOpenThePlayerIsCaughtAndSentBackOrTheRunEnds) {
  const Catch& c = GetParam();
  headless::RunnerOptions options;
  options.scene = "game";
  std::ostringstream out;
  headless::Runner runner(options, out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  // The hunters take the mode's view and speed when they start; the intro plays out first.
  ASSERT_TRUE(runner.RunScript("set GameMode " + std::to_string(c.mode) + "\nload game\nwait 17\n")) << runner.error();
  engine::GameObject* player = runner.Find("FPSController");
  engine::GameObject* hunterObject = runner.Find(c.hunter);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(hunterObject, nullptr);
  auto* hunter = hunterObject->GetComponent<Hunter>();
  ASSERT_NE(hunter, nullptr);
  ASSERT_NE(runner.Find("SpawnPoint"), nullptr);
  const engine::Vec3 spawn = runner.Find("SpawnPoint")->transform().position();
  std::ostringstream put;
  put << "teleport FPSController " << c.standAt.x << ' ' << c.standAt.y << ' ' << c.standAt.z;
  ASSERT_TRUE(runner.RunLine(put.str())) << runner.error();

  float waited = 0.0f;
  while (hunter->state() != Hunter::kAttack && waited < 30.0f) {
    runner.RunFrames(1);
    waited += runner.dt();
  }
  ASSERT_EQ(hunter->state(), Hunter::kAttack) << c.hunter << " never caught the player standing there";
  EXPECT_LE(Across(hunter->transform().position(), player->transform().position()), Hunter::kCatch + 0.05f);

  // 1 s of attack and 4 s of the falling camera.
  float caught = 0.0f;
  while (engine::Engine::Get().activeScene().name() == "game" &&
         (hunter->state() == Hunter::kAttack || hunter->state() == Hunter::kKill) && caught < 10.0f) {
    runner.RunFrames(1);
    caught += runner.dt();
  }
  EXPECT_NEAR(caught, 5.0f, 0.1f) << "a catch that does not end on time";
  EXPECT_EQ(VariblesGlobal::Death, 1);
  if (c.mode == 2) {
    EXPECT_EQ(engine::Engine::Get().activeScene().name(), "badend");
    EXPECT_EQ(VariblesGlobal::BadEndNumber, std::string(c.hunter) == "GrandMA" ? 0 : 1);
    return;
  }
  ASSERT_EQ(engine::Engine::Get().activeScene().name(), "game");
  EXPECT_EQ(runner.Find("IcoSkullText")->GetComponent<engine::Text>()->text, "1");
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  EXPECT_EQ(runner.Find(c.deathCamera), nullptr) << "the death camera stays on";
  EXPECT_LT(Across(player->transform().position(), spawn), 0.1f);
  EXPECT_LT(Across(hunter->transform().position(), c.start), 0.1f);
  // Sent back on their feet, not into a wall: they walk out of the bedroom's corner.
  EXPECT_TRUE(runner.RunLine("walkto benchCushion782q1 1.0")) << runner.error();
}

// She heads for "table45" first and wanders the main room; he stands at the monitors with his back to the
// door, and the player comes in behind him.
constexpr engine::Vec3 kByTheTable{3.4f, 0.905f, 3.2f};
constexpr engine::Vec3 kBehindTheOldMan{12.5f, 0.905f, 10.1f};
constexpr engine::Vec3 kHerStart{12.9f, 0.0f, 4.5f};
constexpr engine::Vec3 kHisPost{12.5f, 0.0f, 11.4f};

INSTANTIATE_TEST_SUITE_P(Cases, HuntScenario,
                         ::testing::Values(Catch{"GrandMA", "CameraGrandMA", 1, kByTheTable, kHerStart},
                                           Catch{"GrandPA", "CameraGrandPA", 1, kBehindTheOldMan, kHisPost},
                                           Catch{"GrandMA", "CameraGrandMA", 2, kByTheTable, kHerStart},
                                           Catch{"GrandPA", "CameraGrandPA", 2, kBehindTheOldMan, kHisPost}),
                         [](const auto& info) {
                           return std::string(info.param.hunter) + (info.param.mode == 2 ? "Hard" : "Classic");
                         });

// Random joystick holds and look drags, as a restless player makes them, seeded; a player who ends up in a
// cabinet (a quick drag that starts on its door is a tap) leaves it by the button. Returns the game time
// of the first catch, or a negative number when five minutes passed without one.
struct Wander {
  float caughtAt = -1.0f;  // s after the intro
  float walked = 0.0f;     // m across the floor
};

Wander WanderTheHouse(int mode, unsigned seed) {
  headless::RunnerOptions options;
  options.scene = "game";
  options.seed = seed;
  std::ostringstream out;
  headless::Runner runner(options, out);
  Wander w;
  if (!runner.Start() || !runner.RunScript("set GameMode " + std::to_string(mode) + "\nload game\nwait 17\n")) {
    ADD_FAILURE() << runner.error();
    return w;
  }
  engine::GameObject* player = runner.Find("FPSController");
  engine::GameObject* ma = runner.Find("GrandMA");
  engine::GameObject* pa = runner.Find("GrandPA");
  if (!player || !ma || !pa) {
    ADD_FAILURE() << "the house lacks the player or a hunter";
    return w;
  }
  Hunter* hunters[] = {ma->GetComponent<Hunter>(), pa->GetComponent<Hunter>()};
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f), hold(0.5f, 2.5f);
  engine::Vec3 last = player->transform().position();
  for (float t = 0.0f; t < 300.0f;) {
    if (runner.Find("icoShowMe")) runner.Click("icoShowMe");
    std::ostringstream input;
    input << "joystick " << unit(rng) << ' ' << std::max(0.2f, std::abs(unit(rng)));
    runner.RunLine(input.str());
    runner.RunLine("drag " + std::to_string(static_cast<int>(unit(rng) * 300.0f)) + " 0");
    const int frames = static_cast<int>(hold(rng) / runner.dt());
    for (int f = 0; f < frames; ++f, t += runner.dt()) {
      runner.RunFrames(1);
      for (Hunter* h : hunters) {
        if (h->state() == Hunter::kAttack || h->state() == Hunter::kKill) {
          w.caughtAt = t;
          return w;
        }
      }
      const engine::Vec3 at = player->transform().position();
      w.walked += Across(at, last);
      last = at;
    }
  }
  return w;
}

class GhostWander : public ::testing::TestWithParam<unsigned> {};

TEST_P(GhostWander, FiveMinutesOfWanderingMeetNobodyWhoCatchesWhereClassicModeCatches) {
  const Wander ghost = WanderTheHouse(0, GetParam());
  EXPECT_LT(ghost.caughtAt, 0.0f) << "caught in ghost mode after " << ghost.caughtAt << " s";
  EXPECT_EQ(VariblesGlobal::Death, 0);
  EXPECT_EQ(VariblesGlobal::MaSee + VariblesGlobal::PaSee, 0);
  EXPECT_GT(ghost.walked, 50.0f) << "the wander stood still";
  // The same hands in classic mode: the walk does cross the hunters' sight.
  const Wander classic = WanderTheHouse(1, GetParam());
  EXPECT_GE(classic.caughtAt, 0.0f) << "the wander never met a hunter, so it proves nothing";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GhostWander, ::testing::Values(1u, 2u));

}  // namespace
