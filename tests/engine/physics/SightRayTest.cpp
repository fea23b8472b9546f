// A ray that passes listed colliders, as a hunter looks past its own body and the player's capsule at the
// head riding on that capsule; the single-ignore form takes the riders along, as the player's presses need.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using namespace engine;

TEST(SightRay, ListedCollidersArePassedAndACharactersRiderStillStopsTheRay) {
  testing_support::TestEngine t;
  t.Build(R"({"objects":[
    {"name":"hunter","components":[{"type":"CapsuleCollider","radius":0.4,"height":3.0}]},
    {"name":"player","position":[5,0,0],"components":[{"type":"CharacterController","radius":0.35,"height":1.8}],
     "children":[{"name":"head","tag":"PlayerHead","position":[0,0.8,0],"components":[{"type":"SphereCollider","radius":0.15}]}]}
  ]})");
  t.Frames(1);
  const Collider* own = t.Find("hunter")->GetComponent<Collider>();
  const Collider* capsule = t.Find("player")->GetComponent<CharacterController>();
  const Vec3 eye(0, 0.8f, 0);
  RaycastHit hit;

  // From inside its own body, straight at the head: the capsule is in the way unless listed.
  ASSERT_TRUE(Physics::Raycast(eye, {1, 0, 0}, 100, hit, std::span<const Collider* const>(&own, 1)));
  EXPECT_EQ(hit.gameObject()->name, "player");
  const Collider* both[] = {own, capsule};
  ASSERT_TRUE(Physics::Raycast(eye, {1, 0, 0}, 100, hit, std::span<const Collider* const>(both)));
  EXPECT_EQ(hit.gameObject()->name, "head");
  // Ignoring the character the old way ignores its head too.
  EXPECT_FALSE(Physics::Raycast(eye, {1, 0, 0}, 100, hit, capsule));
}
