// The game as a user installs it: `cmake --install` into a temporary DESTDIR, then the
// installed executable run from another folder, finding its data, fonts and texts by itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "scenes/FullGameValues.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin_test {
namespace {

namespace fs = std::filesystem;
using namespace tovrin::frontend::shots;

// What a shell command left behind. exitCode is -1 when the shell did not exit normally, for
// instance when a signal ended it.
struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the command and reads back what it printed. Each call overwrites the same two files in
// scratch, so the text is copied into the result before returning. Scratch must be an absolute
// path: after a `cd` in the command, a relative one would be opened in the new folder and read
// from the old one.
Ran Shell(const fs::path& scratch, const std::string& command) {
    const fs::path out = scratch / "out.txt";
    const fs::path err = scratch / "err.txt";
    // The redirections bind to the last command of an `&&` chain, so for `cd x && game` they catch
    // the game's output. Input from /dev/null keeps a command from waiting on the terminal.
    const int status = std::system((command + " >" + out.string() + " 2>" + err.string() + " </dev/null").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::test::ReadBytes(out), engine::test::ReadBytes(err)};
}

// The last line that is not empty, without its newline: "a\nb\n\n" gives "b". Empty text, or
// newlines alone, gives an empty string.
std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start == std::string::npos ? 0 : start + 1));
}

// Wall time differs from run to run, so it must go before two summaries are compared. The cut runs
// from the comma up to the next closing brace, which stays; a field written after wallSeconds in
// the same object would be cut as well.
std::string WithoutWallTime(std::string summary) {
    const auto at = summary.find(",\"wallSeconds\":");
    if (at != std::string::npos) summary.erase(at, summary.find('}', at) - at);
    return summary;
}

// The home screen's six start buttons each with its caption drawn.
void ExpectCaptionedButtons(const Shot& home) {
    ASSERT_EQ(home.width, 540) << "no screenshot (tools/install-deps installs Xvfb)";
    const tovrin::scenes::FullGameValues::Screen& screen = tovrin::scenes::kScene.screen;
    for (int n = 0; n < 3; ++n) {
        // Box y counts up from the bottom of the screen, so taking the step away moves down the
        // column: n = 0 is the first button, n = 2 the one two steps below it.
        const float step = screen.buttonStep * static_cast<float>(n);
        tovrin::scenes::ScreenBox level = screen.firstLevelButton;
        tovrin::scenes::ScreenBox freeRun = screen.firstFreeRunButton;
        level.y -= step;
        freeRun.y -= step;
        EXPECT_GT(TextPixels(home, level), 40) << "level " << n + 1 << "'s start button has no caption";
        EXPECT_GT(TextPixels(home, freeRun), 40) << "free run " << n + 1 << "'s start button has no caption";
    }
}

// Every test gets an installation of its own, so one may move files about without disturbing the
// next.
class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        destdir = root.Path() / "destdir";
        elsewhere = root.Path() / "elsewhere";
        fs::create_directories(elsewhere);
        // DESTDIR is put in front of the prefix, so `--prefix /usr` lands in destdir/usr and the
        // machine's own /usr is left alone. If this step fails, the fatal assertion in SetUp keeps
        // the test body from running.
        const Ran installed = Shell(root.Path(), "DESTDIR=" + destdir.string() + " " + TOVRIN_CMAKE + " --install " +
                                                     TOVRIN_BUILD_TREE + " --prefix /usr");
        ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
        prefix = destdir / "usr";
        game = prefix / "bin/tovrin";
        ASSERT_TRUE(fs::exists(game));
    }

    engine::test::TempFolder root;
    fs::path destdir;
    fs::path prefix;
    fs::path game;
    fs::path elsewhere;
};

TEST_F(InstalledGame, LaysOutWhatADesktopExpectsAndItsFilesValidate) {
    for (const char* file : {"share/tovrin/phrases/English.json", "share/tovrin/movies.json", "share/man/man6/tovrin.6"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    for (int size : {48, 128, 256}) {
        const std::string side = std::to_string(size);
        const fs::path icon = prefix / "share/icons/hicolor" / (side + "x" + side) / "apps/tovrin.png";
        int w = 0;
        int h = 0;
        int channels = 0;
        // Reads the size from the image's header without decoding the pixels.
        ASSERT_TRUE(stbi_info(icon.c_str(), &w, &h, &channels)) << icon;
        EXPECT_EQ(w, size);
        EXPECT_EQ(h, size);
    }
    const Ran desktop = Shell(root.Path(), "desktop-file-validate " + (prefix / "share/applications/tovrin.desktop").string());
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    // The validator can print a warning and still exit 0, so its silence is checked too.
    EXPECT_EQ(desktop.out + desktop.err, "");
    const Ran metainfo =
        Shell(root.Path(), "appstreamcli validate --no-net " + (prefix / "share/metainfo/tovrin.metainfo.xml").string());
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
    // grep exits 1 when no line matches, which is what the check relies on. With -F the
    // backslashes are matched literally, as the page's source writes its hyphens.
    const Ran man = Shell(root.Path(), "grep -cF 'autoplay\\-free\\-run' " + (prefix / "share/man/man6/tovrin.6").string());
    EXPECT_EQ(man.exitCode, 0) << "the man page lacks an option of --help";
}

TEST_F(InstalledGame, PlaysFromAnotherFolderAsTheBuildTreesGameDoes) {
    // Both runs share the seed and length and differ in the executable and the data folder, so
    // neither finds what the other saved.
    const std::string options = " --headless --autoplay --seconds 30 --seed 7 --summary-json --data-dir ";
    const Ran fromInstall =
        Shell(root.Path(), "cd " + elsewhere.string() + " && " + game.string() + options + (root.Path() / "a").string());
    const Ran fromBuild = Shell(root.Path(), "cd " + elsewhere.string() + " && " + std::string(TOVRIN_EXECUTABLE) +
                                                 options + (root.Path() / "b").string());
    ASSERT_EQ(fromInstall.exitCode, 0) << fromInstall.err;
    ASSERT_EQ(fromBuild.exitCode, 0) << fromBuild.err;
    const std::string summary = WithoutWallTime(LastLine(fromInstall.out));
    // Guards the comparison below: two empty summaries would also be equal.
    EXPECT_NE(summary.find("\"gameSeconds\":30"), std::string::npos) << "no session played: " << summary;
    EXPECT_EQ(summary, WithoutWallTime(LastLine(fromBuild.out)));
    EXPECT_EQ(fromInstall.err.find("no phrase"), std::string::npos) << fromInstall.err;
    // Both games ran with this as their working folder, so a file written to a relative path would
    // show up here.
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(InstalledGame, WithoutItsDataItSaysWhereItLookedAndExits1) {
    fs::rename(prefix / "share/tovrin", root.Path() / "moved");
    // Drops the variable from the inherited environment, so a value set where the tests run does
    // not reach the game.
    const Ran ran = Shell(root.Path(), "cd " + elsewhere.string() + " && env -u TOVRIN_DATA_DIR " + game.string() +
                                           " --headless --seconds 1 --data-dir " + (root.Path() / "a").string());
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.out, "");
    ASSERT_FALSE(ran.err.empty());
    // The first newline must be the last character. The check for empty text has to come first:
    // with no text, both sides would be npos and this would pass.
    EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << "more than one line: " << ran.err;
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the prefix.
    EXPECT_EQ(ran.err.rfind("tovrin: ", 0), 0u) << ran.err;
    EXPECT_NE(ran.err.find((prefix / "share/tovrin").string()), std::string::npos) << ran.err;
    EXPECT_FALSE(fs::exists(root.Path() / "a")) << "it went on to open the stores";
}

TEST_F(InstalledGame, TheHomeScreenOfTheInstalledGameShowsItsButtonCaptions) {
    ShotSetup setup;
    setup.executable = game;
    setup.keepAs = TestOutputFolder() / "installed-home.png";
    ExpectCaptionedButtons(ShotOf({"--scene", "FullGame"}, "1", setup));
}

}  // namespace
}  // namespace tovrin_test
