/*
 * Looks up component classes by name or by live object, creates components, and checks button
 * bindings against the registered methods. Bind runs in stages: parse the text, find the class,
 * find the method, then fit the argument to the parameter kind; the first stage that fails writes
 * the message. The JSON readers for float lists and colours that FieldCodec.h only declares are
 * defined here as well.
 */
#include "engine/scene_io/Registry.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields) {
    if (f.name == field) return &f;
  }
  return nullptr;
}

const ClassInfo* Registry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::FindOf(const Component& c) const {
  // typeid on a reference gives the object's actual class, not Component. The match is exact, so
  // an unregistered subclass isn't found through its base.
  auto it = byType_.find(std::type_index(typeid(c)));
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::Create(std::string_view name) const {
  const ClassInfo* info = Find(name);
  // An unknown name gives null, which callers have to check.
  return info ? info->create() : nullptr;
}

// On failure out stays in its default state, because value, cls and method are set only once
// nothing more can go wrong.
bool Registry::Bind(std::string_view binding, BoundCall& out, std::string* why) const {
  out = BoundCall{};
  auto fail = [&](const std::string& message) {
    if (why) *why = "\"" + std::string(binding) + "\": " + message;
    return false;
  };
  MethodBinding parsed;
  std::string parseWhy;
  if (!ParseMethodBinding(binding, parsed, &parseWhy)) return fail(parseWhy);
  const ClassInfo* info = Find(parsed.className);
  if (!info) return fail("no component class \"" + parsed.className + "\"");
  auto it = info->methods.find(parsed.method);
  if (it == info->methods.end()) return fail("\"" + parsed.className + "\" has no button method \"" + parsed.method + "\"");
  const MethodInfo& method = it->second;
  const MethodArg& arg = parsed.arg;
  // Says what the method takes, with an example when the binding gave no argument at all.
  auto wrongArgument = [&](const char* example) {
    std::string m = parsed.method + " takes " + ArgKindName(method.param);
    // The kind is None for both "Door.Set" and "Door.Set()", so either gets the example; otherwise
    // the message quotes the argument as written.
    if (arg.kind != ArgKind::None) return fail(m + ", not " + arg.written);
    return fail(m + ": write it as " + parsed.className + "." + parsed.method + "(" + example + ")");
  };
  switch (method.param) {
    case ArgKind::None:
      if (arg.kind != ArgKind::None) return fail(parsed.method + " takes no argument, not " + arg.written);
      break;
    case ArgKind::Int:
      if (arg.kind != ArgKind::Int) return wrongArgument("1");
      // The parser accepts anything that fits a long long, so 3000000000 gets this far and is
      // refused here instead of being cut down to another int.
      if (arg.whole < std::numeric_limits<int>::min() || arg.whole > std::numeric_limits<int>::max()) {
        return fail(arg.written + " is out of range for " + parsed.method + "'s whole number");
      }
      out.value = static_cast<int>(arg.whole);
      break;
    case ArgKind::Float:
      // A whole number is fine for a float parameter, since the parser stored it in number as
      // well. The limit below stops values such as 1e39, which a double holds but a float can't.
      if (arg.kind != ArgKind::Int && arg.kind != ArgKind::Float) return wrongArgument("0.5");
      if (std::fabs(arg.number) > std::numeric_limits<float>::max()) {
        return fail(arg.written + " is out of range for " + parsed.method + "'s number");
      }
      out.value = static_cast<float>(arg.number);
      break;
    case ArgKind::Text:
      if (arg.kind != ArgKind::Text) return wrongArgument("\\\"text\\\"");
      out.value = arg.text;
      break;
  }
  out.cls = info;
  // Points into the class's own method table, so the BoundCall is usable only as long as that
  // ClassInfo exists.
  out.method = &method;
  return true;
}

// Needs room for count floats in a row at out; the vector codecs pass the address of x. Values are
// written as they are read, so a bad third entry leaves the first two changed.
bool ReadFloats(const nlohmann::json& j, float* out, int count, const std::string& path, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != count) {
    return ctx.Fail(path, "expected a list of " + std::to_string(count) + " numbers");
  }
  for (int i = 0; i < count; ++i) {
    if (!j[i].is_number()) return ctx.Fail(path + "/" + std::to_string(i), "expected a number");
    out[i] = j[i].get<float>();
    if (!std::isfinite(out[i])) return ctx.Fail(path + "/" + std::to_string(i), "number too large");
  }
  return true;
}

bool FieldCodec<Vec4>::Read(const nlohmann::json& j, Vec4& out, const std::string& path, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is checked as well because sscanf ignores trailing characters. With six digits a
    // keeps its 255, so "#ff8000" becomes about (1, 0.502, 0, 1).
    const bool ok6 = s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3;
    const bool ok8 = s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
    if (!ok6 && !ok8) return ctx.Fail(path, "expected a colour like \"#rrggbb\"");
    out = Vec4(r, g, b, a) / 255.0f;
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    // Three numbers leave alpha unset, so it is made opaque first. Any other length goes to the
    // four-number read, whose error then asks for 4 numbers.
    out.a = 1.0f;
    return ReadFloats(j, &out.x, 3, path, ctx);
  }
  return ReadFloats(j, &out.x, 4, path, ctx);
}

}  // namespace engine
