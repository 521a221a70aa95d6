/*
 * Checks the settings store from two sides: the text it writes and reads, and the files it leaves
 * on disk. Most format tests stay in memory, passing a SettingsData through Serialize and Parse or
 * comparing the text with a document built directly with nlohmann. The load and save tests first
 * plant chosen bytes under the main, backup or neighbouring names in a TempFolder, then call Load
 * or Save and inspect both the returned values and the files. Where messages matter, a LogCapture
 * is created ahead of the calls whose lines are counted, because the log is as much a part of the
 * expected behaviour as the data.
 */
#include "engine/settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/settings/TempFolder.h"

namespace engine {
namespace {

using Json = nlohmann::json;

TEST(SettingsFileFormat, WritesOneObjectWithAnIntFloatAndStringSection) {
    SettingsData data;
    data.ints["lives"] = 3;
    data.floats["volume"] = 1.0f;
    data.strings["name"] = "Ada";

    const Json doc = Json::parse(SettingsFile::Serialize(data));
    ASSERT_TRUE(doc.is_object());
    // Exactly three members, so a new top-level section would fail here and has to be a deliberate
    // format change.
    EXPECT_EQ(doc.size(), 3u);
    // A whole-number float must stay a JSON float, or another reader would take it for an int.
    EXPECT_TRUE(doc.at("ints").at("lives").is_number_integer());
    EXPECT_TRUE(doc.at("floats").at("volume").is_number_float());
    EXPECT_TRUE(doc.at("strings").at("name").is_string());

    // Empty data still writes all three sections, each as an empty object rather than leaving it
    // out or writing null.
    const Json empty = Json::parse(SettingsFile::Serialize({}));
    for (const char* section : {"ints", "floats", "strings"}) {
        // The assertion has to stop the test on a missing section, since at() on the next line
        // would throw for an absent key.
        ASSERT_TRUE(empty.contains(section)) << section;
        EXPECT_TRUE(empty.at(section).is_object() && empty.at(section).empty()) << section;
    }
}

TEST(SettingsFileFormat, EveryValueReadsBackBitForBit) {
    // These values lose something under careless printing: the sign of -0.0f, the last digits of
    // 0.1f and 1/3, and the ends of the range down to the smallest subnormal.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            3.14159265f,
                            16777215.0f,
                            1e-30f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min()};
    const std::int32_t ints[] = {0, -1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    // The explicit length 10 (3 letters, the NUL, 6 letters) is needed because construction from a
    // bare literal would stop at the NUL. The last string mixes two-, three- and four-byte UTF-8
    // sequences.
    const std::string strings[] = {"",
                                   "quote \" backslash \\ slash /",
                                   "line\nbreak\ttab\r",
                                   std::string("nul\0inside", 10),
                                   "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x83"};

    SettingsData data;
    for (std::size_t i = 0; i < std::size(floats); ++i) data.floats["f" + std::to_string(i)] = floats[i];
    for (std::size_t i = 0; i < std::size(ints); ++i) data.ints["i" + std::to_string(i)] = ints[i];
    for (std::size_t i = 0; i < std::size(strings); ++i) data.strings["s" + std::to_string(i)] = strings[i];
    // Keys go through the same escaping as values, and the empty key is a legal one that must
    // survive as well.
    data.strings[""] = "empty key";
    data.strings["odd \"key\"\n"] = "odd key";

    const auto back = SettingsFile::Parse(SettingsFile::Serialize(data), "roundtrip.json");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ints, data.ints);
    EXPECT_EQ(back->strings, data.strings);
    // Equal sizes here plus finding each written key below prove that the two key sets are the
    // same, with nothing extra read back.
    ASSERT_EQ(back->floats.size(), data.floats.size());
    for (const auto& [key, value] : data.floats) {
        ASSERT_TRUE(back->floats.count(key)) << key;
        // Bits are compared because == calls -0.0f and 0.0f equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->floats.at(key)), std::bit_cast<std::uint32_t>(value))
            << key << " wrote " << value << " read " << back->floats.at(key);
    }
}

// The document as nlohmann writes it whole, the way every earlier build saved.
std::string WrittenByNlohmann(const SettingsData& data) {
    // The sections are created up front so that an empty map still yields {}; filling them only
    // through the loops would leave such a section out.
    Json doc = Json::object();
    doc["ints"] = Json::object();
    doc["floats"] = Json::object();
    doc["strings"] = Json::object();
    for (const auto& [key, value] : data.ints) doc["ints"][key] = value;
    // nlohmann dumps NaN and infinity as null, so they are turned into 0.0 first. Finite floats
    // are widened to double and get the double's digits: 0.1f is written as 0.10000000149011612.
    for (const auto& [key, value] : data.floats) doc["floats"][key] = std::isfinite(value) ? static_cast<double>(value) : 0.0;
    for (const auto& [key, value] : data.strings) doc["strings"][key] = value;
    // Indents by two spaces, leaves UTF-8 text unescaped, and replaces invalid bytes with U+FFFD
    // where the default handler would throw. dump() ends without a newline, so one is added.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

TEST(SettingsFileFormat, WritesTheBytesNlohmannWrites) {
    // Beyond the extremes, 1e15f and 1e16f, and 1e-4f and 1e-5f, lie near the sizes where nlohmann
    // changes between plain digits and an exponent, which a separate writer has to match exactly.
    const float floats[] = {0.0f, -0.0f, 1.0f, 0.1f, -123.456f, 1.0f / 3.0f, 16777215.0f, 1e15f, 1e16f, 1e-4f,
                            1e-5f, 1e-30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::quiet_NaN()};
    SettingsData plain;
    for (std::size_t i = 0; i < std::size(floats); ++i) plain.floats["f" + std::to_string(i)] = floats[i];
    for (const std::int32_t value : {0, -1, 7, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()}) {
        plain.ints["i" + std::to_string(value)] = value;
    }
    plain.strings["escapes"] = "quote \" backslash \\ slash / \b\f\n\r\t";
    // Ten bytes counted by hand, since the text holds a NUL. Control characters below 0x20 must be
    // escaped, while 0x7f is written as it is when non-ASCII output is allowed.
    plain.strings["controls"] = std::string("nul\0 \x01 \x1f \x7f", 10);
    plain.strings[""] = "";
    plain.strings["odd \"key\"\n"] = "odd key";
    // Both variants start from the plain data and add one feature each, so the label of a failing
    // case points to the text that caused it.
    SettingsData accented = plain;
    accented.strings["name"] = "Abebe Zo\xc3\xab";
    SettingsData broken = plain;
    // The bad byte sits in a key, and an int's key at that, so replacement has to cover keys in
    // every section and not just string values.
    broken.ints["bad\xff key"] = 1;

    struct Case {
        const char* what;
        SettingsData data;
    };
    const Case cases[] = {{"empty", {}}, {"plain text", plain}, {"UTF-8 text", accented}, {"bytes that are not UTF-8", broken}};
    LogCapture log;
    // Whole texts are compared, so key order, indentation, number spelling and the final newline
    // all count.
    for (const Case& c : cases) EXPECT_EQ(SettingsFile::Serialize(c.data), WrittenByNlohmann(c.data)) << c.what;
}

TEST(SettingsFileFormat, NonFiniteFloatIsWrittenAsZeroWithAWarning) {
    LogCapture log;
    SettingsData data;
    data.floats["nan"] = std::numeric_limits<float>::quiet_NaN();
    data.floats["inf"] = -std::numeric_limits<float>::infinity();

    const auto back = SettingsFile::Parse(SettingsFile::Serialize(data), "nonfinite.json");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->floats.at("nan"), 0.0f);
    EXPECT_EQ(back->floats.at("inf"), 0.0f);
    // One warning for each replaced value, not one for the whole document.
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("'nan'"));
}

TEST(SettingsFileFormat, BytesThatAreNotUtf8NeverBreakTheFile) {
    SettingsData data;
    data.strings["bad"] = "ok\xff\xfe";
    const auto back = SettingsFile::Parse(SettingsFile::Serialize(data), "utf8.json");
    ASSERT_TRUE(back.has_value());
    // StorableString tells in advance what a string will be after a save and a load, so the two
    // must agree on how bad bytes are replaced.
    EXPECT_EQ(back->strings.at("bad"), SettingsFile::StorableString("ok\xff\xfe"));
    // The bytes ef bf bd are U+FFFD in UTF-8, and one bad byte becomes one such character. Valid
    // text, as on the next line, comes back unchanged.
    EXPECT_EQ(SettingsFile::StorableString("ok\xff"), "ok\xef\xbf\xbd");
    EXPECT_EQ(SettingsFile::StorableString("caf\xc3\xa9"), "caf\xc3\xa9");
}

TEST(SettingsFileFormat, RejectsTextThatIsNotASettingsDocument) {
    // Four kinds of failure: broken, cut short or trailing text; valid JSON whose root is not an
    // object; a known section that is not an object; and 1e400, which overflows a double and so
    // makes nlohmann's parser reject the whole text.
    const char* damaged[] = {
        "",
        "{not json",
        "{\"ints\": {\"a\": 1}",
        "{\"ints\": {}} trailing",
        "[1, 2]",
        "42",
        "null",
        "\"text\"",
        "{\"ints\": 5}",
        "{\"floats\": [1.5]}",
        "{\"strings\": \"x\"}",
        "{\"ints\": {\"a\": 1e400}}",
    };
    for (const char* text : damaged) {
        // A fresh capture for each text keeps the count below at one error per rejected document.
        LogCapture log;
        EXPECT_FALSE(SettingsFile::Parse(text, "damaged.json").has_value()) << text;
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << text;
        EXPECT_TRUE(log.Contains("damaged.json")) << text;
    }
}

TEST(SettingsFileFormat, MissingSectionsAreEmpty) {
    LogCapture log;
    const auto none = SettingsFile::Parse("{}", "a.json");
    ASSERT_TRUE(none.has_value());
    // An empty object is a valid document without settings: Parse returns a value equal to default
    // data, not an empty optional.
    EXPECT_EQ(*none, SettingsData{});

    const auto some = SettingsFile::Parse(R"({"strings": {"name": "Ada"}})", "b.json");
    ASSERT_TRUE(some.has_value());
    EXPECT_EQ(some->strings.at("name"), "Ada");
    EXPECT_TRUE(some->ints.empty());
    // Absent sections are normal, so neither document may produce a log line of any level.
    EXPECT_TRUE(log.lines().empty());
}

// One entry to place in a document: json is the raw JSON text of its value, and kept says whether
// Parse must return it or drop it with a log line.
struct EntryCase {
    const char* section;
    const char* key;
    const char* json;
    bool kept;
};

// All cases go into a single document, so this also shows that a bad entry costs only itself and
// leaves its neighbours readable. The numeric rows sit on the limits: 2147483647 is kept and
// 2147483648, one above the int32 range, is dropped, while 1.5 is not cut down to 1.
TEST(SettingsFileFormat, SkipsOnlyTheEntriesOfTheWrongKind) {
    // Secret-looking strings in bad entries check that log lines carry keys, never values.
    const EntryCase cases[] = {
        {"ints", "max", "2147483647", true},
        {"ints", "min", "-2147483648", true},
        {"ints", "textInt", "\"s3cret-a\"", false},
        {"ints", "fraction", "1.5", false},
        {"ints", "tooBig", "2147483648", false},
        {"ints", "tooSmall", "-2147483649", false},
        {"ints", "flag", "true", false},
        {"floats", "half", "0.5", true},
        {"floats", "whole", "2", true},
        {"floats", "huge", "1e300", false},
        {"floats", "textFloat", "\"s3cret-b\"", false},
        {"floats", "nothing", "null", false},
        {"strings", "name", "\"Ada\"", true},
        {"strings", "number", "5", false},
        {"strings", "nested", "{\"s3cret-c\": 1}", false},
        // The same key under two kinds: the int wins, the others are dropped.
        {"ints", "shared", "7", true},
        {"floats", "shared", "2.5", false},
        {"strings", "shared", "\"s3cret-d\"", false},
    };
    Json doc;
    // An unknown section does not fail the document and is not an error, but the log must name it.
    // Indexing the null doc by key turns it into an object.
    doc["extra"]["k"] = 1;
    for (const auto& c : cases) doc[c.section][c.key] = Json::parse(c.json);

    LogCapture log;
    const auto data = SettingsFile::Parse(doc.dump(), "entries.json");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("'extra'"));

    for (const auto& c : cases) {
        const std::string section = c.section;
        const Json expected = Json::parse(c.json);
        // Presence is looked up only in the case's own section, which is what tells the three
        // "shared" rows apart: the key is found among the ints and must be missing from the other
        // two maps.
        const bool present = section == "ints"     ? data->ints.count(c.key) > 0
                             : section == "floats" ? data->floats.count(c.key) > 0
                                                   : data->strings.count(c.key) > 0;
        EXPECT_EQ(present, c.kept) << section << " " << c.key;
        if (!c.kept) {
            // The message must name both section and key, for example: ints entry 'fraction'.
            EXPECT_TRUE(log.Contains(section + " entry '" + c.key + "'")) << c.key;
            // A dropped key has no stored value, and at() below would throw for it.
            continue;
        }
        if (section == "ints") {
            EXPECT_EQ(data->ints.at(c.key), expected.get<std::int32_t>()) << c.key;
        }
        if (section == "floats") {
            // The row "whole" holds the JSON integer 2, which a float section accepts and reads as
            // 2.0f.
            EXPECT_EQ(data->floats.at(c.key), expected.get<float>()) << c.key;
        }
        if (section == "strings") {
            EXPECT_EQ(data->strings.at(c.key), expected.get<std::string>()) << c.key;
        }
    }
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

TEST(SettingsFileFormat, AFileAnEarlierBuildWroteLoadsWhole) {
    const std::string golden = test::ReadBytes(test::TestDataPath("stores-v1/settings.json"));
    // Stops here if the golden bytes are empty, as the comparisons below would then mean nothing.
    ASSERT_FALSE(golden.empty());
    test::TempFolder folder;
    SettingsFile file(folder.Path());
    // The test works on a copy in the temporary folder, so the Save further down never writes over
    // the golden file.
    test::WriteBytes(file.MainPath(), golden);

    LogCapture log;
    const SettingsData data = file.Load();
    EXPECT_TRUE(log.lines().empty());
    const std::map<std::string, std::int32_t, std::less<>> ints = {
        {"DistanceRunOnEscape", 2147483647}, {"HighScore", 98765},    {"LanguageSelection", 2},
        {"LastDayFacebookShared", -3},       {"RewardFacebookLogin", 0}, {"TotalGems", 1234},
        {"TotalKolos", 0},                   {"ViewDemoShown", 1},
    };
    EXPECT_EQ(data.ints, ints);
    ASSERT_EQ(data.floats.size(), 1u);
    // 0.1f has no exact binary form, so equal bits show that the digits in the file were precise
    // enough.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(data.floats.at("MusicVolume")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(data.strings.size(), 11u);
    EXPECT_EQ(data.strings.at("PlayerName"), "Abebe Zo\xc3\xab");
    EXPECT_EQ(data.strings.at("LastLevel"), "Level1");

    // Layout, indentation and key order are part of the format: the same values write the same bytes.
    EXPECT_EQ(SettingsFile::Serialize(data), golden);
    // Save has to put the same bytes on disk as Serialize returns, with nothing added on the way.
    ASSERT_TRUE(file.Save(data));
    EXPECT_EQ(test::ReadBytes(file.MainPath()), golden);
}

TEST(SettingsFileLoad, FallingBackToTheBackupLeavesItsGoodBytesInPlace) {
    test::TempFolder folder;
    SettingsFile file(folder.Path());
    SettingsData good;
    good.ints["coins"] = 10;
    good.strings["name"] = "Ada";
    const std::string goodBytes = SettingsFile::Serialize(good);
    const std::string damaged = "{\"ints\": {oops";
    test::WriteBytes(file.BackupPath(), goodBytes);
    test::WriteBytes(file.MainPath(), damaged);

    LogCapture log;
    EXPECT_EQ(file.Load(), good);
    // Three outcomes of one Load: the backup is untouched, the main file holds the backup's bytes
    // again, and the unreadable text is kept under .damaged. Had the damaged main file been
    // rotated into the backup, the last good copy would be gone.
    EXPECT_EQ(test::ReadBytes(file.BackupPath()), goodBytes);
    EXPECT_EQ(test::ReadBytes(file.MainPath()), goodBytes);
    EXPECT_EQ(test::ReadBytes(file.MainPath().string() + ".damaged"), damaged);
    // Should the restored file be damaged again, the backup still saves the day.
    test::WriteBytes(file.MainPath(), damaged);
    EXPECT_EQ(file.Load(), good);
}

TEST(SettingsFileLoad, KeepsAThousandAndOneDamagedCopiesThenLeavesTheFileWhereItIs) {
    test::TempFolder folder;
    SettingsFile file(folder.Path());
    const std::string main = file.MainPath().string();
    // .damaged, then .damaged.1 up to .damaged.1000.
    test::WriteBytes(main + ".damaged", "older");
    // Fills .damaged.1 to .damaged.999, which with the plain .damaged makes 1000 taken names and
    // leaves only .damaged.1000 free.
    for (int n = 1; n < 1000; ++n) test::WriteBytes(main + ".damaged." + std::to_string(n), "older");

    LogCapture log;
    test::WriteBytes(main, "last one kept");
    // There is no backup in this folder, so an unreadable main file loads as default data.
    EXPECT_EQ(file.Load(), SettingsData{});
    EXPECT_EQ(test::ReadBytes(main + ".damaged.1000"), "last one kept");
    EXPECT_FALSE(std::filesystem::exists(main));

    // Cleared so that the message looked for at the end can only come from the second load.
    log.Clear();
    test::WriteBytes(main, "no room left");
    EXPECT_EQ(file.Load(), SettingsData{});
    EXPECT_FALSE(std::filesystem::exists(main + ".damaged.1001"));
    // With every name taken, the unreadable file stays under its own name: no older copy is
    // overwritten and the contents are not lost.
    EXPECT_EQ(test::ReadBytes(main), "no room left");
    EXPECT_EQ(test::ReadBytes(main + ".damaged.1000"), "last one kept");
    EXPECT_TRUE(log.Contains("could not keep a copy"));
}

// A kill between the backup's rename and the main file's leaves both names on one file; the next
// start gives the backup a copy of its own, so no save leaves a linked temporary behind.
TEST(SettingsFileLoad, AMainFileThatIsItsOwnBackupGetsABackupOfItsOwn) {
    test::TempFolder folder;
    SettingsFile file(folder.Path());
    SettingsData stored;
    stored.ints["coins"] = 10;
    const std::string bytes = SettingsFile::Serialize(stored);
    test::WriteBytes(file.MainPath(), bytes);
    // A hard link gives one file two names, so writing through either name would change both.
    std::filesystem::create_hard_link(file.MainPath(), file.BackupPath());

    LogCapture log;
    EXPECT_EQ(file.Load(), stored);
    // equivalent() is true while both names lead to the same file, so false means that Load has
    // separated them.
    EXPECT_FALSE(std::filesystem::equivalent(file.MainPath(), file.BackupPath()));
    SettingsData next = stored;
    next.ints["coins"] = 11;
    ASSERT_TRUE(file.Save(next));
    // The save moves the previous contents, with 10 coins, into the backup while the main file
    // receives 11.
    EXPECT_EQ(test::ReadBytes(file.BackupPath()), bytes);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Counts everything in the folder, so a leftover temporary is caught whatever its name.
    EXPECT_EQ(names.size(), 2u) << "no temporary left beside settings.json and its backup";
}

TEST(SettingsFileLoad, TemporariesOfCopiesAKillCutShortAreRemoved) {
    test::TempFolder folder;
    SettingsFile file(folder.Path());
    const std::string main = file.MainPath().string();
    // The leftovers differ in their base name, number and ending, and share the .tmp part that
    // marks an unfinished copy. The .unverified file below lacks it and must stay.
    for (const char* left : {".unverified.tmp.x", ".unverified.1.tmp.0123456789abcdef", ".damaged.tmp"}) {
        test::WriteBytes(main + left, "cut short");
    }
    test::WriteBytes(main + ".unverified", "a copy kept on purpose");
    // No main file exists here, so the clean-up has to run even when there is nothing to load.
    file.Load();
    EXPECT_FALSE(std::filesystem::exists(main + ".unverified.tmp.x"));
    EXPECT_FALSE(std::filesystem::exists(main + ".unverified.1.tmp.0123456789abcdef"));
    EXPECT_FALSE(std::filesystem::exists(main + ".damaged.tmp"));
    EXPECT_EQ(test::ReadBytes(main + ".unverified"), "a copy kept on purpose");
}

// An entry that cannot be used is the backup's again, with the entries that belong to it (its
// check), and the file as found stays aside; that file never becomes the backup.
TEST(SettingsFileLoad, AnEntryThatCannotBeUsedComesBackFromTheBackupWithItsCheck) {
    test::TempFolder folder;
    SettingsFile file(folder.Path());
    SettingsData backup;
    backup.ints["HighScore"] = 802;
    backup.strings["HighScore#check"] = "check-of-802";
    backup.ints["coins"] = 4;
    const std::string backupBytes = SettingsFile::Serialize(backup);
    test::WriteBytes(file.BackupPath(), backupBytes);
    // 2147483648 is one above the int32 range, so HighScore is unusable although the document
    // itself parses. Its check string is readable but belongs to another score, and keeping it
    // beside the restored 802 would pair a value with the wrong check.
    const std::string edited =
        R"({"ints": {"HighScore": 2147483648, "coins": 5}, "floats": {}, "strings": {"HighScore#check": "check-of-900"}})";
    test::WriteBytes(file.MainPath(), edited);

    LogCapture log;
    const SettingsData loaded = file.Load();
    EXPECT_EQ(loaded.ints.at("HighScore"), 802);
    EXPECT_EQ(loaded.strings.at("HighScore#check"), "check-of-802");
    // The entry coins is readable in the main file, so its 5 stands and the backup's 4 is not
    // used.
    EXPECT_EQ(loaded.ints.at("coins"), 5);
    EXPECT_EQ(test::ReadBytes(file.MainPath().string() + ".damaged"), edited);
    // One message, although both the score and its check were restored.
    EXPECT_EQ(log.Count("taken from the backup"), 1);

    ASSERT_TRUE(file.Save(loaded));
    // A save normally moves the old main file into the backup. After this load it must not, or the
    // out-of-range score would replace the good 802 there.
    EXPECT_EQ(test::ReadBytes(file.BackupPath()), backupBytes);
    EXPECT_EQ(file.Load(), loaded);
}

// A full disk fails every save the same way: said once, and again only after a save went through.
TEST(SettingsFileSave, RepeatedFailuresOfOneCauseAreSaidOnce) {
    test::TempFolder folder;
    SettingsFile file(folder.Path());
    file.Load();
    SettingsData data;
    // 4096 characters cannot fit under the 100-byte limit set below, so each save fails while it
    // is in force.
    data.strings["big"] = std::string(4096, 'x');
    LogCapture log;
    {
        // The inner block ends the limit before the save that has to succeed.
        test::FileSizeLimit full(100);
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(file.Save(data));
    }
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    ASSERT_TRUE(file.Save(data));
    test::FileSizeLimit full(100);
    EXPECT_FALSE(file.Save(data));
    // The log was not cleared, so 2 is the earlier error plus one new one: the successful save in
    // between allows the same cause to be reported again.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
