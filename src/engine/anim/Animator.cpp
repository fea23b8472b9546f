/*
 * Keeps the current bools in a list searched by name, apart from the write log.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

void Animator::SetBool(const std::string& name, bool value) {
  // Logged even when the value is unchanged: writes_ may repeat a name, values_ holds it once.
  writes_.emplace_back(name, value);
  auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& p) { return p.first == name; });
  if (it == values_.end()) values_.emplace_back(name, value);
  else it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& p) { return p.first == name; });
  return it != values_.end() && it->second;
}

}  // namespace engine
