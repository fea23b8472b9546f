#include "game/props/HintVolume.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/InstantiateOnCanvas.h"
#include "game/ui/ShowMessage.h"

using T = VariblesGlobalText;

//                                      class            sentence    panel
const HintKind HintVolume::kCar{        "HelpCar",       &T::Text14, nullptr};
const HintKind HintVolume::kDiraPol{    "HelpDiraPol",   &T::Text22, nullptr};
const HintKind HintVolume::kSafeZona{   "HelpSafeZona",  &T::Text28, nullptr};
const HintKind HintVolume::kSafeZona2{  "HelpSafeZona2", nullptr,    "UI/PanelSafeZone"};
const HintKind HintVolume::kShkaff{     "HelpShkaff",    &T::Text13, nullptr};

void HintVolume::Start() {
  // The mesh is there to see the volume in the editor; in play only its trigger remains.
  if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

void HintVolume::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != "Player") return;
  if (gameObject().destroyPending()) return;  // a second collider of the player in the same step
  if (kind_.sentence) ShowMessage(*kind_.sentence);
  if (kind_.panel) {
    // The panel comes whatever else is on screen.
    const std::string_view path = kind_.panel;
    InstantiateOnCanvas(path, std::string(path.substr(path.rfind('/') + 1)));
  }
  engine::Destroy(&gameObject());
}
