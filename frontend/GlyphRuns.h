#pragma once
// Splitting a string into runs of one font each. Noto Sans Ethiopic has the Ge'ez
// syllables but no Latin letters or digits, DejaVu Sans the reverse, so an Amharic
// line with a number in it is drawn as several runs side by side.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::frontend {

struct GlyphRun {
    int font = 0;      // index into the caller's font list
    std::string text;  // UTF-8
};

// Whether font `font` has a glyph for the code point.
using GlyphCoverage = std::function<bool(int font, char32_t codePoint)>;

// Code points of UTF-8 text; a malformed sequence reads as U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

// A glyph stays in the current run while that run's font has it (so spaces and shared
// punctuation never break a run); otherwise it goes to the first font in the list that
// has it, and a glyph no font has stays where it is (font 0 at the start).
std::vector<GlyphRun> SplitGlyphRuns(std::string_view text, int fontCount, const GlyphCoverage& provides);

}  // namespace tovrin::frontend
