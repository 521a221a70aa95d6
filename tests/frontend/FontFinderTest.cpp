// Fonts by family name through fontconfig, with a fontconfig told of one folder only: the two
// families the phrase files name are found there, and a family it lacks gets one warning and
// a sans font all the same, in the finder and in the game's window.
#include "frontend/FontFinder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "scenes/FullGameValues.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin_test {
namespace {

namespace fs = std::filesystem;
using tovrin::frontend::FontFinder;
using namespace tovrin::frontend::shots;

const std::vector<std::string> kFamilies{"DejaVu Sans", "Noto Sans Ethiopic"};

// A fontconfig configuration whose only font folder holds copies of the two families' files,
// found through the machine's own configuration first. FONTCONFIG_FILE points at it while the
// fixture lives.
class TwoFamilyFonts : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<fs::path> system = FontFinder::FilesFor(kFamilies);
        ASSERT_EQ(system.size(), 2u) << "tools/install-deps installs fonts-dejavu-core and fonts-noto-core";
        fonts = folder.Path() / "fonts";
        fs::create_directories(fonts);
        for (const fs::path& file : system) fs::copy_file(file, fonts / file.filename());
        config = folder.Path() / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              << "<fontconfig><dir>" << fonts.string() << "</dir><cachedir>"
                              << (folder.Path() / "cache").string() << "</cachedir></fontconfig>\n";
        if (const char* old = std::getenv("FONTCONFIG_FILE")) previous = old;
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
    void TearDown() override {
        previous ? setenv("FONTCONFIG_FILE", previous->c_str(), 1) : unsetenv("FONTCONFIG_FILE");
    }

    bool InTestFolder(const std::vector<fs::path>& files) const {
        for (const fs::path& f : files) {
            if (f.parent_path() != fonts) return false;
        }
        return !files.empty();
    }

    engine::test::TempFolder folder;
    fs::path fonts;
    fs::path config;
    std::optional<std::string> previous;
};

TEST_F(TwoFamilyFonts, EachFamilyIsFoundByNameInTheOnlyFolderFontconfigKnows) {
    engine::LogCapture log;
    const std::vector<fs::path> files = FontFinder::FilesFor(kFamilies);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(InTestFolder(files));
    EXPECT_NE(files[0], files[1]);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
}

TEST_F(TwoFamilyFonts, AMissingFamilyWarnsOnceAndTakesTheClosestSansFont) {
    engine::LogCapture log;
    const std::vector<fs::path> files = FontFinder::FilesFor({"No Such Family", "Noto Sans Ethiopic"});
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("No Such Family"));
    EXPECT_TRUE(InTestFolder(files)) << "no stand-in font";
}

// The window's texts with the test configuration: the home screen's captions draw, also when
// English names a family fontconfig lacks.
TEST_F(TwoFamilyFonts, TheWindowDrawsItsTextsWithTheFamiliesAndWithOneMissing) {
    const fs::path data = folder.Path() / "data";
    fs::copy(fs::path(TOVRIN_TEST_DATA_DIR).parent_path().parent_path() / "data", data, fs::copy_options::recursive);
    const tovrin::scenes::FullGameValues::Screen& screen = tovrin::scenes::kScene.screen;
    for (bool missing : {false, true}) {
        if (missing) {
            const fs::path english = data / "phrases/English.json";
            nlohmann::json phrases = nlohmann::json::parse(std::ifstream(english));
            for (auto& [key, family] : phrases["objects"].items()) family = "No Such Family";
            std::ofstream(english) << phrases.dump(1);
        }
        ShotSetup setup;
        setup.extraEnv = {"FONTCONFIG_FILE=" + config.string(), "TOVRIN_DATA_DIR=" + data.string()};
        const Shot home = ShotOf({"--scene", "FullGame"}, "1", setup);
        ASSERT_EQ(home.width, 540) << "no screenshot (tools/install-deps installs Xvfb)";
        EXPECT_GT(TextPixels(home, screen.firstLevelButton), 40) << (missing ? "with a family missing" : "");
        EXPECT_GT(TextPixels(home, screen.firstFreeRunButton), 40) << (missing ? "with a family missing" : "");
    }
}

}  // namespace
}  // namespace tovrin_test
