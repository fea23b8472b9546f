/*
 * Runs the item in the player's hand as a small state machine driven by globals. Update refreshes
 * the HUD and the drink timer, then compares SelectObject with SelectObjectOld to choose which
 * item, current_, StepItem handles this frame. StepItem shows that item, clears it if it is used
 * up, or passes it to Drop when ActionDropDown is at least 1. A row number found by RowOf links
 * kItems, models_ and worldCopies_, so the three share one order. Objects missing from the scene
 * are skipped wherever they are used.
 */
#include "game/player/MeHuman.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/player/DropPlace.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/ShowCount.h"

namespace {

struct HandItem {
  const char* selected;   // as in VariblesGlobal::SelectObject
  const char* model;      // hand model
  const char* pose;       // hand animator pose
  const char* worldCopy;  // the pick-up object in the scene
  engine::Vec3 dropOffset;  // from the drop point, world axes, metres
  bool (*usedUp)();       // true once the item has gone into the world for good; null: never
};

bool Found(const char* name) { return engine::Find(name) != nullptr; }

// The table needs exactly kItemCount rows: with fewer, the last ones would hold null names, which
// RowOf would compare with a string. The two wheels share one hand model, which works because a
// single row is handled per frame.
const std::array<HandItem, MeHuman::kItemCount> kItems = {{
    {"Molotok", "FPS_molotok", "sawpos", "gm_molotok", {0, 0, 0}, nullptr},
    {"Wood", "FPS_wood", "wood", "gm_wood", {0.2f, 0.24f, -1.5f}, [] { return Found("set_wood"); }},
    {"Screwdriver", "FPS_screwdriver", "sawpos", "gm_screwdriver", {0, 0, -0.1f}, nullptr},
    {"Pistol", "FPS_pistol", "pistol", "gm_Pistol", {0, 0, 0}, nullptr},
    {"wheel1", "FPS_wheel", "wood", "gm_wheel1", {0, 0, 0}, [] { return Found("NormalCar1_FrontLeftWheel"); }},
    {"wheel2", "FPS_wheel", "wood", "gm_wheel2", {0, 0, 0}, [] { return Found("NormalCar1_FrontRightWheel"); }},
    {"Saw", "FPS_saw", "sawpos", "gm_Saw", {0, 0, -0.3f}, nullptr},
    {"Crowbar", "FPS_crowbar", "sawpos", "gm_crowbar", {0.6f, 0, 0.3f}, nullptr},
    {"KeyGreen", "FPS_keyGreen", "keypos", "gm_KeyGreen", {0, 0, 0}, nullptr},
    {"Knife", "FPS_knife", "sawpos", "gm_knife", {0.1f, 0, 0}, nullptr},
    {"keycar", "FPS_keycar", "keypos", "gm_keycar", {0, 0, 0}, nullptr},
    {"KeyDark", "FPS_keyDark", "keypos", "gm_KeyDark", {0, 0, 0}, nullptr},
    {"Code", "FPS_tabcode", "keypos", "gm_tabcode", {0, 0, 0}, nullptr},
    {"meat", "FPS_meat", "wood", "gm_meat", {0, 0, 0}, nullptr},
    {"canoePaddle", "FPS_canoe_paddle", "sawpos", "gm_canoe_paddle", {0, 0, 0}, nullptr},
    {"jerrycan", "FPS_jerrycan", "wood", "gm_jerrycan", {0, 0, 0}, [] { return VariblesGlobal::carBenzin != 0; }},
    {"Axe", "FPS_axe", "sawpos", "gm_axe", {0.6f, 0, 0}, nullptr},
    {"KeyRed", "FPS_keyRed", "keypos", "gm_KeyRed", {0, 0, 0}, nullptr},
    {"Kusachki", "FPS_kusachki", "sawpos", "gm_kusachki", {0.3f, 0, 0}, nullptr},
    {"map", "FPS_map", "wood", "gm_map", {0, 0, 0}, nullptr},
    {"wrench01", "FPS_wrench01", "sawpos", "gm_wrench01", {0.1f, 0, 0}, nullptr},
}};

// An empty selection or an unknown name gives -1, which StepItem treats as an empty hand.
int RowOf(const std::string& selected) {
  for (int i = 0; i < MeHuman::kItemCount; ++i) {
    if (selected == kItems[i].selected) return i;
  }
  return -1;
}

void Show(const engine::ObjRef& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

engine::ObjRef FindLogged(const char* name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string("MeHuman: no \"") + name + "\" in the scene");
  return o;
}

}  // namespace

void MeHuman::Start() {
  dropPoint_ = FindLogged("FPSimpulse");
  player_ = FindLogged("FPSController");
  hand_ = FindLogged("FPSHand2");
  for (int i = 0; i < kItemCount; ++i) models_[i] = FindLogged(kItems[i].model);
  Show(hand_, false);
  for (const engine::ObjRef& m : models_) Show(m, false);
  // World copies are optional: a chapter holds only its own items.
  for (int i = 0; i < kItemCount; ++i) worldCopies_[i] = engine::Find(kItems[i].worldCopy);
  pose_.Set(hand_ ? hand_->GetComponent<engine::Animator>() : nullptr, "pistol");
  icoShoot_ = FindLogged("IcoShoot");
  icoDropDown_ = FindLogged("IcoDropDown");
  icoBullet_ = FindLogged("IcoBullet");
  canvasBlood_ = FindLogged("CanvasBlood");
  for (const engine::ObjRef* o : {&icoShoot_, &icoDropDown_, &icoBullet_, &canvasBlood_}) Show(*o, false);
  icoDownUp_ = FindLogged("icoDownUp");
}

void MeHuman::Update() {
  Show(canvasBlood_, VariblesGlobal::tCanvasBlood == 1);
  Show(icoDownUp_, VariblesGlobal::tCanvasUpDown == 0);
  RunDrink();

  std::string& selected = VariblesGlobal::SelectObject;
  std::string& old = VariblesGlobal::SelectObjectOld;
  // Going from Wood to Saw takes two frames. In the first, current_ is Wood and ActionDropDown is
  // 2, so StepItem ends in Drop; in the second, both names are Saw and the saw is shown. From an
  // empty hand, the first frame finds no row and only resets ActionDropDown.
  if (old == selected) {
    current_ = selected;
  } else {
    // The item leaving the hand is handled this frame; the new one shows next frame.
    if (!old.empty()) engine::Instantiate("Sound/SoundPut");
    current_ = old;
    VariblesGlobal::ActionDropDown = 2;
  }
  old = selected;
  StepItem();
}

// A drink of 10 seconds gives the bonus for about 8 and none for the last 2. The frame that takes
// the time to zero or below also writes a speed of 0, so no bonus is left behind when the early
// return takes over.
void MeHuman::RunDrink() {
  float& left = VariblesGlobal::BankaEnergyTime;
  if (left <= 0.0f) return;
  left -= engine::Time::deltaTime();
  VariblesGlobal::EnergySpeed = kDrinkBonus;
  if (left <= kDrinkTail) VariblesGlobal::EnergySpeed = 0.0f;
}

void MeHuman::StepItem() {
  const int row = RowOf(current_);
  if (row < 0) {
    Show(hand_, false);
    Show(icoDropDown_, false);
    // Clears a drop request made with nothing in hand, so it cannot throw away the next item
    // picked.
    VariblesGlobal::ActionDropDown = 0;
    pose_.Forget();
    return;
  }
  const HandItem& item = kItems[row];
  const bool meat = current_ == "meat";
  const bool wood = current_ == "Wood";
  const bool pistol = current_ == "Pistol";
  // A reference, so that a board found late is stored in worldCopies_ and Drop can find it there.
  engine::ObjRef& copy = worldCopies_[row];

  // The meat and the board are left lying by their pick-ups; the hand takes them out of the world.
  if (meat) Show(copy, false);
  Show(icoDropDown_, true);
  if (wood) {
    if (!copy) copy = engine::Find("gm_wood");  // hidden at scene start until the floor gives it up
    Show(copy, false);
  }
  Show(hand_, true);
  Show(models_[row], true);
  if (current_ == "Code") {
    if (engine::GameObject* o = engine::Find("FPS_textcode")) {
      if (auto* text = o->GetComponent<engine::TextMesh>()) text->text = VariblesGlobal::CODEnumberGenerate;
    }
  }
  pose_.Set(hand_ ? hand_->GetComponent<engine::Animator>() : nullptr, item.pose);
  // Pistol has no usedUp test, so it leaves the hand through Drop, which hides these icons again.
  if (pistol) {
    Show(icoShoot_, true);
    Show(icoBullet_, true);
    ShowCount("IcoBulletText", VariblesGlobal::Ammo);
  }
  if (meat) {
    if (engine::GameObject* o = copy.get()) o->transform().SetPosition(VariblesGlobal::game2_meatCoor);
  }

  // Must come before the drop test. Clearing SelectObject looks like a change of item next frame,
  // which handles this item once more with ActionDropDown at 2; usedUp then stops it from being
  // put back into the world.
  if (item.usedUp && item.usedUp()) {
    Show(icoDropDown_, false);
    VariblesGlobal::ActionDropDown = 0;
    Show(hand_, false);
    Show(models_[row], false);
    VariblesGlobal::SelectObject.clear();
    pose_.Forget();
    return;
  }
  if (VariblesGlobal::ActionDropDown < 1) return;
  Drop(row);
}

// Empties the hand first, then places the world copy, so the hand is cleared even if there is no
// copy to put down. SelectObject is left alone, since after a change it already names the next
// item.
void MeHuman::Drop(int row) {
  if (current_ == "Pistol") {
    Show(icoBullet_, false);
    Show(icoDropDown_, false);
    Show(icoShoot_, false);
  }
  Show(icoDropDown_, false);
  VariblesGlobal::ActionDropDown = 0;
  Show(hand_, false);
  Show(models_[row], false);
  pose_.Forget();
  engine::GameObject* copy = worldCopies_[row].get();
  if (!copy) {
    engine::log::Line(std::string("MeHuman: no \"") + kItems[row].worldCopy + "\" to put down");
    return;
  }
  // Without a drop point the item at least comes back at the player's feet rather than vanishing.
  const engine::ObjRef& base = dropPoint_ ? dropPoint_ : player_;
  if (base) {
    // The offset is added without rotation, whichever way the player faces: with the drop point at
    // (10, 1, 5), Wood is wanted at (10.2, 1.24, 3.5).
    const engine::Vec3 wanted = base->transform().position() + kItems[row].dropOffset;
    // Placed while still hidden, so its own collider is not yet there to stop the checks.
    copy->transform().SetPosition(player_ ? SafeDropPlace(*player_, wanted, *copy) : wanted);
  }
  copy->SetActive(true);
}
