/*
 * Reads and writes the game's global records by name, and turns them and a hunter's state into
 * JSON. The field table pairs a name with a type tag and an untyped pointer into live storage;
 * dumping and setting both switch on that tag before they cast, so a new field type needs a case
 * in both. The dumps add keys to JSON the caller supplies and pass floats through one shortening
 * step, while setting parses text straight into the field.
 */
#include "frontend/headless/GameState.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "game/enemies/Hunter.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace headless {

using Type = VariblesGlobal::GlobalField::Type;

double ShortFloat(float f) {
  char buf[32];
  // Widening 0.4f straight to double would print as 0.4000000059604645; going through the float's
  // shortest text and back yields the double nearest to 0.4. One byte of the buffer is held back
  // for the terminator strtod needs.
  auto r = std::to_chars(buf, buf + sizeof buf - 1, f);
  *r.ptr = '\0';
  return std::strtod(buf, nullptr);
}

void DumpGlobals(nlohmann::ordered_json& out) {
  for (const auto& f : VariblesGlobal::Fields()) {
    switch (f.type) {
      case Type::Bool: out[f.name] = *static_cast<bool*>(f.ptr); break;
      case Type::Int: out[f.name] = *static_cast<int*>(f.ptr); break;
      case Type::Float: out[f.name] = ShortFloat(*static_cast<float*>(f.ptr)); break;
      case Type::String: out[f.name] = *static_cast<std::string*>(f.ptr); break;
      case Type::Vec3: {
        const auto& v = *static_cast<engine::Vec3*>(f.ptr);
        out[f.name] = nlohmann::ordered_json::array({ShortFloat(v.x), ShortFloat(v.y), ShortFloat(v.z)});
        break;
      }
    }
  }
}

void DumpTexts(nlohmann::ordered_json& out) {
  for (const auto& k : VariblesGlobalText::Keys()) out[k.name] = *k.value;
}

namespace {

template <class T>
bool Parse(const std::string& s, T& out) {
  // The end pointer check demands that the whole text is a number: "12" fits an int, "12x" and
  // "1.5" do not.
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

bool DumpHunter(const engine::GameObject& object, nlohmann::ordered_json& out) {
  const Hunter* h = object.GetComponent<Hunter>();
  // Returns before touching the output, so a caller can try this on an arbitrary object and keep
  // its JSON empty on false.
  if (!h) return false;
  static const char* const kStates[] = {"walk", "search", "stunned", "attack", "kill"};
  const engine::Vec3 target = h->target();
  out["class"] = h->kind().className;
  out["state"] = h->state();
  // The range check guards the table lookup: state 3 gives "attack", while -1 or 5 gives "?" and
  // the raw number remains readable in "state".
  out["stateName"] = h->state() >= 0 && h->state() < 5 ? kStates[h->state()] : "?";
  out["pose"] = h->pose();
  out["target"] = nlohmann::ordered_json::array({ShortFloat(target.x), ShortFloat(target.y), ShortFloat(target.z)});
  out["sees"] = h->seesNow();
  out["seeFlag"] = *h->kind().seeFlag;
  out["viewAngle"] = ShortFloat(h->viewAngle());
  out["searchTimer"] = ShortFloat(h->searchTimer());
  out["stunTimer"] = ShortFloat(h->stunTimer());
  out["idleTimer"] = ShortFloat(h->idleTimer());
  out["attackTimer"] = ShortFloat(h->attackTimer());
  out["killTimer"] = ShortFloat(h->killTimer());
  out["sightLostTimer"] = ShortFloat(h->sightLostTimer());
  return true;
}

bool SetGlobal(const std::string& name, const std::string& value, std::string* error) {
  for (const auto& f : VariblesGlobal::Fields()) {
    if (name != f.name) continue;
    // A break in these cases leaves the switch, not the loop, and so lands on the "does not fit"
    // error below; success returns from inside its case.
    switch (f.type) {
      case Type::Bool:
        if (value != "true" && value != "false" && value != "1" && value != "0") break;
        *static_cast<bool*>(f.ptr) = value == "true" || value == "1";
        return true;
      case Type::Int:
        if (Parse(value, *static_cast<int*>(f.ptr))) return true;
        break;
      case Type::Float:
        if (Parse(value, *static_cast<float*>(f.ptr))) return true;
        break;
      case Type::String:
        *static_cast<std::string*>(f.ptr) = value == "\"\"" ? std::string() : value;
        return true;
      case Type::Vec3: {
        auto& v = *static_cast<engine::Vec3*>(f.ptr);
        if (std::sscanf(value.c_str(), "%f %f %f", &v.x, &v.y, &v.z) == 3) return true;
        break;
      }
    }
    *error = "\"" + value + "\" does not fit " + name;
    return false;
  }
  *error = "no global field named \"" + name + "\"";
  return false;
}

std::string MessageText() { return VariblesGlobal::infoboxText; }
float LookSensitivity() { return VariblesGlobal::Sensitivity; }

}  // namespace headless
