#pragma once
// Breaking a text into the lines a box of a given width shows, as a UI text wraps.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::frontend {

// Width of a piece of text in pixels.
using TextMeasure = std::function<float(std::string_view)>;

// Lines at each '\n', then at spaces where a line would grow wider than maxWidth; a
// word wider than the box on its own gets a line to itself and overflows. A maxWidth
// of 0 or less wraps at '\n' only.
std::vector<std::string> WrapLines(std::string_view text, float maxWidth, const TextMeasure& measure);

}  // namespace tovrin::frontend
