#pragma once
// The privacy screen: the question, the list of partners, and the page after a refusal.
// It loads the saved progress when it starts and saves on both answers.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class UI_policy : public engine::Component {
 public:
  engine::ObjRef Panel1;  // agree or not
  engine::ObjRef Panel2;  // the partners
  engine::ObjRef Panel3;  // after a refusal

  void Start() override;

  void btnYes();
  void btnNo();
  void btnShowParntners();
  void btnPanel2Back();
  void btnPanel3Back();
  void btnPanel3Agree();
  void btnPolicyWeb();

  static void Describe(engine::ClassBuilder<UI_policy>& c) {
    c.Field("Panel1", &UI_policy::Panel1)
        .Field("Panel2", &UI_policy::Panel2)
        .Field("Panel3", &UI_policy::Panel3)
        .Method("btnYes", &UI_policy::btnYes)
        .Method("btnNo", &UI_policy::btnNo)
        .Method("btnShowParntners", &UI_policy::btnShowParntners)
        .Method("btnPanel2Back", &UI_policy::btnPanel2Back)
        .Method("btnPanel3Back", &UI_policy::btnPanel3Back)
        .Method("btnPanel3Agree", &UI_policy::btnPanel3Agree)
        .Method("btnPolicyWeb", &UI_policy::btnPolicyWeb);
  }

 private:
  void Show(const engine::ObjRef& panel);
};
