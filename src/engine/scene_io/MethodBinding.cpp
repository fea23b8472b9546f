/*
 * Parses the text of a button binding into a class name, a method name and at most one constant
 * argument. ParseMethodBinding splits at the first parenthesis, checks both names, and passes the
 * trimmed inside to ParseText or ParseNumber by its first character. Only the form is judged here;
 * whether the class and method exist and accept the argument is decided by Registry::Bind.
 * Failures go through Fail, which fills the optional message and returns false.
 */
#include "engine/scene_io/MethodBinding.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool Fail(std::string* why, std::string message) {
  if (why) *why = std::move(message);
  return false;
}

// Letters, digits and underscores, not starting with a digit: "Door_2" passes, "2Door" and "A.B"
// do not. The casts matter because the cctype functions are undefined for negative char values.
bool IsName(std::string_view s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char ch : s) {
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool ParseText(std::string_view s, MethodArg& arg, std::string* why) {
  // s starts with the opening quote.
  std::string text;
  for (size_t i = 1; i < s.size(); ++i) {
    const char ch = s[i];
    if (ch == '"') {
      // An unescaped quote must be the last character, which also refuses a second argument, as in
      // "a", "b".
      if (i + 1 != s.size()) return Fail(why, "nothing may follow the closing quote of the argument");
      arg.kind = ArgKind::Text;
      arg.text = std::move(text);
      return true;
    }
    if (ch == '\\') {
      if (i + 1 == s.size() || (s[i + 1] != '"' && s[i + 1] != '\\')) {
        return Fail(why, "in a text argument only \\\" and \\\\ may follow a backslash");
      }
      // Steps over the backslash and takes the next character as it is, so an escaped quote
      // doesn't end the text.
      text += s[++i];
      continue;
    }
    text += ch;
  }
  return Fail(why, "the text argument has no closing quote");
}

// Needs a non-empty s. An empty message means "not shaped like a number", which lets the caller
// give its general message; a filled one means the shape was right but the value doesn't fit. The
// shape is checked by hand because from_chars alone would also take forms such as "5.".
bool ParseNumber(std::string_view s, MethodArg& arg, std::string* why) {
  // Plain decimal only: an optional minus, digits, then optionally a point with digits and an exponent.
  size_t i = s.front() == '-' ? 1 : 0;
  const size_t digits = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  bool whole = true;
  if (i == digits) return Fail(why, "");
  if (i < s.size() && s[i] == '.') {
    whole = false;
    const size_t frac = ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == frac) return Fail(why, "");
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    whole = false;
    if (++i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t exp = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == exp) return Fail(why, "");
  }
  if (i != s.size()) return Fail(why, "");
  const char* end = s.data() + s.size();
  // The double is filled for whole numbers too, so 3 can later serve a float parameter; arg.whole
  // is filled only without a point or exponent, so 1e3 counts as Float.
  auto [p, ec] = std::from_chars(s.data(), end, arg.number);
  if (ec != std::errc() || p != end || !std::isfinite(arg.number)) {
    return Fail(why, "the argument " + std::string(s) + " is out of range");
  }
  if (whole) {
    auto [q, ec2] = std::from_chars(s.data(), end, arg.whole);
    if (ec2 != std::errc() || q != end) return Fail(why, "the argument " + std::string(s) + " is out of range");
  }
  arg.kind = whole ? ArgKind::Int : ArgKind::Float;
  return true;
}

}  // namespace

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::Text: return "a text in double quotes";
  }
  return "?";
}

bool ParseMethodBinding(std::string_view text, MethodBinding& out, std::string* why) {
  out = MethodBinding{};
  // The first parenthesis ends the names, so a dot in 0.5 or a parenthesis inside a quoted text
  // can't be mistaken for part of them.
  const size_t open = text.find('(');
  const std::string_view head = text.substr(0, open);
  const size_t dot = head.find('.');
  if (dot == std::string_view::npos || !IsName(head.substr(0, dot)) || !IsName(head.substr(dot + 1))) {
    return Fail(why, "expected \"Class.Method\" or \"Class.Method(argument)\"");
  }
  out.className = head.substr(0, dot);
  out.method = head.substr(dot + 1);
  if (open == std::string_view::npos) return true;
  if (text.back() != ')') return Fail(why, "the argument list must end with ) and nothing after it");
  // The text ends with ) and open is at (, so the length can't go below zero. "Door.Open()" gives
  // an empty inside and means the same as "Door.Open".
  const std::string_view inner = Trim(text.substr(open + 1, text.size() - open - 2));
  out.arg.written = inner;
  if (inner.empty()) return true;
  if (inner.front() == '"') return ParseText(inner, out.arg, why);
  std::string numberWhy;
  if ((std::isdigit(static_cast<unsigned char>(inner.front())) || inner.front() == '-') &&
      ParseNumber(inner, out.arg, &numberWhy)) {
    return true;
  }
  if (!numberWhy.empty()) return Fail(why, numberWhy);
  return Fail(why, "the argument " + std::string(inner) +
                       " is not a whole number, a number like 0.5 or a text in double quotes (one argument only)");
}

}  // namespace engine
