/*
 * Turns the command line into an AppOptions value or an error text, and builds the texts for help,
 * version and usage errors. ParseOptions walks the arguments once from left to right, hands each
 * value to a small strict parser, and leaves checks that involve two options, as well as the
 * default data folder, until after the loop. It prints nothing and reads no environment variables
 * itself: the caller passes those in and must look at error before using options.
 * ApplyOutsideWorld is the one function here that changes state elsewhere, and it takes options
 * that are already parsed.
 */
#include "app/AppOptions.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "game/online/LinkRecorder.h"

namespace tovrin::app {
namespace {

// Both frame limits are inclusive. The error text for --fixed-dt spells them out as 0.0001 and 1,
// so a change here has to be made there too.
struct OptionLimits {
    // Shorter frames make a run of any length take practically forever.
    double minFixedDt = 1e-4;  // seconds
    double maxFixedDt = 1.0;   // seconds
    long passwordBufferBytes = 16384;  // when sysconf does not say how long a password entry may be
};
constexpr OptionLimits kLimits{};

// Plain decimal only: from_chars takes no leading blanks, no sign other than '-', and no hex.
bool ParseDouble(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // The general format also takes an exponent, so "1e-3" is read as 0.001. A number too large
    // for a double, such as "1e999", comes back as an error and leaves out as it was.
    auto [ptr, ec] = std::from_chars(begin, end, out, std::chars_format::general);
    // The pointer check turns down trailing text such as "1.5s", and isfinite turns down "inf" and
    // "nan", which from_chars accepts. It comes last because callers pass an uninitialised
    // variable, which may be read only once parsing has succeeded.
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

// "540x960": both sides whole numbers of pixels within what a desktop can show.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    constexpr int kMaxSide = 16384;
    // The split is at the first lower-case x. In "540x960x2" the height stops at the second x,
    // short of the end, so the text is refused; "540X960" has no split point at all.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // Both results go straight into the caller's variables, even when the check below then fails:
    // "800x0" leaves 800 and 0 behind and returns false. The caller must not use the size after a
    // failure.
    auto [wEnd, wErr] = std::from_chars(begin, begin + x, width);
    auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, height);
    // Signed parsing lets a minus sign through, so the lower bounds are what refuse "-540x960".
    return wErr == std::errc() && hErr == std::errc() && wEnd == begin + x && hEnd == end && width > 0 && height > 0 &&
           width <= kMaxSide && height <= kMaxSide;
}

// Reads a whole unsigned 32-bit number and also serves the numbered autoplay options. Empty text,
// a minus sign, a fraction or anything above 4294967295 fails and leaves out untouched.
bool ParseSeed(const std::string& text, uint32_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The user's home from the password database; empty when it has none.
std::filesystem::path PasswordHome() {
    // sysconf gives -1 when there is no fixed limit, and the sign has to be tested before the
    // cast: as a size_t, -1 would ask for an enormous buffer.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : kLimits.passwordBufferBytes));
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with found still null when the user has no entry, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    // pw_dir points into buffer, which dies with this call; the conversion to a path copies the
    // text first.
    return found->pw_dir;
}

std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home) {
    // Null, empty and relative values all fall through to the home folder. With "data" here and a
    // home of "/home/u", the result is "/home/u/.local/share/tovrin".
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "tovrin";
    // An empty home counts as unset, and the password database is asked only then.
    std::filesystem::path homeDir = (home && *home) ? std::filesystem::path(home) : PasswordHome();
    if (homeDir.empty()) return {};
    return homeDir / ".local" / "share" / "tovrin";
}

std::string VersionText() { return std::string("tovrin ") + TOVRIN_VERSION + "\n"; }

// Expects what without a program name or a final newline, which is the form ParseOptions gives its
// errors.
std::string UsageErrorText(const std::string& what) {
    return "tovrin: " + what + "\nTry 'tovrin --help' for more information.\n";
}

void ApplyOutsideWorld(const AppOptions& options) {
    using engine::NetworkReachability;
    // AUTO clears the override instead of doing nothing, so a value set earlier in the process
    // does not linger.
    switch (options.network) {
        case NetworkChoice::AUTO: engine::Application::ClearReachabilityOverride(); break;
        case NetworkChoice::OFFLINE: engine::Application::internetReachability(NetworkReachability::NotReachable); break;
        case NetworkChoice::ONLINE:
            engine::Application::internetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
            break;
    }
    if (options.headless || options.autoplay) LinkRecorder::Install();
}

// The defaults in this text are written by hand and repeat the initial values in AppOptions, such
// as 540x960, 0.9 and 1/60; change both together.
std::string UsageText() {
    return "Usage: tovrin [options]\n"
           "  --headless            run without a window (also chosen when there is no display)\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --seed N              seed the game's random generator\n"
           "  --fixed-dt SECONDS    length of each headless frame (default 1/60); given, also of each window frame\n"
           "  --data-dir DIR        where stored settings live (default $XDG_DATA_HOME/tovrin,\n"
           "                        else ~/.local/share/tovrin)\n"
           "  --summary-json        print a JSON summary of the run on the last line of output\n"
           "  --window WxH          size of the window in points (default 540x960)\n"
           "  --screenshot FILE     save the window as a PNG at the time --at gives, then stop\n"
           "  --at SECONDS          when to take the screenshot (default 0: the first frame)\n"
           "  --scene NAME          start in this scene instead of the first one\n"
           "  --missions FILE       read the mission sets from FILE instead of data/missions.json\n"
           "  --network MODE        auto (the default: online when an interface holds a default\n"
           "                        route), offline or online\n"
           "  --autoplay            let the computer play: it dodges, jumps, slides and throws,\n"
           "                        misses now and then, and restarts after each run\n"
           "  --autoplay-skill S    how well it plays, from 0 (never answers) to 1 (default 0.9)\n"
           "  --autoplay-revive M   after a crash: none (let the offer run out, the default),\n"
           "                        gems (pay while the gems last) or video (watch the video)\n"
           "  --autoplay-consent A  its answer to the first launch's analytics question: yes or no\n"
           "                        (the default); it then takes English and skips the gender\n"
           "  --autoplay-option N   always pick power-up option N (1 the bone to 6 the lightning)\n"
           "                        before an escape or a free run, instead of one it can afford\n"
           "  --autoplay-free-run N play free runs in environment N (1 to 3) instead of the campaign\n"
           "  --online-config FILE  the online addresses (score server, Graph, share link, ad server,\n"
           "                        house video) instead of data/online.json; adds web and worstFrameMs\n"
           "                        to --summary-json\n"
           "  --help                show this text\n"
           "  --version             print the version\n";
}

// Stops at the first error, with options then holding whatever earlier arguments had set. A
// repeated option overwrites the earlier one, so "--seed 1 --seed 2" gives 2. The program's own
// name must not be in args, since it would be reported as an unknown option.
ParseResult ParseOptions(const std::vector<std::string>& args, const char* xdgDataHome, const char* home) {
    ParseResult r;
    AppOptions& o = r.options;
    bool dataDirGiven = false;
    // screenshotAt is 0 by default, so its value cannot tell "--at 0" from no --at; this flag can.
    bool atGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only arguments starting with two dashes are split, and only at the first equals sign:
        // "--data-dir=/a=b" gives the value "/a=b", while "-h=1" stays whole and ends up as an
        // unknown option.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        // An inline value wins even when empty, so "--seed=" yields empty text and the option's
        // own check must refuse it. Otherwise the next argument is taken whatever it looks like,
        // which lets "--at -1" reach the range check and get the fitting message.
        auto takeValue = [&](const char* what) -> bool {
            if (hasInlineValue) return true;
            if (i + 1 >= args.size()) {
                r.error = arg + " needs " + what;
                return false;
            }
            // Moving i on here keeps the loop from reading the value again as an option.
            value = args[++i];
            return true;
        };
        // Tests the flag and not the text, so "--headless=" is refused as well.
        auto noValue = [&]() -> bool {
            if (hasInlineValue) {
                r.error = arg + " takes no value";
                return false;
            }
            return true;
        };

        if (arg == "--headless") {
            if (!noValue()) return r;
            o.headless = true;
        } else if (arg == "--summary-json") {
            if (!noValue()) return r;
            o.summaryJson = true;
        } else if (arg == "--autoplay") {
            if (!noValue()) return r;
            o.autoplay = true;
        } else if (arg == "--autoplay-skill") {
            if (!takeValue("a number from 0 to 1")) return r;
            double skill;
            if (!ParseDouble(value, skill) || skill < 0 || skill > 1) {
                r.error = "--autoplay-skill needs a number from 0 to 1, not '" + value + "'";
                return r;
            }
            o.autoplaySkill = skill;
        } else if (arg == "--autoplay-revive") {
            if (!takeValue("none, gems or video")) return r;
            if (value == "none") {
                o.autoplayRevive = AutoRevive::NONE;
            } else if (value == "gems") {
                o.autoplayRevive = AutoRevive::GEMS;
            } else if (value == "video") {
                o.autoplayRevive = AutoRevive::VIDEO;
            } else {
                r.error = "--autoplay-revive needs none, gems or video, not '" + value + "'";
                return r;
            }
        } else if (arg == "--autoplay-consent") {
            if (!takeValue("yes or no")) return r;
            if (value != "yes" && value != "no") {
                r.error = "--autoplay-consent needs yes or no, not '" + value + "'";
                return r;
            }
            o.autoplayConsent = value == "yes";
        } else if (arg == "--autoplay-option" || arg == "--autoplay-free-run") {
            // The two options differ only in their upper bound. The range text repeats that bound
            // in words, so the two must stay in step.
            const bool option = arg == "--autoplay-option";
            const int highest = option ? 6 : 3;
            const std::string range = option ? "a number from 1 to 6" : "a number from 1 to 3";
            if (!takeValue(range.c_str())) return r;
            uint32_t n = 0;
            // The range is checked while n is still unsigned; converted first, 4294967295 would
            // become a negative int. Zero is refused because the computer player counts from 1 and
            // treats 0 as no choice.
            if (!ParseSeed(value, n) || n < 1 || n > static_cast<uint32_t>(highest)) {
                r.error = arg + " needs " + range + ", not '" + value + "'";
                return r;
            }
            (option ? o.autoplayOption : o.autoplayFreeRun) = static_cast<int>(n);
        } else if (arg == "--window") {
            if (!takeValue("a size like 540x960")) return r;
            if (!ParseWindowSize(value, o.windowWidth, o.windowHeight)) {
                r.error = "--window needs a size like 540x960, not '" + value + "'";
                return r;
            }
        } else if (arg == "--screenshot") {
            if (!takeValue("a file name")) return r;
            // Reached with empty text by "--screenshot=" or by an empty quoted argument.
            if (value.empty()) {
                r.error = "--screenshot needs a file name";
                return r;
            }
            o.screenshot = std::filesystem::path(value);
        } else if (arg == "--at") {
            if (!takeValue("a number of seconds")) return r;
            double s;
            if (!ParseDouble(value, s) || s < 0) {
                r.error = "--at needs a number of seconds of 0 or more, not '" + value + "'";
                return r;
            }
            o.screenshotAt = s;
            atGiven = true;
        } else if (arg == "--scene") {
            if (!takeValue("a scene name")) return r;
            if (value.empty()) {
                r.error = "--scene needs a scene name";
                return r;
            }
            o.scene = value;
        } else if (arg == "--missions") {
            if (!takeValue("a file name")) return r;
            if (value.empty()) {
                r.error = "--missions needs a file name";
                return r;
            }
            o.missions = std::filesystem::path(value);
        } else if (arg == "--online-config") {
            if (!takeValue("a file")) return r;
            if (value.empty()) {
                r.error = "--online-config needs a file";
                return r;
            }
            o.onlineConfig = std::filesystem::path(value);
        } else if (arg == "--network") {
            if (!takeValue("auto, offline or online")) return r;
            if (value == "auto") {
                o.network = NetworkChoice::AUTO;
            } else if (value == "offline") {
                o.network = NetworkChoice::OFFLINE;
            } else if (value == "online") {
                o.network = NetworkChoice::ONLINE;
            } else {
                r.error = "--network needs auto, offline or online, not '" + value + "'";
                return r;
            }
        } else if (arg == "--help" || arg == "-h") {
            if (!noValue()) return r;
            // Parsing goes on after this, so a bad option later in the line still produces an
            // error.
            o.help = true;
        } else if (arg == "--version") {
            if (!noValue()) return r;
            o.version = true;
        } else if (arg == "--seconds") {
            if (!takeValue("a number of seconds")) return r;
            double s;
            // Zero is allowed and is not the same as leaving the option out, because seconds is an
            // optional.
            if (!ParseDouble(value, s) || s < 0) {
                r.error = "--seconds needs a number of seconds of 0 or more, not '" + value + "'";
                return r;
            }
            o.seconds = s;
        } else if (arg == "--seed") {
            if (!takeValue("a number")) return r;
            uint32_t seed;
            if (!ParseSeed(value, seed)) {
                r.error = "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
                return r;
            }
            o.seed = seed;
        } else if (arg == "--fixed-dt") {
            if (!takeValue("a frame length in seconds")) return r;
            double dt;
            if (!ParseDouble(value, dt) || dt < kLimits.minFixedDt || dt > kLimits.maxFixedDt) {
                r.error = "--fixed-dt needs a frame length from 0.0001 to 1 second, not '" + value + "'";
                return r;
            }
            o.fixedDt = dt;
            // Recorded separately because a given length may equal the default, and the window's
            // timing depends on whether it was given.
            o.fixedDtGiven = true;
        } else if (arg == "--data-dir") {
            if (!takeValue("a folder")) return r;
            if (value.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
            o.dataDir = value;
            dataDirGiven = true;
        } else {
            // Quotes the argument as typed, since arg has lost any "=value" part by now. No value
            // has been taken on this path, so i still points at it.
            r.error = "unknown option '" + args[i] + "'";
            return r;
        }
    }
    // Checked after the loop so that --at may come before --screenshot.
    if (atGiven && !o.screenshot) {
        r.error = "--at needs --screenshot";
        return r;
    }
    if (!dataDirGiven) {
        // Looked up only without --data-dir, so a user with no home folder can still run by naming
        // one. Help and version need no folder and are let through with an empty path.
        o.dataDir = DefaultDataDir(xdgDataHome, home);
        // Stored settings never land in whatever folder the game happens to be started from.
        if (o.dataDir.empty() && !o.help && !o.version) r.error = "no home folder to keep settings in; give --data-dir DIR";
    }
    return r;
}

}  // namespace tovrin::app
