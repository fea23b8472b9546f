#pragma once
// A button's binding as a scene file writes it: "Class.Method", or "Class.Method(ARG)" with one
// constant argument, which is one of
//   a whole number            3   -1          (an int or a float parameter)
//   a number with a point     0.5 -2.25 1e3   (a float parameter)
//   a text in double quotes   "hello"         (a string parameter; \" and \\ are its only escapes)
// In JSON the quotes are escaped: "onClick": "Npc.Say(\"hello\")".
#include <string>
#include <string_view>

namespace engine {

enum class ArgKind { None, Int, Float, Text };

struct MethodArg {
  ArgKind kind = ArgKind::None;
  long long whole = 0;  // Int; any size that fits, the method's type decides what is too large
  double number = 0.0;  // Float (and Int, as a number)
  std::string text;     // Text, unescaped
  std::string written;  // the argument as the file has it, for messages
};

struct MethodBinding {
  std::string className;
  std::string method;
  MethodArg arg;
};

// False, with *why saying what is wrong, when `text` is not a binding of that form.
bool ParseMethodBinding(std::string_view text, MethodBinding& out, std::string* why);

const char* ArgKindName(ArgKind kind);  // "no argument", "a whole number", ...

}  // namespace engine
