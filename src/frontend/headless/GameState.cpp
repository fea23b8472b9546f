#include "frontend/headless/GameState.h"

#include <charconv>
#include <cstdlib>

namespace headless {

double ShortFloat(float f) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  *r.ptr = '\0';
  return std::strtod(buf, nullptr);
}

void DumpGlobals(nlohmann::ordered_json&) {}
void DumpTexts(nlohmann::ordered_json&) {}
bool SetGlobal(const std::string& name, const std::string&, std::string* error) {
  *error = "no global field named \"" + name + "\"";
  return false;
}
std::string MessageText() { return {}; }

}  // namespace headless
