/*
 * Holds the table of pick-up items and the one tap handler they share. Registration makes a
 * separate PickUpRow type for each row, and that type's constructor fetches its row again through
 * PickUpTable. A tap then reads only that row: it puts the item's name in the hand, may show a
 * sentence and may hide the object.
 */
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

// Each pick-up keeps a reference to its row, so this array must outlive them all. The first two
// names may differ: "tabcode" in a scene puts "Code" in the hand.
const std::array kPickUps = {
    //         class          selected       reach  release   hides  sentence     once
    PickUpKind{"Crowbar",     "Crowbar",     3.0f, kPlain,   true,  nullptr,     false},
    PickUpKind{"jerrycan",    "jerrycan",    3.0f, kPlain,   true,  &T::Text16,  false},
    PickUpKind{"keycar",      "keycar",      3.0f, kPlain,   true,  nullptr,     false},
    PickUpKind{"KeyDark",     "KeyDark",     3.0f, kGuard,   true,  nullptr,     false},
    PickUpKind{"KeyGreen",    "KeyGreen",    3.0f, kGuard,   true,  nullptr,     false},
    PickUpKind{"KeyRed",      "KeyRed",      3.0f, kGuard,   true,  nullptr,     false},
    PickUpKind{"Knife",       "Knife",       3.0f, kGuard,   true,  nullptr,     false},
    PickUpKind{"Kusachki",    "Kusachki",    3.0f, kGuard,   true,  nullptr,     false},
    PickUpKind{"map",         "map",         3.0f, kPlain,   true,  nullptr,     false},
    PickUpKind{"meat",        "meat",        3.0f, kPlain,   false, nullptr,     false},
    PickUpKind{"Molotok",     "Molotok",     3.0f, kPlain,   true,  nullptr,     false},
    PickUpKind{"Pistol",      "Pistol",      3.0f, kGuard,   true,  &T::Text3,   true},
    PickUpKind{"Saw",         "Saw",         3.0f, kPlain,   true,  nullptr,     false},
    PickUpKind{"Screwdriver", "Screwdriver", 3.0f, kGuard,   true,  &T::Text21,  false},
    PickUpKind{"tabcode",     "Code",        3.0f, kPlain,   true,  nullptr,     false},
    PickUpKind{"Axe",         "Axe",         3.0f, kUntimed, true,  nullptr,     false},
    PickUpKind{"wheel1",      "wheel1",      3.0f, kPlain,   true,  &T::Text16,  false},
    PickUpKind{"wheel2",      "wheel2",      3.0f, kPlain,   true,  &T::Text16,  false},
    PickUpKind{"WoodGM",      "Wood",        5.0f, kPlain,   false, nullptr,     false},
    PickUpKind{"wrench01",    "wrench01",    3.0f, kGuard,   true,  nullptr,     false},
    PickUpKind{"canoePaddle", "canoePaddle", 3.0f, kPlain,   true,  nullptr,     false},
};

// The fold runs in row order: PickUpRow<0> becomes "Crowbar", PickUpRow<1> "jerrycan", and so on.
template <int... Rows>
void RegisterRows(engine::Registry& registry, std::integer_sequence<int, Rows...>) {
  (registry.Register<PickUpRow<Rows>>(kPickUps[Rows].className), ...);
}

}  // namespace

std::span<const PickUpKind> PickUpTable() { return kPickUps; }

void RegisterPickUps(engine::Registry& registry) {
  // The length comes from the array, so a new row is registered without another edit.
  RegisterRows(registry, std::make_integer_sequence<int, static_cast<int>(kPickUps.size())>{});
}

void PickUp::Interact() {
  // Whatever was in the hand is not our business: the hand manager drops it next frame.
  VariblesGlobal::SelectObject = kind_.selected;
  if (kind_.sentence) {
    // The flag goes up before the message box is tried, so a hint that meets a box is lost for good.
    const bool show = !kind_.sentenceOnce || !hintShown_;
    // Set for every row with a sentence, though only sentenceOnce rows are silenced by it.
    hintShown_ = true;
    // The row holds a pointer, so the text is read at the tap, not when the table is built.
    if (show) ShowMessage(*kind_.sentence);
  }
  // Deactivated, not destroyed, so the object keeps hintShown_ and can be shown again.
  if (kind_.hides) gameObject().SetActive(false);
}
