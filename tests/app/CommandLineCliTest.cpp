// The executable's command line as GNU programs behave: --version, the two-line usage error,
// and stored settings that never land in the folder the game was started from.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/engine/settings/TempFolder.h"

namespace tovrin_test {
namespace {

namespace fs = std::filesystem;

// The exit code stays -1 unless the shell ended normally, so it cannot be mistaken for one of the
// codes 0 or 2 that the tests expect.
struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game through the shell: `prefix` goes before it (a cd, an env), `options` after.
Ran RunGame(const engine::test::TempFolder& scratch, const std::string& prefix, const std::string& options) {
    // Both files go directly into the scratch folder, so the last test can demand that the
    // subfolder it starts the game from stays empty.
    const fs::path out = scratch.Path() / "out.txt";
    const fs::path err = scratch.Path() / "err.txt";
    // The shell splits the options itself, so "--seed x" arrives as two arguments. The
    // redirections belong to the game alone, not to a cd in the prefix, and input from /dev/null
    // keeps the game from reading the terminal of the test run.
    const std::string command = prefix + " " + TOVRIN_EXECUTABLE + " " + options + " >" + out.string() + " 2>" +
                                err.string() + " </dev/null";
    const int status = std::system(command.c_str());
    Ran ran;
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.out = engine::test::ReadBytes(out);
    ran.err = engine::test::ReadBytes(err);
    return ran;
}

TEST(CommandLine, VersionPrintsTheProjectsVersion) {
    engine::test::TempFolder scratch;
    const Ran ran = RunGame(scratch, "", "--version");
    EXPECT_EQ(ran.exitCode, 0);
    // The whole output is compared, so raising the version means changing this line too.
    EXPECT_EQ(ran.out, "tovrin 0.1.0\n");
    EXPECT_EQ(ran.err, "");
}

TEST(CommandLine, EveryUsageErrorIsOneLineThenWhereToReadTheOptions) {
    // Each option text is followed by --data-dir in the command. The bare --seconds is therefore
    // followed by another option, not by the end of the line, and must refuse to take that as its
    // number.
    const struct {
        const char* options;
        const char* what;
    } cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--seed x", "--seed needs a whole number"},
        {"--seconds", "--seconds needs a number of seconds"},
        {"--at 1", "--at needs --screenshot"},
        {"--help=yes", "--help takes no value"},
        {"--headless --scene Nowhere", "there is no scene named 'Nowhere'"},
        {"--headless --screenshot shot.png", "--screenshot needs the window"},
    };
    for (const auto& c : cases) {
        engine::test::TempFolder scratch;
        const Ran ran = RunGame(scratch, "", std::string(c.options) + " --data-dir " + (scratch.Path() / "d").string());
        EXPECT_EQ(ran.exitCode, 2) << c.options;
        const auto firstEnd = ran.err.find('\n');
        // Without a line end the search gives npos, and adding 1 to it below would wrap to 0 and
        // compare the whole text.
        ASSERT_NE(firstEnd, std::string::npos) << c.options << ": " << ran.err;
        const std::string first = ran.err.substr(0, firstEnd);
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(first.rfind("tovrin: ", 0), 0u) << first;
        EXPECT_NE(first.find(c.what), std::string::npos) << first;
        // Everything after the first line is compared exactly, so a third line would fail.
        EXPECT_EQ(ran.err.substr(firstEnd + 1), "Try 'tovrin --help' for more information.\n") << c.options;
    }
}

TEST(CommandLine, ARelativeXdgDataHomeWritesNothingIntoTheCurrentFolder) {
    engine::test::TempFolder scratch;
    const fs::path here = scratch.Path() / "here";
    const fs::path home = scratch.Path() / "home";
    fs::create_directories(here);
    fs::create_directories(home);
    // HOME points into the scratch folder, so the fallback location for a relative XDG_DATA_HOME
    // can be checked without touching the real home.
    const Ran ran = RunGame(scratch, "cd " + here.string() + " && env XDG_DATA_HOME=rel HOME=" + home.string(),
                        "--headless --seconds 0.5");
    EXPECT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_TRUE(fs::is_empty(here)) << "the game wrote into the folder it was started from";
    // Shows that the game did write its files, so the empty folder above is not just the result of
    // writing nothing.
    EXPECT_TRUE(fs::exists(home / ".local/share/tovrin/tovrin.log"));
}

}  // namespace
}  // namespace tovrin_test
