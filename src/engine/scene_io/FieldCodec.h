/*
 * Turns parsed JSON values into typed component fields, with one FieldCodec specialisation per
 * field type. Each Read checks the JSON type first, writes the field in place and returns true, or
 * records an error in the LoadContext and returns false. References to objects and components
 * can't be set while reading, since the named object may not exist yet; they queue a PendingRef
 * that is assigned afterwards. List codecs call the codec of their element type, so lists of any
 * supported type work, references included.
 */
#pragma once
// How a JSON value becomes a component field of each supported type.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// An object reference read by name; it is resolved once the whole file's objects exist.
struct PendingRef {
  std::string objectName;
  std::string path;
  std::function<bool(GameObject*)> assign;  // false: the object lacks what the field needs
};

struct LoadContext {
  std::string file;   // the file being read, for errors
  std::string error;  // the first error: "file: /json/path: what is wrong"
  std::vector<PendingRef> refs;

  // Returns false so that a codec can report and leave in one statement. Only the first message is
  // kept, because later failures are often just its consequences; an empty path is shown as "/",
  // the document root.
  bool Fail(const std::string& path, const std::string& message) {
    if (error.empty()) error = file + ": " + (path.empty() ? "/" : path) + ": " + message;
    return false;
  }
};

// Declared without a body, so a field of a type that has no specialisation fails to compile
// instead of being skipped at load time.
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool& out, const std::string& path, LoadContext& ctx) {
    if (!j.is_boolean()) return ctx.Fail(path, "expected true or false");
    out = j.get<bool>();
    return true;
  }
};

template <>
struct FieldCodec<int> {
  static bool Read(const nlohmann::json& j, int& out, const std::string& path, LoadContext& ctx) {
    // The test is on how the number was written: 2.0 is parsed as a floating-point value and is
    // refused, though its value is whole.
    if (!j.is_number_integer()) return ctx.Fail(path, "expected a whole number");
    out = j.get<int>();
    return true;
  }
};

template <>
struct FieldCodec<float> {
  static bool Read(const nlohmann::json& j, float& out, const std::string& path, LoadContext& ctx) {
    if (!j.is_number()) return ctx.Fail(path, "expected a number");
    out = j.get<float>();
    if (!std::isfinite(out)) return ctx.Fail(path, "number too large");  // past a float's range it reads as infinity
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& out, const std::string& path, LoadContext& ctx) {
    if (!j.is_string()) return ctx.Fail(path, "expected a text");
    out = j.get<std::string>();
    return true;
  }
};

bool ReadFloats(const nlohmann::json& j, float* out, int count, const std::string& path, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
  static bool Read(const nlohmann::json& j, Vec2& out, const std::string& path, LoadContext& ctx) {
    return ReadFloats(j, &out.x, 2, path, ctx);
  }
};

template <>
struct FieldCodec<Vec3> {
  static bool Read(const nlohmann::json& j, Vec3& out, const std::string& path, LoadContext& ctx) {
    return ReadFloats(j, &out.x, 3, path, ctx);
  }
};

// Colours: [r, g, b], [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Vec4> {
  static bool Read(const nlohmann::json& j, Vec4& out, const std::string& path, LoadContext& ctx);
};

template <>
struct FieldCodec<ObjRef> {
  static bool Read(const nlohmann::json& j, ObjRef& out, const std::string& path, LoadContext& ctx) {
    // A null queues nothing and leaves the field with the value it already had.
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.Fail(path, "expected an object name");
    // The lambda keeps a reference to the field itself, so the component, or the list holding the
    // field, must not move or be destroyed before the reference is assigned.
    ctx.refs.push_back({j.get<std::string>(), path, [&out](GameObject* o) {
                          out = ObjRef(o);
                          return true;
                        }});
    return true;
  }
};

template <class C>
struct FieldCodec<CompRef<C>> {
  static bool Read(const nlohmann::json& j, CompRef<C>& out, const std::string& path, LoadContext& ctx) {
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.Fail(path, "expected an object name");
    ctx.refs.push_back({j.get<std::string>(), path, [&out](GameObject* o) {
                          // The file names the object, not the component, so the component is
                          // looked up on it here. If the object has none of class C, the field
                          // becomes an empty reference and false reports the mismatch.
                          C* c = o->GetComponent<C>();
                          out = CompRef<C>(c);
                          return c != nullptr;
                        }});
    return true;
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const nlohmann::json& j, std::vector<E>& out, const std::string& path, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Fail(path, "expected a list");
    out.clear();
    // The full size is set before any element is read: queued references point at the elements,
    // and growing the vector step by step would move them and leave those pointers dangling.
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // The index joins the path, so an error in the third entry of "/doors" is reported at
      // "/doors/2". Entries read before the failure stay in the list.
      if (!FieldCodec<E>::Read(j[i], out[i], path + "/" + std::to_string(i), ctx)) return false;
    }
    return true;
  }
};

}  // namespace engine
