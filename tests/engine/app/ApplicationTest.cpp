/*
 * Runs the Application statics against a live engine from SceneFixture, whose log and
 * engineInstance the tests read. Link opening is checked twice: with a LaunchRecorder, which
 * yields the argument lists, and in RealLauncherTest, where a script on PATH is really started and
 * writes down what it got. The override tests put Application back to its unset state before they
 * end, so a new one should do the same. Focus is followed through to a component in the scene.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/LaunchRecorder.h"
#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public tovrin_test::SceneFixture {};

TEST_F(ApplicationTest, OpenUrlHandsWebAndMailLinksToTheOpenerAsOneArgument) {
    const std::string urls[] = {
        "https://example.com/tovrin",
        "HTTP://example.com/",
        "mailto:support@example.com?subject=Hello",
        // Shell syntax stays inert: it is one argument to the opener, never a command line.
        "https://example.com/?a=1;rm${IFS}-rf${IFS}~&b=$(id)|`id`'\"",
    };
    LaunchRecorder recorder;
    for (const std::string& url : urls) EXPECT_TRUE(Application::OpenURL(url)) << url;
    // ASSERT rather than EXPECT: with fewer launches than links the loop below would index past
    // the end.
    ASSERT_EQ(recorder.launches().size(), std::size(urls));
    for (std::size_t i = 0; i < std::size(urls); ++i) {
        EXPECT_EQ(recorder.launches()[i], (std::vector<std::string>{"xdg-open", urls[i]}));
    }
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);
}

TEST_F(ApplicationTest, OpenUrlRefusesEverythingButWebAndMailLinks) {
    // Covers an empty string, other schemes, no scheme, a leading dash that an opener could take
    // for an option, a scheme with nothing usable behind it, white space, control characters and
    // excessive length. The explicit 22 keeps the NUL in the string: 20 characters of address, the
    // NUL and the x. Built from the literal alone, it would end at the NUL and become a valid
    // link.
    const std::string urls[] = {
        "",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "example.com",
        "-h",
        "--help https://example.com",
        "https://",
        "http:///no-host",
        "mailto:",
        "https://example.com/a b",
        "https://example.com/\nsecond-line",
        std::string("https://example.com/\0x", 22),
        "https://example.com/" + std::string(9000, 'a'),
    };
    LaunchRecorder recorder;
    for (const std::string& url : urls) EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_TRUE(recorder.launches().empty());
    // One warning per refused link, so 14 links give 14 warnings and none is dropped silently.
    EXPECT_EQ(log.CountAt(LogLevel::Warning), static_cast<int>(std::size(urls)));
}

// The real launcher, with a stand-in opener first on PATH that writes down its arguments.
class RealLauncherTest : public ApplicationTest {
protected:
    RealLauncherTest() {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/tovrin-opener-XXXXXX";
        folder = mkdtemp(pattern);
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    ~RealLauncherTest() override {
        // The environment belongs to the whole process, so later tests would otherwise search a
        // deleted folder for programs.
        setenv("PATH", savedPath.c_str(), 1);
        unsetenv("TOVRIN_FAKE_OPENER_OUT");
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The script writes the argument count and then one argument per line. It writes to a
    // temporary name and renames it, so args.txt appears only when complete and the polling reader
    // cannot catch half a note.
    void InstallFakeOpener() {
        fs::path script = folder / "xdg-open";
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before it is made executable.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out=\"$TOVRIN_FAKE_OPENER_OUT\"\n"
                                 "printf '%s\\n' \"$#\" \"$@\" > \"$out.tmp\"\n"
                                 "mv \"$out.tmp\" \"$out\"\n";
        fs::permissions(script, fs::perms::owner_all);
        setenv("TOVRIN_FAKE_OPENER_OUT", (folder / "args.txt").c_str(), 1);
        // The system folders stay on PATH because the script itself needs mv.
        setenv("PATH", (folder.string() + ":/usr/bin:/bin").c_str(), 1);
    }

    // The opener runs detached; its note is waited for, not timed.
    std::vector<std::string> WaitForArguments() {
        fs::path out = folder / "args.txt";
        // Gives up after 2000 waits of 10 ms, about 20 seconds. The result is then empty and fails
        // the caller's comparison instead of hanging.
        for (int i = 0; i < 2000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path folder;
    std::string savedPath;
};

TEST_F(RealLauncherTest, TheOpenerGetsTheUrlIntact) {
    InstallFakeOpener();
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);x=`id`&y='a'\"b\"|z";
    ASSERT_TRUE(Application::OpenURL(url));
    // "1" is the script's argument count: it proves the link was not split, which the text alone
    // would not.
    EXPECT_EQ(WaitForArguments(), (std::vector<std::string>{"1", url}));
    // If a shell expanded the link, touch would create this file relative to its working
    // directory, so both likely places are checked.
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(RealLauncherTest, AMissingOpenerIsReportedNotFatal) {
    // PATH now holds just the empty folder, so the lookup must fail, and OpenURL has to know that
    // before it returns.
    setenv("PATH", folder.c_str(), 1);
    EXPECT_FALSE(Application::OpenURL("https://example.com/"));
    EXPECT_TRUE(log.Contains("cannot start xdg-open"));
}

TEST_F(ApplicationTest, IsADesktopPlatform) {
    EXPECT_NE(Application::platform(), RuntimePlatform::Android);
    EXPECT_NE(Application::platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_STREQ(Application::platformName(), "LinuxPlayer");
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::version().empty());
}

TEST_F(ApplicationTest, QuitAsksTheRunningEngineToStop) {
    EXPECT_FALSE(engineInstance->quitRequested());
    // Quit leaves the engine alive and only raises a flag, which is why it can still be asked
    // afterwards.
    Application::Quit();
    EXPECT_TRUE(engineInstance->quitRequested());
}

TEST_F(ApplicationTest, ReachabilityCanBeSetAndOtherwiseComesFromTheInterfaces) {
    // Taken before any override, so the last check holds on a machine with or without a network.
    NetworkReachability seen = Application::internetReachability();
    EXPECT_NE(seen, NetworkReachability::ReachableViaCarrierDataNetwork);  // no carrier on a desktop
    Application::internetReachability(NetworkReachability::NotReachable);
    // Compared as numbers to pin the enum's values, 0 and 1, and not just its names.
    EXPECT_EQ(static_cast<int>(Application::internetReachability()), 0);
    Application::internetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(static_cast<int>(Application::internetReachability()), 1);
    Application::ClearReachabilityOverride();
    EXPECT_EQ(Application::internetReachability(), seen);
}

TEST_F(ApplicationTest, PersistentDataPathIsWhatTheAppSet) {
    // An empty path counts as not set: the getter then answers "." and logs it once, however often
    // it is read.
    Application::persistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), ".");
    EXPECT_EQ(Application::persistentDataPath(), ".");
    EXPECT_EQ(log.Count("persistent data path"), 1);
    Application::persistentDataPath("/home/player/.local/share/tovrin");
    EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/tovrin");
    Application::persistentDataPath("");
}

TEST_F(ApplicationTest, LocalNowFollowsTheClockUnlessFixed) {
    std::time_t before = std::time(nullptr);
    LocalDateTime now = Application::LocalNow();
    std::tm tm{};
    tm.tm_year = now.year - 1900;
    tm.tm_mon = now.month - 1;
    tm.tm_mday = now.day;
    tm.tm_hour = now.hour;
    tm.tm_min = now.minute;
    tm.tm_sec = now.second;
    // Lets mktime work out daylight saving time for that date; a fixed 0 could shift the result by
    // an hour in summer.
    tm.tm_isdst = -1;
    std::time_t seen = std::mktime(&tm);
    // Both bounds are whole seconds, like the rebuilt time, so a call within the same second
    // passes with equality.
    EXPECT_LE(before, seen);
    EXPECT_LE(seen, std::time(nullptr));
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LT(now.millisecond, 1000);

    LocalDateTime fixed{2024, 2, 29, 23, 59, 58, 500, 4, 60};
    Application::SetLocalNowOverride(fixed);
    EXPECT_EQ(Application::LocalNow(), fixed);
    Application::SetLocalNowOverride(std::nullopt);
    EXPECT_NE(Application::LocalNow(), fixed);
}

class FocusProbe : public Component {
public:
    void OnApplicationFocus(bool focused) override { told.push_back(focused); }
    std::vector<bool> told;
};

TEST_F(ApplicationTest, FocusChangesReachTheComponentsOnce) {
    auto* probe = Make("probe")->AddComponent<FocusProbe>();
    EXPECT_TRUE(Application::isFocused());
    Application::SetFocus(false);
    // Repeats the current state, so nothing is sent: three SetFocus calls leave two entries in the
    // probe.
    Application::SetFocus(false);
    EXPECT_FALSE(Application::isFocused());
    Application::SetFocus(true);
    EXPECT_EQ(probe->told, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine
