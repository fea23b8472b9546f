#include "game/items/PickUp.h"

#include <array>
#include <utility>

#include "engine/scene_io/Registry.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

namespace {

using T = VariblesGlobalText;
constexpr TapRelease kPlain = TapRelease::Plain;
constexpr TapRelease kGuard = TapRelease::DropButtonGuard;
constexpr TapRelease kUntimed = TapRelease::Untimed;

const std::array kPickUps = {
    //         class          selected       reach  release   hides  sentence     once
    PickUpSpec{"Crowbar",     "Crowbar",     3.0f, kPlain,   true,  nullptr,     false},
    PickUpSpec{"jerrycan",    "jerrycan",    3.0f, kPlain,   true,  &T::Text16,  false},
    PickUpSpec{"keycar",      "keycar",      3.0f, kPlain,   true,  nullptr,     false},
    PickUpSpec{"KeyDark",     "KeyDark",     3.0f, kGuard,   true,  nullptr,     false},
    PickUpSpec{"KeyGreen",    "KeyGreen",    3.0f, kGuard,   true,  nullptr,     false},
    PickUpSpec{"KeyRed",      "KeyRed",      3.0f, kGuard,   true,  nullptr,     false},
    PickUpSpec{"Knife",       "Knife",       3.0f, kGuard,   true,  nullptr,     false},
    PickUpSpec{"Kusachki",    "Kusachki",    3.0f, kGuard,   true,  nullptr,     false},
    PickUpSpec{"map",         "map",         3.0f, kPlain,   true,  nullptr,     false},
    PickUpSpec{"meat",        "meat",        3.0f, kPlain,   false, nullptr,     false},
    PickUpSpec{"Molotok",     "Molotok",     3.0f, kPlain,   true,  nullptr,     false},
    PickUpSpec{"Pistol",      "Pistol",      3.0f, kGuard,   true,  &T::Text3,   true},
    PickUpSpec{"Saw",         "Saw",         3.0f, kPlain,   true,  nullptr,     false},
    PickUpSpec{"Screwdriver", "Screwdriver", 3.0f, kGuard,   true,  &T::Text21,  false},
    PickUpSpec{"tabcode",     "Code",        3.0f, kPlain,   true,  nullptr,     false},
    PickUpSpec{"Axe",         "Axe",         3.0f, kUntimed, true,  nullptr,     false},
    PickUpSpec{"wheel1",      "wheel1",      3.0f, kPlain,   true,  &T::Text16,  false},
    PickUpSpec{"wheel2",      "wheel2",      3.0f, kPlain,   true,  &T::Text16,  false},
    PickUpSpec{"WoodGM",      "Wood",        5.0f, kPlain,   false, nullptr,     false},
    PickUpSpec{"wrench01",    "wrench01",    3.0f, kGuard,   true,  nullptr,     false},
    PickUpSpec{"canoePaddle", "canoePaddle", 3.0f, kPlain,   true,  nullptr,     false},
};

template <int... Rows>
void RegisterRows(engine::Registry& registry, std::integer_sequence<int, Rows...>) {
  (registry.Register<PickUpRow<Rows>>(kPickUps[Rows].className), ...);
}

}  // namespace

std::span<const PickUpSpec> PickUpTable() { return kPickUps; }

void RegisterPickUps(engine::Registry& registry) {
  RegisterRows(registry, std::make_integer_sequence<int, static_cast<int>(kPickUps.size())>{});
}

void PickUp::Interact() {
  // Whatever was in the hand is not our business: the hand manager drops it next frame.
  VariblesGlobal::SelectObject = spec_.selected;
  if (spec_.sentence) {
    // The flag goes up before the message box is tried, so a hint that meets a box is lost for good.
    const bool show = !spec_.sentenceOnce || !hintShown_;
    hintShown_ = true;
    if (show) ShowMessage(*spec_.sentence);
  }
  if (spec_.hides) gameObject().SetActive(false);
}
