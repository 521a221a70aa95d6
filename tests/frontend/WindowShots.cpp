/*
 * Launches the game under a throwaway X server and turns the PNG it writes into pixel counts that
 * tests can compare. ShotOf carries the main path: it prepares a temporary data folder, starts the
 * server and the game through Spawn, waits with WaitFor, then decodes the picture before deleting
 * the folder. The measuring functions build on BoxPixels, which maps a screen box to pixels of a
 * Shot. Failures come back as values, such as an empty Shot, an empty display name or -1, so
 * callers must test for them.
 */
#include "tests/frontend/WindowShots.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "game/core/SharedPreferences.h"
#include "platform/InstallStores.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace tovrin::frontend::shots {

// The entries of `extraEnv` go in first, and an inherited entry follows only if its name is not
// among them: with "DISPLAY=:5" given, an inherited "DISPLAY=:0" is dropped. The caller must reap
// the returned pid, for example with WaitFor; -1 means nothing was started.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string key = entry.substr(0, entry.find('='));
        // Matching up to and including the '=' keeps PATH from also hiding a longer name such as
        // PATHEXT.
        bool overridden = std::any_of(extraEnv.begin(), extraEnv.end(),
                                      [&](const std::string& x) { return x.rfind(key + "=", 0) == 0; });
        if (!overridden) env.push_back(entry);
    }
    // The pointers are taken once `env` is complete, because a push_back that reallocates would
    // move the strings they point into.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// Polls every 50 ms, so the deadline can be overrun slightly. A process ended by a signal yields
// 128 plus its number, so SIGSEGV (11) gives 139 and cannot pass for a clean 0.
int WaitFor(pid_t pid, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait ends soon and leaves no zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Xvfb writes its chosen display number and a newline to the pipe, so "12\n" becomes ":12". The
// name is set only when the newline arrives; until then, and after any failure, display() stays
// empty.
PrivateXServer::PrivateXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    // Only the read end closes on exec; Xvfb has to inherit the write end, whose number it gets as
    // an argument.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                  "-noreset"},
                 {});
    // With the parent's copy closed, the pipe reports end of file if Xvfb dies, and the read below
    // ends the loop instead of waiting out the deadline.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimits.xvfbStartMs);
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
        // Waiting in 100 ms slices lets the loop check its deadline even when no byte comes.
        if (poll(&p, 1, 100) <= 0) continue;
        char c;
        if (read(fds[0], &c, 1) != 1) break;
        if (c == '\n') {
            display_ = ":" + number;
            break;
        }
        number.push_back(c);
    }
    close(fds[0]);
}

PrivateXServer::~PrivateXServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        WaitFor(pid_, 5);
    }
}

namespace {

// The sanitizers still watch the game's memory, but not for leaks at exit: libdbus, which
// SDL loads to hold off the screen saver, keeps buffers to the end of the process, and
// its frames carry no pointers a suppression could match.
std::string GameSanitizerOptions() {
    const char* inherited = std::getenv("ASAN_OPTIONS");
    // The inherited options stay in front and the leak setting goes last, where it overrides an
    // earlier one: "abort_on_error=1" becomes "abort_on_error=1:detect_leaks=0".
    std::string options = (inherited && *inherited) ? std::string(inherited) + ":" : std::string();
    return "ASAN_OPTIONS=" + options + "detect_leaks=0";
}

}  // namespace

std::vector<std::string> GameEnvironment(const std::string& display) {
    return {"DISPLAY=" + display, "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy", "WAYLAND_DISPLAY=",
            GameSanitizerOptions()};
}

// Works on its own copy of the list. Changes apply in order, so of two with the same name the last
// remains. Each must have the form NAME=value, as the key used for matching includes the '='.
std::vector<std::string> WithEnvironment(std::vector<std::string> env, const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
        const std::string key = change.substr(0, change.find('=') + 1);
        env.erase(std::remove_if(env.begin(), env.end(), [&](const std::string& e) { return e.rfind(key, 0) == 0; }),
                  env.end());
        env.push_back(change);
    }
    return env;
}

// Takes channels from 0 to 1 and gives the hue in degrees, from 0 up to 360. Greys have no hue and
// get 0, with saturation 0. Adding 6 before the fmod keeps reds that lean to blue positive: (1, 0,
// 0.5) gives 5.5 * 60 = 330, not -30.
Hsv ToHsv(float r, float g, float b) {
    float mx = std::max({r, g, b});
    float mn = std::min({r, g, b});
    float d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == r)
            h = 60 * std::fmod((g - b) / d + 6, 6.0f);
        else if (mx == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}

// Goes the short way round the colour circle: 350 and 10 are 20 apart, not 340. Both hues must lie
// within 0 to 360.
float HueDistance(float a, float b) {
    float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

bool SavePng(const Shot& shot, const std::filesystem::path& file) {
    if (shot.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return stbi_write_png(file.c_str(), shot.width, shot.height, 3, shot.rgb.data(), 3 * shot.width) != 0;
}

// Forking lets `read` be any closure, but it runs on a copy of the memory: only its return value
// reaches the caller, through the exit code. Code 255 is kept for stores that fail to open, so
// values are clamped to 0 to 254, and a 300 comes back as 254.
int ReadStores(const std::filesystem::path& data, const std::function<int()>& read) {
    const pid_t child = fork();
    if (child == 0) {
        engine::Debug::SetStderrEnabled(false);
        if (!platform::InstallStores(data)) _exit(255);
        const int value = std::clamp(read(), 0, 254);
        platform::CloseStores();
        // _exit skips the exit handlers and buffered output copied from the test process; it runs
        // no destructors either, hence the explicit CloseStores before it.
        _exit(value);
    }
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    if (WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

void SaveReturningPlayer(const std::filesystem::path& data) {
    SaveProgress(data, [] {
        SharedPreferences::SetGameOpeningFirstTime(true);
        SharedPreferences::SetLevel1IntroVideoShown();
        SharedPreferences::SetTrainingFinished();
        SharedPreferences::SetTrainingLebomboCheckPoint();
        SharedPreferences::SetTrainingDashPotionCheckPoint();
    });
}

// Writes just the checkpoint, so as a ShotSetup's `prepare` it adds to the returning player's
// progress.
void SaveAtTheEscape(const std::filesystem::path& data) {
    SaveProgress(data, [] { SharedPreferences::SetLevel_1CurrCheckPoint(2); });
}

Shot ShotOf(std::vector<std::string> options, const std::string& at, const ShotSetup& setup) {
    namespace fs = std::filesystem;
    std::string dirTemplate = (fs::temp_directory_path() / "tovrin-shot-XXXXXX").string();
    Shot shot;
    // mkdtemp replaces the X's in place, so the string holds the real folder name afterwards.
    if (!mkdtemp(dirTemplate.data())) return shot;
    const fs::path dir = dirTemplate;
    SaveReturningPlayer(dir / "data");
    // Runs after the default progress is stored, so it can overwrite any of it.
    if (setup.prepare) setup.prepare(dir / "data");
    const fs::path png = dir / "out.png";
    bool ran = false;
    {
        // The block bounds the server's life: the game has been waited for by the time the
        // destructor stops it.
        PrivateXServer x;
        if (!x.display().empty()) {
            const std::string game = setup.executable.empty() ? TOVRIN_EXECUTABLE : setup.executable.string();
            std::vector<std::string> args{game, "--seed", "7", "--screenshot", png.string(),
                                          "--at", at, "--data-dir", (dir / "data").string()};
            args.insert(args.end(), options.begin(), options.end());
            std::vector<std::string> env = GameEnvironment(x.display());
            env.insert(env.end(), setup.extraEnv.begin(), setup.extraEnv.end());
            pid_t started = Spawn(args, env);
            ran = started > 0 && WaitFor(started, kLimits.gameSeconds) == 0;
        }
    }
    int channels = 0;
    // A picture counts only if the game exited with 0. Asking for 3 channels makes stb drop any
    // alpha, which matches the stride Shot::At assumes.
    unsigned char* pixels = ran ? stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3) : nullptr;
    if (pixels) {
        shot.rgb.assign(pixels, pixels + 3 * static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
        stbi_image_free(pixels);
        if (!setup.keepAs.empty()) {
            std::error_code ec;
            fs::create_directories(setup.keepAs.parent_path(), ec);
            fs::copy_file(png, setup.keepAs, fs::copy_options::overwrite_existing, ec);
        }
        // Must come before the folder is removed, and is skipped when no picture was loaded.
        if (setup.afterwards) setup.afterwards(dir / "data");
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return shot;
}

Shot TakeShot(const std::string& scene, const std::string& at, const std::string& seconds,
              const std::vector<std::string>& extra, const ShotSetup& setup) {
    std::vector<std::string> options{"--autoplay", "--scene", scene, "--seconds", seconds};
    options.insert(options.end(), extra.begin(), extra.end());
    return ShotOf(std::move(options), at, setup);
}

std::filesystem::path TestOutputFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::path(TOVRIN_TEST_OUTPUT_DIR);
    // Outside a running test there is no test info, and the base folder itself is returned.
    if (test) folder = folder / (std::string(test->test_suite_name()) + "." + test->name());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

// The pointers lead into `shot.rgb`, so the shot must outlive them unchanged. Parts of the box
// outside the picture are left out, which can make the result shorter than the box's area.
std::vector<const unsigned char*> BoxPixels(const Shot& shot, const scenes::ScreenBox& box) {
    std::vector<const unsigned char*> out;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            // Boxes count y from the bottom, pictures from the top: in a shot 1024 high, y 0 is
            // row 1023.
            const int row = shot.height - 1 - y;
            if (x >= 0 && x < shot.width && row >= 0 && row < shot.height) out.push_back(shot.At(x, row));
        }
    }
    return out;
}

scenes::ScreenBox Inside(const scenes::ScreenBox& parent, const scenes::ScreenBox& child) {
    return {parent.x + child.x, parent.y + child.y, child.width, child.height};
}

int TextPixels(const Shot& shot, const scenes::ScreenBox& box) {
    int n = 0;
    for (const unsigned char* p : BoxPixels(shot, box)) n += p[0] > 225 && p[1] > 225 && p[2] > 225;
    return n;
}

// Pairs pixels by their index, so the two shots should have the same size. A difference of one
// step in one channel is enough to count.
int DifferingPixels(const Shot& a, const Shot& b, const scenes::ScreenBox& box) {
    const auto pa = BoxPixels(a, box);
    const auto pb = BoxPixels(b, box);
    int n = 0;
    for (std::size_t i = 0; i < std::min(pa.size(), pb.size()); ++i) n += std::memcmp(pa[i], pb[i], 3) != 0;
    return n;
}

// Compares hue alone with the fill, so shaded parts of it still count. For a pure red fill, pixel
// (200, 60, 40) has hue 7.5, saturation 0.8 and value 0.78, and counts; white text has saturation
// 0 and does not.
int FillPixels(const Shot& shot, const scenes::ScreenBox& box, const engine::Color& fill) {
    const float hue = ToHsv(fill.r, fill.g, fill.b).h;
    int count = 0;
    for (const unsigned char* p : BoxPixels(shot, box)) {
        const Hsv c = ToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
        if (HueDistance(c.h, hue) < 12 && c.s > 0.6f && c.v > 0.5f) ++count;
    }
    return count;
}

int ColourPixels(const Shot& shot, const scenes::ScreenBox& box, const engine::Color& colour) {
    int n = 0;
    for (const unsigned char* p : BoxPixels(shot, box)) {
        n += std::abs(p[0] - colour.r * 255) < 20 && std::abs(p[1] - colour.g * 255) < 20 &&
             std::abs(p[2] - colour.b * 255) < 20;
    }
    return n;
}

// Tests the box one column at a time and counts gaps between glyphs as part of the span: lit
// columns 40 to 47 and 52 to 59 give 20. With none lit, `last` stays below `first` and the result
// is 0.
int TextSpan(const Shot& shot, const scenes::ScreenBox& box, const engine::Color* colour) {
    int first = shot.width;
    int last = -1;
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        const scenes::ScreenBox column{static_cast<float>(x), box.y, 1, box.height};
        if ((colour ? ColourPixels(shot, column, *colour) : TextPixels(shot, column)) == 0) continue;
        first = std::min(first, x);
        last = std::max(last, x);
    }
    return last < first ? 0 : last - first + 1;
}

// At font size 40 the limit is 30 pixels: a span of 31 passes, 30 does not.
bool TwoDigitsOrMore(int span, int fontSize) { return static_cast<float>(span) > 0.75f * static_cast<float>(fontSize); }

scenes::ScreenBox WholeScreen(const Shot& shot) {
    return {0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)};
}

}  // namespace tovrin::frontend::shots
