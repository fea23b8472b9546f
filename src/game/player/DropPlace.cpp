#include "game/player/DropPlace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kLineRadius = 0.05f;   // metres; a thick line cannot slip through the crack between two walls
constexpr float kMaxClearance = 0.5f;  // metres kept from what stops the line, at most, however long the item
constexpr float kFallReach = 20.0f;    // metres searched below for something to rest on
constexpr float kMinFacing = 0.2f;     // a line grazing a surface backs off at most five times the clearance

}  // namespace

engine::Vec3 SafeDropPlace(const engine::GameObject& player, engine::Vec3 wanted, const engine::GameObject& item) {
  const engine::Transform& t = player.transform();
  const auto* cc = player.GetComponent<engine::CharacterController>();
  const engine::Vec3 from = t.position() + (cc ? t.rotation() * (cc->center * t.lossyScale()) : engine::Vec3(0.0f));

  engine::Vec3 low(0.0f), high(0.0f);
  const bool drawn = engine::MeshBounds(item, low, high);
  // Half the item's footprint stays clear of the wall, so it lies in front of it rather than half inside.
  const float clearance =
      drawn ? std::clamp(0.5f * std::max(high.x - low.x, high.z - low.z), kLineRadius, kMaxClearance) : kLineRadius;

  engine::Vec3 place = wanted;
  const engine::Vec3 line = wanted - from;
  const float length = glm::length(line);
  engine::RaycastHit hit;
  if (length > 1e-4f &&
      engine::Physics::SphereCast(from, kLineRadius, line / length, length, hit, cc, engine::QueryHits::Blocking)) {
    // Back far enough that the item keeps its clearance from the surface hit, measured square to it; never
    // behind the player.
    const engine::Vec3 direction = line / length;
    const float facing = std::max(std::abs(glm::dot(direction, hit.normal)), kMinFacing);
    place = from + direction * std::max(0.0f, hit.distance - (clearance - kLineRadius) / facing);
  }
  // The swept sphere kept the place clear of every solid, so the ray down starts in the open.
  if (engine::Physics::Raycast(place, -engine::kUp, kFallReach, hit, cc, engine::QueryHits::Blocking)) {
    const float lift = drawn ? item.transform().position().y - low.y : 0.0f;
    place.y = hit.point.y + lift;
  }
  return place;
}
