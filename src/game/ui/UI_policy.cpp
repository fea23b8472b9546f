#include "game/ui/UI_policy.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"

void UI_policy::Start() {
  // Loads without asking whether a save exists: with none, nothing changes and nothing is written.
  SaveLoadG::LoadData();
  Show(Panel1);
}

void UI_policy::Show(const engine::ObjRef& panel) {
  const std::pair<const engine::ObjRef*, const char*> panels[] = {{&Panel1, "Panel1"}, {&Panel2, "Panel2"}, {&Panel3, "Panel3"}};
  for (const auto& [p, name] : panels) {
    if (engine::GameObject* o = p->get()) {
      o->SetActive(p == &panel);
    } else {
      engine::log::Line(std::string("UI_policy \"") + gameObject().name + "\": no " + name);
    }
  }
}

void UI_policy::btnYes() {
  SaveLoadG::SaveData();
  engine::LoadScene("main");
}

void UI_policy::btnNo() {
  VariblesGlobal::AdmobNPA = 1;
  SaveLoadG::SaveData();
  Show(Panel3);
}

void UI_policy::btnShowParntners() { Show(Panel2); }
void UI_policy::btnPanel2Back() { Show(Panel1); }
void UI_policy::btnPanel3Back() { Show(Panel1); }
void UI_policy::btnPanel3Agree() { engine::LoadScene("main"); }
// The policy's address was never filled in; the platform gets an empty one.
void UI_policy::btnPolicyWeb() { engine::Application::OpenURL(""); }
