// World placement is kept between changes; every change above an object must reach it, read before or not.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Vec3;

namespace {

// The text in what names the step in a failure message, since a failure inside this helper reports
// the same line for every caller.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

}  // namespace

// Positions are read after every change on purpose: each read may fill the cache, so a change that
// failed to reach the leaf would show up as the old value.
TEST(TransformCache, ChangesAboveReachAGrandchildReadBefore) {
  engine::GameObject root, mid, leaf;
  mid.transform().SetParent(&root.transform(), false);
  leaf.transform().SetParent(&mid.transform(), false);
  leaf.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
  ExpectNear(leaf.transform().position(), {0, 0, 1}, "at rest");

  root.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
  ExpectNear(leaf.transform().position(), {5, 0, 1}, "root moved");
  // A yaw of 90 degrees turns the leaf's local (0, 0, 1) into (1, 0, 0). With the root at x = 5
  // that gives x = 6.
  mid.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  ExpectNear(leaf.transform().position(), {6, 0, 0}, "middle turned");
  ExpectNear(leaf.transform().forward(), {1, 0, 0}, "middle turned, facing");
  // Scale stretches the offset below the root but not the root's own position: 5 + 2 x 1 = 7.
  root.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  ExpectNear(leaf.transform().position(), {7, 0, 0}, "root scaled");
  ExpectNear(leaf.transform().lossyScale(), {2, 2, 2}, "root scaled, scale");
  // Setting a world position has to undo the parents' move, scale and turn. The local position
  // becomes (0, 0.5, -2.5).
  leaf.transform().SetPosition({0.0f, 1.0f, 0.0f});
  ExpectNear(leaf.transform().position(), {0, 1, 0}, "placed in the world");
}

TEST(TransformCache, ReparentingFollowsTheNewParent) {
  engine::GameObject a, b, child;
  a.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  b.transform().SetLocalPosition({0.0f, 0.0f, 3.0f});
  child.transform().SetParent(&a.transform(), false);
  ExpectNear(child.transform().position(), {1, 0, 0}, "under a");
  // With false the local position (0, 0, 0) is kept, so the child jumps to b.
  child.transform().SetParent(&b.transform(), false);
  ExpectNear(child.transform().position(), {0, 0, 3}, "under b, local kept");
  b.transform().SetLocalPosition({0.0f, 0.0f, 4.0f});
  ExpectNear(child.transform().position(), {0, 0, 4}, "b moved");
  // With true the world position is kept, so the local one becomes (-1, 0, 4). Moving a to x = 2
  // then puts the child at x = 1.
  child.transform().SetParent(&a.transform(), true);
  ExpectNear(child.transform().position(), {0, 0, 4}, "back under a, world kept");
  a.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  ExpectNear(child.transform().position(), {1, 0, 4}, "a moved");
  // Detached with its world position kept, the child must no longer follow a.
  child.transform().SetParent(nullptr, true);
  a.transform().SetLocalPosition({9.0f, 0.0f, 0.0f});
  ExpectNear(child.transform().position(), {1, 0, 4}, "on its own");
}
