#pragma once
// The lines a UI text is drawn as: its own line breaks, plus a break wherever a line runs wider than
// its box, at the last space that still fits or between Japanese characters, as a wrapping text box does.
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

using TextWidthFn = std::function<float(std::string_view)>;  // drawn width of a piece, in maxWidth's units

// Appends the lines of `text` to `out` as views into `text`, without the spaces at a wrap.
// A word wider than the box keeps a line of its own; maxWidth <= 0 only splits at the line breaks.
void WrapText(std::string_view text, float maxWidth, const TextWidthFn& width, std::vector<std::string_view>& out);

}  // namespace engine
