/*
 * Covers the path from a JSON sound list to samples: Load reads a file, Parse turns text into
 * recipes and SynthesizeClip renders one at a given rate. Bad input costs sound, never a failure:
 * an unusable file gives an empty table, an unusable entry is left out, and both are logged.
 */
#include "engine/audio/SoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace tovrin_test {
namespace {

// Takes absolute values because a waveform's largest swing may be negative. No samples give 0.
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

TEST(SoundTableTest, AnUnreadableFileLogsOnceAndEveryClipPlaysSilent) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tovrin-sound-table-test";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* what;
        std::string text;  // empty: no file
    };
    // The second text breaks off in the middle, the third has an array where an object is needed.
    // The last is well formed, but its padding alone is kMaxFileBytes long, so the text around it
    // takes the file over the limit.
    const Case cases[] = {
        {"missing", ""},
        {"not JSON", "{\"sounds\": {\"Jump\": {\"length\": 0.4,"},
        {"no sounds object", "{\"sounds\": [1, 2]}"},
        {"larger than 1 MB", "{\"sounds\": {}, \"pad\": \"" + std::string(engine::SoundTable::kMaxFileBytes, 'x') + "\"}"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = dir / "sounds.json";
        // Clears what the previous case or an aborted run left behind; otherwise "missing" could
        // find a file.
        std::filesystem::remove(file);
        // The temporary stream closes with this statement, so Load sees the whole text.
        if (!c.text.empty()) std::ofstream(file) << c.text;
        // A new capture for each case, so the counts below start from zero.
        engine::LogCapture log;
        const engine::SoundTable table = engine::SoundTable::Load(file);
        EXPECT_TRUE(table.empty()) << c.what;
        EXPECT_EQ(log.Count("SoundTable"), 1) << c.what;
        EXPECT_EQ(log.Count("every clip plays silent"), 1) << c.what;
    }
    std::filesystem::remove_all(dir);
}

TEST(SoundTableTest, EntriesThatCannotBePlayedAreSkippedWithALineEach) {
    engine::LogCapture log;
    const engine::SoundTable table = engine::SoundTable::Parse(R"({"sounds": {
        "Good": {"length": 0.2, "tones": [{"from": 440, "to": 880}]},
        "Negative": {"length": -1, "tones": [{"from": 440}]},
        "TooLong": {"length": 601, "tones": [{"from": 440}]},
        "NoLength": {"tones": [{"from": 440}]},
        "Infrasound": {"length": 0.2, "tones": [{"from": 10}]},
        "UltrasoundGlide": {"length": 0.2, "tones": [{"from": 440, "to": 25000}]},
        "HighNote": {"length": 2, "melodies": [{"notes": [60, 200]}]},
        "BadWave": {"length": 0.2, "tones": [{"from": 440, "wave": "organ"}]},
        "Loud": {"length": 0.2, "peak": 3, "tones": [{"from": 440}]},
        "NotAnObject": 7
    }})",
                                                               "test");
    ASSERT_NE(table.Find("Good"), nullptr);
    EXPECT_EQ(table.recipes().size(), 1u);
    // Ten entries less the good one: each of the other nine breaks one rule and is named in its
    // own line.
    EXPECT_EQ(log.Count("SoundTable: sound \""), 9);
    EXPECT_EQ(table.Find("Missing"), nullptr);
}

TEST(SoundTableTest, AClipHasItsLengthAtTheRateAndStaysWithinFullScale) {
    // The gains of 50, 50 and 80 would go far beyond full scale if simply added, so the result
    // must be brought down to the requested peak of 1.
    const engine::SoundTable table = engine::SoundTable::Parse(R"({"sounds": {
        "Loud": {"length": 0.3, "peak": 1, "tones": [{"from": 200, "gain": 50, "wave": "square"},
                                                      {"from": 300, "gain": 50}],
                 "noises": [{"gain": 80}]}
    }})",
                                                               "test");
    const engine::ClipRecipe* loud = table.Find("Loud");
    ASSERT_NE(loud, nullptr);
    for (int rate : {22050, 44100, 48000}) {
        const std::vector<float> samples = engine::SynthesizeClip(*loud, rate, "Loud");
        // Rounds rather than truncates, as 0.3 has no exact binary form. The lengths are 6615,
        // 13230 and 14400 samples.
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(0.3 * rate))) << rate;
        EXPECT_LE(Peak(samples), 1.0f) << rate;
        // The lower bound catches a clip that stays within range only because it is nearly silent.
        EXPECT_GT(Peak(samples), 0.9f) << rate;
    }
    EXPECT_EQ(engine::SynthesizeClip(*loud, 48000, "Loud"), engine::SynthesizeClip(*loud, 48000, "Loud"))
        << "the same noise at every launch";
}

}  // namespace
}  // namespace tovrin_test
