/*
 * Checks how text is split into runs that share one font, and how UTF-8 is decoded and encoded.
 * The run tests hand SplitGlyphRuns a made-up coverage function, so their expected runs rest on
 * the code point ranges written here and need no font files. The UTF-8 tests compare code points
 * directly, then encode them back to bytes.
 */
#include "frontend/GlyphRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin::frontend {
namespace {

// Font 0 stands for DejaVu Sans (Latin, digits, punctuation, space), font 1 for Noto
// Sans Ethiopic (the Ethiopic block, space and the Ethiopic punctuation), as the real
// files cover them.
bool FakeCoverage(int font, char32_t cp) {
    bool ethiopic = cp >= 0x1200 && cp <= 0x139F;
    // Neither font covers U+2603, the bytes E2 98 83 in the cases below: it lies past 0x21FF and
    // outside the Ethiopic range.
    if (font == 0) return cp < 0x0250 || (cp >= 0x2000 && cp <= 0x21FF);
    if (font == 1) return ethiopic || cp == U' ';
    return false;
}

std::vector<std::pair<int, std::string>> Runs(const std::string& text, int fonts = 2) {
    std::vector<std::pair<int, std::string>> out;
    for (const GlyphRun& r : SplitGlyphRuns(text, fonts, FakeCoverage)) out.emplace_back(r.font, r.text);
    return out;
}

TEST(GlyphRuns, EachGlyphGoesToAFontThatHasIt) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<int, std::string>> runs;
    };
    // Both fonts have the space, so it never forces a switch: it stays with font 1 in "ሩጥ " and
    // with font 0 in "3 ". The "!" is only in font 0, so it starts a new run.
    const Case cases[] = {
        {"plain English is one run", "Score 120", {{0, "Score 120"}}},
        {"Amharic words keep the space in their run", "ሰላም ለዓለም", {{1, "ሰላም ለዓለም"}}},
        {"digits inside Amharic switch font and back", "ሩጥ 3 መስመሮች", {{1, "ሩጥ "}, {0, "3 "}, {1, "መስመሮች"}}},
        {"Latin after Amharic", "ሩጥ! go", {{1, "ሩጥ"}, {0, "! go"}}},
        {"a glyph no font has stays in the current run", "ሩ\xE2\x98\x83ጥ", {{1, "ሩ\xE2\x98\x83ጥ"}}},
        {"a glyph no font has at the start goes to the first font",
         "\xE2\x98\x83"
         "a",
         {{0,
           "\xE2\x98\x83"
           "a"}}},
        {"empty text has no runs", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Runs(c.text), c.runs) << c.what;
}

TEST(GlyphRuns, WithOneFontEverythingIsOneRun) {
    EXPECT_EQ(Runs("ሩጥ 3 go", 1), (std::vector<std::pair<int, std::string>>{{0, "ሩጥ 3 go"}}));
}

TEST(GlyphRuns, DecodesUtf8AndReplacesWhatIsNotUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string code;
    };
    // Each rejected byte gives its own U+FFFD, not one for the whole sequence: ED A0 80 becomes
    // three, and the cut-short E1 88 becomes two.
    const Case cases[] = {
        {"ASCII", "Ab1", U"Ab1"},
        {"two, three and four byte forms", "\xC3\xA9\xE1\x88\x80\xF0\x9F\x98\x80", U"\u00E9\u1200\U0001F600"},
        {"a lone continuation byte",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"a sequence cut short at the end", "a\xE1\x88", U"a\uFFFD\uFFFD"},
        {"an overlong form", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.code) << c.what;
}

TEST(GlyphRuns, EncodingWhatWasDecodedGivesTheSameBytes) {
    const std::string text = "Tovrin ቶቭሪን \U0001F3C3 é";
    std::string again;
    for (char32_t cp : DecodeUtf8(text)) AppendUtf8(again, cp);
    EXPECT_EQ(again, text);
}

}  // namespace
}  // namespace tovrin::frontend
