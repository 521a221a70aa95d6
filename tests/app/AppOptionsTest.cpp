/*
 * Checks how command-line words become options or an error message, and what applying those
 * options does to the engine's network and link state. Most tests go through Parse, read the error
 * first and then the options; bad input is reported in the result's error string, which is empty
 * on success. The last two tests also call ApplyOutsideWorld, which changes state shared by the
 * whole process, so the order of calls matters there and the link test ends by putting that state
 * back.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/LaunchRecorder.h"
#include "game/online/LinkRecorder.h"

namespace tovrin::app {
namespace {

// Fixed folders stand in for XDG_DATA_HOME and HOME, so the expected paths do not depend on the
// environment of whoever runs the tests.
ParseResult Parse(std::vector<std::string> args) { return ParseOptions(args, "/xdg", "/home/u"); }

TEST(AppOptions, DefaultsWithNoArguments) {
    ParseResult r = Parse({});
    ASSERT_TRUE(r.error.empty());
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.seconds.has_value());
    EXPECT_DOUBLE_EQ(r.options.fixedDt, 1.0 / 60.0);
    // The step has a usable default either way, so this separate flag is what tells a default 1/60
    // from one asked for on the command line.
    EXPECT_FALSE(r.options.fixedDtGiven) << "the window keeps the wall clock";
    EXPECT_EQ(r.options.dataDir, "/xdg/tovrin");
}

TEST(AppOptions, ReadsTheOnlineOptions) {
    ParseResult r = Parse({"--online-config", "/tmp/online.json", "--network", "online"});
    // ASSERT rather than EXPECT: after a failed parse the test must stop before the line below
    // dereferences an optional that may be empty.
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(*r.options.onlineConfig, "/tmp/online.json");
    EXPECT_EQ(r.options.network, NetworkChoice::ONLINE);
    EXPECT_EQ(Parse({"--network=offline"}).options.network, NetworkChoice::OFFLINE);
    EXPECT_EQ(Parse({}).options.network, NetworkChoice::AUTO);
    EXPECT_FALSE(Parse({}).options.onlineConfig);
}

TEST(AppOptions, ReadsEveryOptionInBothSpellings) {
    // The same settings twice, once as "--name value" and once as "--name=value"; the flags
    // without a value read the same in both. A new option with a value belongs in both lists.
    for (auto args : {std::vector<std::string>{"--headless", "--seconds", "2.5", "--seed", "42", "--fixed-dt", "0.02",
                                               "--data-dir", "/tmp/d", "--summary-json"},
                      std::vector<std::string>{"--headless", "--seconds=2.5", "--seed=42", "--fixed-dt=0.02",
                                               "--data-dir=/tmp/d", "--summary-json"}}) {
        ParseResult r = Parse(args);
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_TRUE(r.options.headless);
        EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
        EXPECT_EQ(*r.options.seed, 42u);
        EXPECT_DOUBLE_EQ(r.options.fixedDt, 0.02);
        EXPECT_TRUE(r.options.fixedDtGiven);
        EXPECT_EQ(r.options.dataDir, "/tmp/d");
        EXPECT_TRUE(r.options.summaryJson);
    }
}

TEST(AppOptions, RejectsBadInputWithAMessage) {
    // The fragment is looked for inside the message, so the rest of the wording may change.
    // Usually it is the option's name, which the user needs to find the mistake. args must not be
    // empty, since args[0] labels a failure.
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // Many rows sit just beyond a limit that other tests accept: option 7 after 6, skill 1.5 and
    // -0.1 around 0 to 1, and a step of 0.00009 under 0.0001. Where a bad --at is tried, a
    // screenshot is given too, so that the time is the only thing to refuse; "--at 4" alone covers
    // the missing screenshot.
    const Case cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--seconds"}, "needs"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "99999999999"}, "--seed"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--fixed-dt", "5"}, "--fixed-dt"},
        // A frame this short makes any run practically endless.
        {{"--fixed-dt", "1e-300"}, "--fixed-dt"},
        {{"--fixed-dt", "0.00009"}, "--fixed-dt"},
        // Numbers are plain decimals: no blanks, no hex, nothing after them.
        {{"--seconds", " 5"}, "--seconds"},
        {{"--seconds", "5 "}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seed", " 5"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--autoplay-skill", " 0.5"}, "--autoplay-skill"},
        {{"--at", "0x1", "--screenshot", "a.png"}, "--at"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--headless=yes"}, "takes no value"},
        {{"--window", "540"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--window", "540x960x2"}, "--window"},
        {{"--window", "-540x960"}, "--window"},
        {{"--window", "99999x960"}, "--window"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at"},
        {{"--at", "4"}, "--at needs --screenshot"},
        {{"--scene", ""}, "--scene"},
        {{"--online-config", ""}, "--online-config"},
        {{"--online-config"}, "needs"},
        {{"--network", "on"}, "--network needs auto, offline or online"},
        {{"--autoplay=1"}, "takes no value"},
        {{"--autoplay-skill"}, "needs"},
        {{"--autoplay-skill", "1.5"}, "--autoplay-skill"},
        {{"--autoplay-skill", "-0.1"}, "--autoplay-skill"},
        {{"--autoplay-skill", "good"}, "--autoplay-skill"},
        {{"--autoplay-revive"}, "needs"},
        {{"--autoplay-revive", "Gems"}, "--autoplay-revive"},
        {{"--autoplay-revive", ""}, "--autoplay-revive"},
        {{"--autoplay-option"}, "needs"},
        {{"--autoplay-option", "0"}, "--autoplay-option"},
        {{"--autoplay-option", "7"}, "--autoplay-option"},
        {{"--autoplay-option", "bone"}, "--autoplay-option"},
        {{"--autoplay-free-run", "4"}, "--autoplay-free-run"},
        {{"--autoplay-free-run", "-1"}, "--autoplay-free-run"},
        {{"--missions"}, "needs"},
        {{"--missions", ""}, "--missions"},
    };
    for (const Case& c : cases) {
        ParseResult r = Parse(c.args);
        // Input that is wrongly accepted leaves the error empty, where no fragment can be found,
        // so it fails here too. EXPECT lets the loop go on and report every bad row in one run.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << " gave '" << r.error << "'";
    }
}

TEST(AppOptions, ReadsTheSaveMeButtonTheComputerPresses) {
    // The first row leaves the revive option out, which pins its default to NONE. The others show
    // that the option parses without --autoplay. The names are lower case only: "Gems" is among
    // the refused inputs above.
    const struct {
        std::vector<std::string> args;
        AutoRevive revive;
    } cases[] = {
        {{"--autoplay"}, AutoRevive::NONE},
        {{"--autoplay-revive", "none"}, AutoRevive::NONE},
        {{"--autoplay-revive", "gems"}, AutoRevive::GEMS},
        {{"--autoplay-revive=video"}, AutoRevive::VIDEO},
    };
    for (const auto& c : cases) {
        ParseResult r = Parse(c.args);
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.options.autoplayRevive, c.revive) << c.args.back();
    }
}

TEST(AppOptions, ReadsTheForcedOptionAndTheFreeRunEnvironment) {
    ParseResult none = Parse({"--autoplay"});
    EXPECT_FALSE(none.options.autoplayOption);
    EXPECT_FALSE(none.options.autoplayFreeRun);
    ParseResult r = Parse({"--autoplay", "--autoplay-option", "6", "--autoplay-free-run=2"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    // 6 is the highest option accepted; 7 is refused in the table of bad input.
    EXPECT_EQ(r.options.autoplayOption, 6);
    EXPECT_EQ(r.options.autoplayFreeRun, 2);
}

TEST(AppOptions, ReadsTheMissionFileAndLeavesTheDefaultWithoutIt) {
    EXPECT_FALSE(Parse({}).options.missions);
    ParseResult r = Parse({"--missions=other/missions.json"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    // The relative path comes back as typed, not joined to a folder or made absolute.
    EXPECT_EQ(*r.options.missions, "other/missions.json");
    EXPECT_NE(UsageText().find("--missions FILE"), std::string::npos);
}

TEST(AppOptions, ReadsTheWindowOptions) {
    ParseResult r = Parse({"--autoplay", "--window", "720x1280", "--screenshot", "out/run.png", "--at=4.5", "--scene",
                           "FullGame"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);
    EXPECT_EQ(*r.options.screenshot, "out/run.png");
    EXPECT_DOUBLE_EQ(r.options.screenshotAt, 4.5);
    EXPECT_EQ(*r.options.scene, "FullGame");

    // An empty command line pins the defaults: a 540 by 960 window, and no screenshot, automatic
    // player or scene unless asked for.
    ParseResult plain = Parse({});
    EXPECT_EQ(plain.options.windowWidth, 540);
    EXPECT_EQ(plain.options.windowHeight, 960);
    EXPECT_FALSE(plain.options.screenshot.has_value());
    EXPECT_FALSE(plain.options.autoplay);
    EXPECT_FALSE(plain.options.scene.has_value());
}

TEST(AppOptions, TheShortestFrameIsATenthOfAMillisecond) {
    // Both ends of the range are allowed, 0.0001 and 1 second. "1e-4" shows that an exponent is
    // accepted, although hex and surrounding blanks are not.
    for (const char* dt : {"0.0001", "1e-4", "1"}) {
        ParseResult r = Parse({"--fixed-dt", dt});
        ASSERT_TRUE(r.error.empty()) << dt << ": " << r.error;
        EXPECT_DOUBLE_EQ(r.options.fixedDt, std::stod(dt));
    }
}

TEST(AppOptions, ReadsTheAutomaticPlayersSkill) {
    EXPECT_DOUBLE_EQ(Parse({}).options.autoplaySkill, 0.9);
    // 0 and 1 are valid skills themselves, so the range check must include both ends.
    for (const char* skill : {"0", "0.25", "1"}) {
        ParseResult r = Parse({"--autoplay", "--autoplay-skill", skill});
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_DOUBLE_EQ(r.options.autoplaySkill, std::stod(skill));
    }
}

TEST(AppOptions, DataDirFollowsTheXdgRulesAndNeverTheCurrentFolder) {
    // The order of choice: an absolute XDG_DATA_HOME, then .local/share under HOME. An empty, null
    // or relative first value falls through to the second, so the data never lands relative to the
    // folder the game was started from.
    EXPECT_EQ(DefaultDataDir("/x", "/h"), "/x/tovrin");
    EXPECT_EQ(DefaultDataDir("", "/h"), "/h/.local/share/tovrin");
    EXPECT_EQ(DefaultDataDir(nullptr, "/h"), "/h/.local/share/tovrin");
    EXPECT_EQ(DefaultDataDir("rel", "/h"), "/h/.local/share/tovrin") << "a relative XDG_DATA_HOME is ignored";
    EXPECT_EQ(DefaultDataDir("./rel", "/h"), "/h/.local/share/tovrin");

    // No HOME: the password database's home, an absolute folder.
    const passwd* me = getpwuid(getuid());
    // getpwuid gives null for a user id without an entry, so the test stops here before pw_dir is
    // read.
    ASSERT_NE(me, nullptr);
    const std::filesystem::path fromDatabase = DefaultDataDir("rel", nullptr);
    // The record may sit in static storage that a later getpwuid overwrites. Looking up another
    // user between the first call and this line could change what me points to.
    EXPECT_EQ(fromDatabase, std::filesystem::path(me->pw_dir) / ".local/share/tovrin");
    EXPECT_TRUE(fromDatabase.is_absolute());
}

TEST(AppOptions, VersionAndUsageErrorsTakeTheGnuForm) {
    ParseResult r = Parse({"--version"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.version);
    // An exact match, newline included, so a change of version number has to be made here as well.
    EXPECT_EQ(VersionText(), "tovrin 0.1.0\n");
    EXPECT_EQ(UsageErrorText("unknown option '-x'"),
              "tovrin: unknown option '-x'\nTry 'tovrin --help' for more information.\n");
    EXPECT_NE(UsageText().find("--version"), std::string::npos);
}

TEST(AppOptions, TheNetworkChoiceSetsTheReachabilityOrLeavesTheMachinesRule) {
    using engine::NetworkReachability;
    EXPECT_EQ(Parse({}).options.network, NetworkChoice::AUTO);
    EXPECT_NE(Parse({"--network", "sometimes"}).error.find("--network"), std::string::npos);
    const std::pair<const char*, NetworkReachability> fixed[] = {{"offline", NetworkReachability::NotReachable},
                                                                 {"online", NetworkReachability::ReachableViaLocalAreaNetwork}};
    for (auto [mode, reachability] : fixed) {
        // Whatever the machine's interfaces and routes say.
        ParseResult r = Parse({std::string("--network=") + mode});
        ASSERT_TRUE(r.error.empty()) << r.error;
        // Applying the options sets the engine's process-wide answer, which the next line reads
        // back; each pass replaces the answer of the one before.
        ApplyOutsideWorld(r.options);
        EXPECT_EQ(engine::Application::internetReachability(), reachability) << mode;
    }
    ApplyOutsideWorld(Parse({"--network", "auto"}).options);
    // Carrier data serves as a marker, since neither fixed choice sets it. Finding it after the
    // second auto would mean that auto had left an earlier override in place. The check is for
    // "not the marker" because the machine's own answer varies.
    engine::Application::internetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    ApplyOutsideWorld(Parse({"--network", "auto"}).options);
    EXPECT_NE(engine::Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork)
        << "auto gives the machine's answer back";
}

TEST(AppOptions, HeadlessAndAutomaticRunsRecordLinksInsteadOfOpeningThem) {
    // Each flag is tried alone, so either one must be enough to keep links from being opened.
    for (auto args : {std::vector<std::string>{"--headless"}, std::vector<std::string>{"--autoplay"}}) {
        // Made before the options are applied, so that what they install takes over from it; an
        // empty list afterwards shows that the link did not get through.
        engine::LaunchRecorder outer;  // what the real opener would have been handed
        ApplyOutsideWorld(Parse(args).options);
        EXPECT_TRUE(engine::Application::OpenURL("https://store.example/game"));
        EXPECT_TRUE(outer.launches().empty()) << args[0];
        // One link on both passes: the count of the first pass must not carry over into the
        // second.
        EXPECT_EQ(LinkRecorder::Count(), 1) << args[0];
    }
    // The launcher and the reachability override outlive this test, so both are cleared for
    // whatever runs next in the same process.
    engine::Application::SetLauncher({});
    engine::Application::ClearReachabilityOverride();
}

}  // namespace
}  // namespace tovrin::app
