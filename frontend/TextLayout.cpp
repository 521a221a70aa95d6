/*
 * Breaks text into lines in two steps: WrapLines cuts at newlines, then WrapParagraph fills each
 * piece greedily, word by word, asking the caller's measure for widths.
 */
#include "frontend/TextLayout.h"

namespace tovrin::frontend {
namespace {

void WrapParagraph(std::string_view paragraph, float maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
    if (maxWidth <= 0 || paragraph.empty() || measure(paragraph) <= maxWidth) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    std::size_t pos = 0;
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        std::string_view word = paragraph.substr(pos, end - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // With 10 pixels a character and a width of 50, "aa bbb c" gives "aa" and "bbb c": "aa
        // bbb" measures 60, while "bbb c" fits at exactly 50. The check for an empty line keeps an
        // overwide word from pushing a blank line first.
        if (!line.empty() && measure(candidate) > maxWidth) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        if (space == std::string_view::npos) break;
        pos = space + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapLines(std::string_view text, float maxWidth, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (true) {
        std::size_t newline = text.find('\n', pos);
        std::string_view paragraph =
            text.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        WrapParagraph(paragraph, maxWidth, measure, lines);
        // Empty pieces count as lines: "a\n" gives "a" and "", and an empty text gives one empty
        // line.
        if (newline == std::string_view::npos) break;
        pos = newline + 1;
    }
    return lines;
}

}  // namespace tovrin::frontend
