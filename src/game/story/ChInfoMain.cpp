/*
 * Keeps references to the three gallery models and switches them on and off. Each selection first
 * hides every model and then shows at most one, so two can't be on stage together whatever was
 * shown before.
 */
#include "game/story/ChInfoMain.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// A miss is logged once here and gives an empty reference, which the hide and show steps skip.
engine::ObjRef FindModel(const char* name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string("ChInfoMain: no object named \"") + name + "\"");
  return engine::ObjRef(o);
}
}  // namespace

void ChInfoMain::Start() {
  // Look up all three before hiding any.
  grandMa_ = FindModel("GrandMA");
  grandPa_ = FindModel("GrandPA");
  dog_ = FindModel("DogGrandPa");
  if (grandPa_) grandPa_->SetActive(false);
  if (dog_) dog_->SetActive(false);
}

void ChInfoMain::HideAllModels() {
  for (const engine::ObjRef* m : {&grandMa_, &grandPa_, &dog_}) {
    if (*m) (*m)->SetActive(false);
  }
}

void ChInfoMain::Show(const engine::ObjRef& model) {
  if (model) model->SetActive(true);
}

void ChInfoMain::SelectMa() {
  HideAllModels();
  Show(grandMa_);
}

void ChInfoMain::SelectPa() {
  HideAllModels();
  Show(grandPa_);
}

void ChInfoMain::SelectDog() {
  HideAllModels();
  Show(dog_);
}

void ChInfoMain::SelectSon() { HideAllModels(); }

void ChInfoMain::BackMenu() { engine::LoadScene("main"); }
