/*
 * Covers placeholder filling in phrases and the way Localization looks up words and fonts in
 * per-language JSON files. Lookups go to the current language first, then to English, and end in
 * an empty text with a log line. Localization is reached through static calls, so its state
 * outlives a test; the fixture resets it on both sides and captures the log that the tests count.
 * Most of the fixture's tests write their own phrase folder, then choose a language and look up.
 */
#include "platform/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/PhraseFormat.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/PlantedFiles.h"

namespace tovrin::platform {
namespace {

TEST(PhraseFormatTest, FillsNumberedPlaceholdersAndLeavesEverythingElseAsWritten) {
    // An index with no argument stays as written: "{0}{1}" with the single argument "7" gives
    // "7{1}". Doubled braces are no escape, so "{{0}}" has its inner part filled and keeps the
    // outer pair. The twenty-digit index is beyond 64 bits and must stay literal, not wrap round
    // to a valid argument.
    const struct {
        const char* phrase;
        std::initializer_list<std::string_view> args;
        const char* out;
    } cases[] = {
        {"{0}{1}", {"7"}, "7{1}"},
        {"{1} of {0}", {"25", "3"}, "3 of 25"},
        {"{0}Gems", {"4"}, "4Gems"},
        {"%s %n {x} {} {-1} {0", {"a"}, "%s %n {x} {} {-1} {0"},
        {"{{0}}", {"a"}, "{a}"},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPhrase(c.phrase, c.args), c.out) << c.phrase;
}

class LocalizationTest : public ::testing::Test {
protected:
    // The destructor's Reset runs before the members are destroyed, so the temporary folder still
    // exists at that point.
    LocalizationTest() { Localization::Reset(); }
    ~LocalizationTest() override { Localization::Reset(); }

    // A phrase folder of our own: English and one other language as given.
    void WriteFolder(const std::string& otherName, const std::string& otherText) {
        // "Only English" and the font object are what the fallback tests look for when the other
        // language lacks them.
        Write("English.json", R"({"phrases": {"Yes": "Yes", "Only English": "Here"}, "objects": {"ScaffoldingObject": "DejaVu Sans"}})");
        Write(otherName + ".json", otherText);
        Localization::SetPhraseFolder(folder.Path());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads the file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder.Path() / name) << text; }

    engine::test::TempFolder folder;
    engine::LogCapture log;
};

// No phrase folder is set here, so the lookups use the tables Localization finds by itself. The
// Ethiopic font differs from the English one, so a fallback to English would show up as a wrong
// font for Amharic and Tigrigna.
TEST_F(LocalizationTest, TheShippedTablesGiveEveryLanguageItsFontAndTheirOwnWords) {
    const struct {
        const char* language;
        const char* font;
    } cases[] = {{"English", "DejaVu Sans"}, {"Amharic", "Noto Sans Ethiopic"},
                 {"Tigrigna", "Noto Sans Ethiopic"}, {"Oromiffa", "DejaVu Sans"}};
    for (const auto& c : cases) {
        Localization::SetCurrentLanguage(c.language);
        EXPECT_EQ(Localization::GetTranslatedObject("ScaffoldingObject"), c.font) << c.language;
        EXPECT_EQ(Localization::GetTranslatedObject("RewardReceived"), c.font) << c.language;
        EXPECT_FALSE(Localization::GetTranslation("High Score").empty()) << c.language;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizationTest, AMissingPhraseComesFromEnglishElseReadsEmptyWithOneLinePerKey) {
    WriteFolder("Amharic", R"({"phrases": {"Yes": "አዎ"}})");
    Localization::SetCurrentLanguage("Amharic");
    EXPECT_EQ(Localization::GetTranslation("Yes"), "አዎ");
    EXPECT_EQ(Localization::GetTranslation("Only English"), "Here");
    EXPECT_EQ(Localization::GetTranslatedObject("ScaffoldingObject"), "DejaVu Sans");
    EXPECT_EQ(Localization::GetTranslation("Nowhere"), "");
    EXPECT_EQ(Localization::GetTranslation("Nowhere"), "");
    EXPECT_EQ(Localization::GetTranslatedObject("Nothing"), "");
    // One line is for "Nowhere", although it is asked for twice, and one for "Nothing". The two
    // lookups that English answered add none.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(LocalizationTest, ADamagedOrMissingFileLogsOneLineAndShowsEnglish) {
    const struct {
        const char* name;
        const char* language;
        std::string text;
    } cases[] = {
        {"cut in half", "Amharic", R"({"phrases": {"Yes": "አዎ", "No)"},
        {"not an object", "Amharic", R"(["Yes"])"},
        {"a number for a text", "Amharic", R"({"phrases": {"Yes": 3}})"},
        {"no such file", "Klingon", ""},
    };
    for (const auto& c : cases) {
        Localization::Reset();
        log.Clear();
        // The file is written as Amharic in each case; the "Klingon" case therefore finds no file
        // under its own name.
        WriteFolder("Amharic", c.text);
        Localization::SetCurrentLanguage(c.language);
        EXPECT_EQ(Localization::GetTranslation("Yes"), "Yes") << c.name;
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
        // The chosen language stays current even when its file could not be used.
        EXPECT_EQ(Localization::CurrentLanguage(), c.language) << c.name;
    }
}

// A phrase file that is not a small regular file is never opened in a way that waits or reads
// without bound: one line, and English shows. English itself so planted shows empty texts, with
// that one line and no line per key.
TEST_F(LocalizationTest, APhraseFileThatIsNoSmallRegularFileLogsOneLineAndNeverWaits) {
    namespace fs = std::filesystem;
    std::vector<tovrin_test::PlantedFile> cases(std::begin(tovrin_test::kNotRegularFiles),
                                                std::end(tovrin_test::kNotRegularFiles));
    cases.push_back({"TwoMegabytes", tovrin_test::PlantTwoMegabytes});
    for (const auto& c : cases) {
        for (const char* language : {"Amharic", "English"}) {
            engine::test::TempFolder own;
            Localization::Reset();
            log.Clear();
            Localization::SetPhraseFolder(own.Path());
            engine::test::WriteBytes(own.Path() / "English.json", R"({"phrases": {"Yes": "Yes"}})");
            const fs::path at = own.Path() / (std::string(language) + ".json");
            // English.json was just written, so its path has to be freed before something else can
            // be planted there.
            if (std::string(language) == "English") fs::remove(at);
            c.plant(at, own.Path() / "English.json");
            Localization::SetCurrentLanguage(language);
            const std::string expected = std::string(language) == "English" ? "" : "Yes";
            EXPECT_EQ(Localization::GetTranslation("Yes"), expected) << c.name << " at " << language;
            // "No" is in neither table. Looking it up after "Yes" shows that a second missing key
            // adds no line to the count below.
            if (expected.empty()) EXPECT_EQ(Localization::GetTranslation("No"), "") << c.name;
            // Asserted, not expected, because the next line reads the first entry.
            ASSERT_EQ(log.lines().size(), 1u) << c.name << " at " << language;
            EXPECT_NE(log.lines()[0].text.find(at.string()), std::string::npos) << c.name;
        }
    }
}

}  // namespace
}  // namespace tovrin::platform
