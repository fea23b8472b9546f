// Items put down against walls and tables: they must end up in front of what the player faces, lying on
// the floor, where a press from the camera still reaches them.
#include <string>
#include <utility>

#include "TestEngine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobal.h"

namespace {

// A wall ahead with its face at z = 3, a table with its near side at z = 2.6, a wall behind with its face at
// z = -3, and item copies drawn and sized as in the chapters, lying out of the way.
class DropPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.Build(R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
      {"name": "Wall", "position": [0, 1.5, 3.1], "scale": [20, 3, 0.2], "components": [{"type": "BoxCollider"}]},
      {"name": "Table", "position": [-6, 0.4, 3.0], "scale": [1.4, 0.8, 0.8], "components": [{"type": "BoxCollider"}]},
      {"name": "WallBack", "position": [0, 1.5, -3.1], "scale": [20, 3, 0.2], "components": [{"type": "BoxCollider"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"prefab": "UI/HUD"}]},
      {"prefab": "player/FPSController", "position": [0, 0.905, 0]},
      {"name": "gm_map", "position": [20, 0.005, 0], "scale": [0.35, 0.01, 0.25], "components": [{"type": "MeshRenderer", "primitive": "box"}, {"type": "BoxCollider", "size": [1, 20.0, 1], "walkThrough": true}]},
      {"name": "gm_KeyGreen", "position": [21, 0.05, 0], "scale": [0.06, 0.02, 0.16], "components": [{"type": "MeshRenderer", "primitive": "box"}, {"type": "BoxCollider", "size": [3.33, 10.0, 1.25], "walkThrough": true}]},
      {"name": "gm_wheel1", "position": [22, 0.3, 0], "rotation": [0, 0, 90], "scale": [0.6, 0.1, 0.6], "components": [{"type": "MeshRenderer", "primitive": "cylinder"}, {"type": "BoxCollider", "size": [1, 2, 1], "walkThrough": true}]},
      {"name": "gm_wood", "position": [23, 0.015, 0], "scale": [0.2, 0.03, 1.0], "components": [{"type": "MeshRenderer", "primitive": "box"}, {"type": "BoxCollider", "size": [1, 6.67, 1], "walkThrough": true}]},
      {"name": "Hand", "components": [{"type": "MeHuman"}]}
    ]})");
    player_ = t_.Find("FPSController");
    t_.Frames(30);
  }

  engine::GameObject* Any(const std::string& name) { return t_.engine().activeScene().FindAny(name); }
  void PlacePlayer(engine::Vec3 at) {
    auto* cc = player_->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    player_->transform().SetPosition(at);
    cc->SetEnabled(true);
    t_.Frames(10);
  }
  // Taken as a pick-up does it, held, then put down with the drop button's request.
  void HoldAndDrop(const std::string& item, const std::string& copy) {
    VariblesGlobal::SelectObject = item;
    Any(copy)->SetActive(false);
    t_.Frames(2);
    VariblesGlobal::SelectObject.clear();
    VariblesGlobal::ActionDropDown = 1;
    t_.Frames(1);
  }
  // A press through the camera at the item's middle lands on the item, not on a wall or the table.
  bool Reachable(engine::GameObject* copy, engine::Vec3 middle) {
    const engine::Vec3 eye = Any("CameraFPS")->transform().position();
    engine::RaycastHit hit;
    const auto* cc = player_->GetComponent<engine::CharacterController>();
    return engine::Physics::Raycast(eye, middle - eye, 10.0f, hit, cc) && hit.gameObject() == copy;
  }

  testing_support::TestEngine t_;
  engine::GameObject* player_ = nullptr;
};

TEST_F(DropPlaceTest, ItemsPutDownAgainstWallsAndTablesLieInFrontOfThemOnTheFloor) {
  struct Case {
    const char* what;
    const char* item;
    const char* copy;
    engine::Vec3 player;  // facing +z, touching what it faces (or has at its back)
    float face;           // z of the surface the item must stay in front of
    bool ahead;           // that surface lies ahead (+z) rather than behind
    bool whole;           // the whole item stays out, not only its middle (a board is longer than the gap)
  };
  const Case cases[] = {
      {"the map at the wall", "map", "gm_map", {0, 0.905f, 2.64f}, 3.0f, true, true},
      {"a key at the table", "KeyGreen", "gm_KeyGreen", {-6, 0.905f, 2.24f}, 2.6f, true, true},
      {"a wheel at the wall", "wheel1", "gm_wheel1", {2, 0.905f, 2.64f}, 3.0f, true, true},
      {"the board with the wall at the back", "Wood", "gm_wood", {6, 0.905f, -2.64f}, -3.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacePlayer(c.player);
    HoldAndDrop(c.item, c.copy);
    engine::GameObject* copy = Any(c.copy);
    ASSERT_TRUE(copy->activeSelf());
    engine::Vec3 low, high;
    ASSERT_TRUE(engine::MeshBounds(*copy, low, high));
    const engine::Vec3 middle = copy->transform().position();
    if (c.ahead) EXPECT_LE(c.whole ? high.z : middle.z, c.face + 2e-3f);
    else EXPECT_GE(c.whole ? low.z : middle.z, c.face - 2e-3f);
    EXPECT_NEAR(low.y, 0.0f, 2e-3f) << "neither hovering nor sunk into the floor";
    EXPECT_TRUE(Reachable(copy, (low + high) * 0.5f));
  }
}

TEST_F(DropPlaceTest, InTheOpenTheOffsetsHoldAndEachItemRestsOnItsLowestPoint) {
  // Keys hovered, the wheel sank into the floor and the board floated before.
  const std::pair<const char*, const char*> items[] = {{"KeyGreen", "gm_KeyGreen"}, {"wheel1", "gm_wheel1"},
                                                       {"Wood", "gm_wood"}};
  for (const auto& [item, copy] : items) {
    SCOPED_TRACE(item);
    PlacePlayer({0, 0.905f, 0});
    const engine::Vec3 drop = Any("FPSimpulse")->transform().position();
    const engine::Vec3 offset = std::string(item) == "Wood" ? engine::Vec3(0.2f, 0.24f, -1.5f) : engine::Vec3(0.0f);
    HoldAndDrop(item, copy);
    const engine::Vec3 p = Any(copy)->transform().position();
    EXPECT_NEAR(p.x, drop.x + offset.x, 1e-4f);
    EXPECT_NEAR(p.z, drop.z + offset.z, 1e-4f);
    engine::Vec3 low, high;
    ASSERT_TRUE(engine::MeshBounds(*Any(copy), low, high));
    EXPECT_NEAR(low.y, 0.0f, 2e-3f);
  }
}

}  // namespace
