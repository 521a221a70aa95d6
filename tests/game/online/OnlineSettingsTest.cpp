#include "game/online/OnlineSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin_test {
namespace {

using tovrin::OnlineSettings;

class OnlineSettingsTest : public testing::Test {
protected:
    OnlineSettings LoadText(const std::string& text) {
        const auto file = folder.Path() / "online.json";
        engine::test::WriteBytes(file, text);
        return OnlineSettings::Load(file);
    }
    engine::test::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(OnlineSettingsTest, AGoodFileGivesEveryAddress) {
    const auto s = LoadText(R"({"scoreServerUrl":"https://scores.example.test/api/","graphBaseUrl":"https://graph.example.test/",
        "shareLinkUrl":"https://example.test/tovrin","adServerUrl":"http://127.0.0.1:8080/ad",
        "houseVideoUrl":"https://example.test/ghj.mp4","desktopAccessToken":"t0ken"})");
    EXPECT_EQ(s.scoreServerUrl, "https://scores.example.test/api/");
    EXPECT_EQ(s.adServerUrl, "http://127.0.0.1:8080/ad");
    EXPECT_EQ(s.desktopAccessToken, "t0ken");
    EXPECT_EQ(s.FirstAddressOffThisMachine(), "scoreServerUrl (scores.example.test)");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    EXPECT_FALSE(log.Contains("t0ken"));
}

TEST_F(OnlineSettingsTest, ADamagedFileLeavesEverythingOffWithOneLine) {
    for (const char* text : {R"({"adServerUrl":"http://127.0.0.1/ad")", R"(["http://127.0.0.1/ad"])",
                             R"({"adServerUrl":5,"houseVideoUrl":"https://example.test/v.mp4"})", ""}) {
        log.Clear();
        const auto s = LoadText(text);
        for (const auto& a : s.Addresses()) EXPECT_TRUE(a.url->empty()) << text << ": " << a.key;
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1) << text;
        EXPECT_TRUE(log.Contains("every online feature is off")) << text;
    }
    log.Clear();
    const auto missing = OnlineSettings::Load(folder.Path() / "nowhere.json");
    EXPECT_TRUE(missing.adServerUrl.empty());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}

TEST_F(OnlineSettingsTest, AnAddressTheGameMayNotUseLeavesItsFeatureOff) {
    const auto s = LoadText(R"({"scoreServerUrl":"https://scores.example.test/api","adServerUrl":"http://example.test/ad",
        "houseVideoUrl":"file:///etc/passwd","graphBaseUrl":"http://localhost:9/"})");
    EXPECT_EQ(s.scoreServerUrl, "");  // no closing slash
    EXPECT_EQ(s.adServerUrl, "");     // plain http off this machine
    EXPECT_EQ(s.houseVideoUrl, "");
    EXPECT_EQ(s.graphBaseUrl, "http://localhost:9/");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 3);
    // What was dropped still counts where a run must stay on this machine.
    EXPECT_EQ(s.FirstAddressOffThisMachine(), "scoreServerUrl (scores.example.test)");
}

TEST_F(OnlineSettingsTest, TheShippedFileHasEveryFeatureOffAndSaysSoOncePerFeature) {
    const auto s = OnlineSettings::Load(OnlineSettings::DefaultFile());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    s.LogFeaturesOff();
    for (const auto& a : s.Addresses()) {
        EXPECT_TRUE(a.url->empty()) << a.key;
        EXPECT_EQ(log.Count(std::string("Online: no ") + a.key + " set"), 1) << a.key;
    }
    EXPECT_TRUE(s.desktopAccessToken.empty());
}

}  // namespace
}  // namespace tovrin_test
