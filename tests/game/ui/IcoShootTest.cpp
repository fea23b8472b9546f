/*
 * Fires the HUD's shoot button with a real player prefab in the scene and follows the shot from
 * muzzle to disappearance. A listener records what each press instantiates, so the tests can tell
 * a shot from an empty-gun message or from nothing at all. Ammo and PlayerHide are shared globals
 * and must be set before the press.
 */
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/IcoShoot.h"

namespace {

struct Created : engine::EngineListener {
  void OnInstantiated(std::string_view path, engine::GameObject& o) override {
    paths.emplace_back(path);
    if (path == "bullet") shot = &o;
  }
  std::vector<std::string> paths;
  // Tests as false once the shot is destroyed, which lets the test check its lifetime without
  // touching a dead object.
  engine::ObjRef shot;
};

class IcoShootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.engine().AddListener(&created_);
    // The 90 degree turn about y makes the player face +x, so a shot along the view shows up in x
    // with z near zero.
    t_.Build(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"prefab": "UI/HUD"}]},
      {"prefab": "player/FPSController", "position": [0, 5, 0], "rotation": [0, 90, 0]}
    ]})");
    t_.Frames(1);
    VariblesGlobalText::Text1 = "No more bullets.";
    button_ = t_.engine().activeScene().FindAny("IcoShoot")->GetComponent<IcoShoot>();
  }
  void TearDown() override { t_.engine().RemoveListener(&created_); }
  std::string Counter() {
    return t_.engine().activeScene().FindAny("IcoBulletText")->GetComponent<engine::Text>()->text;
  }

  testing_support::TestEngine t_;
  Created created_;
  IcoShoot* button_ = nullptr;
};

TEST_F(IcoShootTest, TheLastChargeFliesAlongTheViewThenTheGunSaysItIsEmpty) {
  VariblesGlobal::Ammo = 1;
  const engine::Vec3 muzzle = t_.Find("BulletPos")->transform().position();
  button_->Shoot();
  EXPECT_EQ(VariblesGlobal::Ammo, 0);
  EXPECT_EQ(Counter(), "0");
  EXPECT_EQ(created_.paths, (std::vector<std::string>{"bullet", "Sound/electricsound"}));
  ASSERT_TRUE(created_.shot);
  EXPECT_EQ(created_.shot->tag, "bullet");
  // Read before any frame runs, while the shot is still where it was created.
  const engine::Vec3 at = created_.shot->transform().position();
  EXPECT_NEAR(glm::distance(at, muzzle), 0.0f, 1e-4f);
  t_.Frames(6);  // a few physics steps
  const engine::Vec3 v = created_.shot->GetComponent<engine::Rigidbody>()->velocity();
  // This is the speed a mass of 1 gains from a force of 1300 acting for a single physics step. A
  // push repeated on later steps would give several times as much.
  EXPECT_NEAR(v.x, 1300.0f * engine::Time::kFixedStep, 0.5f) << "the player faces +x";
  EXPECT_NEAR(v.z, 0.0f, 0.1f);

  button_->Shoot();
  ASSERT_NE(t_.Find("infobox"), nullptr);
  EXPECT_EQ(VariblesGlobal::infoboxText, "No more bullets.");
  EXPECT_EQ(created_.paths.size(), 2u + 1u) << "only the message box came";
  t_.Seconds(5.5f);
  EXPECT_FALSE(created_.shot) << "a shot lives about five seconds";
}

TEST_F(IcoShootTest, HiddenPlayersNeitherShootNorHearAboutIt) {
  // With charges a press could fire, and without them it could show the message; hiding must stop
  // both. The path list is never cleared, so the second pass covers the first as well.
  for (int ammo : {2, 0}) {
    VariblesGlobal::Ammo = ammo;
    VariblesGlobal::PlayerHide = 1;
    button_->Shoot();
    EXPECT_EQ(VariblesGlobal::Ammo, ammo);
    EXPECT_TRUE(created_.paths.empty());
  }
}

}  // namespace
