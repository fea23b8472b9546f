#include "engine/ui/TextWrap.h"

#include <cstdint>

namespace engine {
namespace {

// Decodes the UTF-8 sequence at s[i] and moves i past it; a stray byte reads as itself.
std::uint32_t Next(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
  std::uint32_t cp = extra ? b0 & (0x3F >> extra) : b0;
  for (int k = 0; k < extra && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

// Japanese runs on without spaces, so a line may break between any two of its characters...
bool IsCjk(std::uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// ...except before closing punctuation, small kana and the long-vowel mark, or after an opening bracket.
bool NoBreakBefore(std::uint32_t c) {
  static constexpr std::u32string_view kSet = U"、。，．・：；！？）」』】〕ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  return kSet.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}
bool NoBreakAfter(std::uint32_t c) {
  static constexpr std::u32string_view kSet = U"（「『【〔";
  return kSet.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// The first place after `from` where the line may end: before a space, between Japanese characters, or its end.
std::size_t NextBreak(std::string_view s, std::size_t from) {
  std::size_t i = from;
  std::uint32_t prev = Next(s, i);
  while (i < s.size()) {
    std::size_t j = i;
    const std::uint32_t c = Next(s, j);
    if (c == ' ') return i;
    if ((IsCjk(c) || IsCjk(prev)) && prev != ' ' && !NoBreakBefore(c) && !NoBreakAfter(prev)) return i;
    prev = c;
    i = j;
  }
  return s.size();
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::size_t SkipSpaces(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

void WrapLine(std::string_view line, float maxWidth, const TextWidthFn& width, std::vector<std::string_view>& out) {
  if (maxWidth <= 0.0f || width(line) <= maxWidth) {
    out.push_back(line);
    return;
  }
  const std::size_t before = out.size();
  std::size_t start = SkipSpaces(line, 0);
  while (start < line.size()) {
    std::size_t fit = NextBreak(line, start);  // the first word goes on the line even when it is too wide
    while (fit < line.size()) {
      const std::size_t next = NextBreak(line, fit);
      if (width(TrimRight(line.substr(start, next - start))) > maxWidth) break;
      fit = next;
    }
    out.push_back(TrimRight(line.substr(start, fit - start)));
    start = SkipSpaces(line, fit);
  }
  if (out.size() == before) out.push_back(line.substr(0, 0));
}

}  // namespace

void WrapText(std::string_view text, float maxWidth, const TextWidthFn& width, std::vector<std::string_view>& out) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    WrapLine(line, maxWidth, width, out);
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace engine
