#pragma once
// Bool parameters that pick an object's pose. Every write is kept in order, so tests can read what was set.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;  // false for a parameter never set

  const std::vector<std::pair<std::string, bool>>& writes() const { return writes_; }
  void ClearWrites() { writes_.clear(); }

 private:
  std::vector<std::pair<std::string, bool>> values_;  // a handful of parameters: a list beats a map
  std::vector<std::pair<std::string, bool>> writes_;
};

}  // namespace engine
