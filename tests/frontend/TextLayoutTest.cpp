/*
 * Checks where WrapLines breaks text, handing it TenPerByte as the measuring function so that the
 * expected lines can be worked out by counting bytes.
 */
#include "frontend/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin::frontend {
namespace {

// Ten pixels a byte keeps the widths easy to reason about.
float TenPerByte(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

TEST(TextLayout, WrapsAtSpacesToFitTheBox) {
    struct Case {
        const char* what;
        std::string text;
        // In the same pixels as the measure; 0 turns wrapping off.
        float width;
        std::vector<std::string> lines;
    };
    // In the third row "run far" measures 70 and "run far away" 120, over the 100 allowed, so the
    // break falls before "away" and its space is dropped.
    const Case cases[] = {
        {"fits on one line", "run far", 100, {"run far"}},
        {"exactly the width still fits", "run far", 70, {"run far"}},
        {"breaks between words", "run far away now", 100, {"run far", "away now"}},
        {"a word wider than the box gets its own line", "a extraordinary b", 50, {"a", "extraordinary", "b"}},
        {"newlines always break", "one\ntwo", 1000, {"one", "two"}},
        {"an empty line between paragraphs stays", "one\n\ntwo", 1000, {"one", "", "two"}},
        {"no width: newlines only", "run far away now", 0, {"run far away now"}},
        {"empty text is one empty line", "", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapLines(c.text, c.width, TenPerByte), c.lines) << c.what;
}

}  // namespace
}  // namespace tovrin::frontend
