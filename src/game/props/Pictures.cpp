/*
 * Writes a text chosen by Number onto the object's TextMesh once, at start. The table holds
 * pointers, so the string is read when the sign starts, not when the table is built.
 */
#include "game/props/Pictures.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "game/state/VariblesGlobalText.h"

namespace {

using T = VariblesGlobalText;

// Row n - 1 is the text of sign number n.
const std::array<std::string*, 7> kTexts = {&T::NO_translate1, &T::NO_translate2, &T::Text19, &T::Text36,
                                            &T::Text47,        &T::Text48,        &T::Text52};

}  // namespace

void Pictures::Start() {
  // Keeps the index below in range: Number 3 reads entry 2, Text19, while the default 0 changes
  // nothing.
  if (Number < 1 || Number > static_cast<int>(kTexts.size())) return;
  auto* mesh = gameObject().GetComponent<engine::TextMesh>();
  if (!mesh) {
    engine::log::Line(gameObject().name + ": Pictures has no TextMesh to write on");
    return;
  }
  mesh->text = *kTexts[static_cast<size_t>(Number - 1)];
}
