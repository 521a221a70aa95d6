/*
 * Decodes UTF-8 into code points, gives each one a font and encodes them again into runs of text.
 * SplitGlyphRuns drives the other two: DecodeUtf8 yields code points, and AppendUtf8 writes each
 * to the run it lands in. Malformed input has become U+FFFD by then, so the text of a run is
 * well-formed UTF-8 even where the source was not.
 */
#include "frontend/GlyphRuns.h"

namespace tovrin::frontend {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are refused here and the
    // overlong test in DecodeUtf8 needs no case for two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // No code point takes less than one byte, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            // Only one byte is skipped, so a valid character right after a broken lead is still
            // read; a sequence cut off by the end gives one U+FFFD for each byte left.
            ++i;
            continue;
        }
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For E1 88 80 it is 0x0F and leaves 1; the next
        // bytes add six bits each, giving 0x48 and then 0x1200.
        char32_t cp = lead & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (!ok || overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Expects a code point up to U+10FFFF, which DecodeUtf8 guarantees; a larger one would not fit the
// four-byte form.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::vector<GlyphRun> SplitGlyphRuns(std::string_view text, int fontCount, const GlyphCoverage& provides) {
    std::vector<GlyphRun> runs;
    for (char32_t cp : DecodeUtf8(text)) {
        int font = -1;
        // The current run's font is asked before the list, so an earlier font that also has the
        // glyph does not split the run.
        if (!runs.empty() && provides(runs.back().font, cp)) {
            font = runs.back().font;
        } else {
            for (int f = 0; f < fontCount; ++f) {
                if (provides(f, cp)) {
                    font = f;
                    break;
                }
            }
            // With no fonts at all, this puts the whole text into one run of font 0.
            if (font < 0) font = runs.empty() ? 0 : runs.back().font;
        }
        if (runs.empty() || runs.back().font != font) runs.push_back(GlyphRun{font, {}});
        AppendUtf8(runs.back().text, cp);
    }
    return runs;
}

}  // namespace tovrin::frontend
