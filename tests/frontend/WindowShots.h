#pragma once
// The game in a real window for the window tests: a private Xvfb server, Mesa's software
// renderer, saved progress written before the launch, and pictures of the window read pixel by
// pixel, either the one the game saves itself (--screenshot) or those a live session grabs.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/FullGameValues.h"
#include "tests/app/GameOnFolder.h"

namespace tovrin::frontend::shots {

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv);
// Waits up to `seconds` for the process; its exit code, or -1 when it had to be killed.
int WaitFor(pid_t pid, int seconds);

// Seconds a launch may take: well above what the runs take, so only a hang trips them.
struct RunLimits {
    int xvfbStartMs = 10000;
    int gameSeconds = 90;
};
inline constexpr RunLimits kLimits{};

// An X server of its own on a display number it picks itself, so parallel runs and a
// developer's desktop never collide.
class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The environment of a game in the private server: the software renderer, no sound device,
// and the sanitizers without their leak check at exit.
std::vector<std::string> GameEnvironment(const std::string& display);
// The environment with some of its entries ("NAME=value") put in place of those of the same name.
std::vector<std::string> WithEnvironment(std::vector<std::string> env, const std::vector<std::string>& changes);

struct Hsv {
    float h, s, v;
};
Hsv ToHsv(float r, float g, float b);
float HueDistance(float a, float b);

// A picture of the game's window as 8-bit RGB rows, top row first; empty on failure.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const {
        return rgb.data() + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    }
    bool empty() const { return rgb.empty(); }
};
// Writes the picture as a PNG, for a person to look at what a test saw.
bool SavePng(const Shot& shot, const std::filesystem::path& file);

// Writes saved progress into a data folder before the game starts on it, or reads it back
// after the game has exited.
using PrepareData = std::function<void(const std::filesystem::path&)>;

// A player who has seen level 1's intro, done the tutorial and read level 1's checkpoint hints:
// the shots' times count from a run that starts at the tap and is never held by a message.
void SaveReturningPlayer(const std::filesystem::path& data);
// Level 1 at its escape, with its two collect checkpoints passed.
void SaveAtTheEscape(const std::filesystem::path& data);
// Runs `write` on the data folder's stores in a child process: the folder's lock stays with
// whoever opened the stores until it exits, and the game must get it.
using tovrin_test::SaveProgress;
// A value read from the data folder's stores in a child process, from 0 to 255; -1 on failure.
int ReadStores(const std::filesystem::path& data, const std::function<int()>& read);

// What a launch does around its run besides the options.
struct ShotSetup {
    PrepareData prepare;             // after the returning player is saved
    PrepareData afterwards;          // reads the stores once the game has exited
    std::filesystem::path keepAs;    // where the picture is kept past the test, when set
    std::filesystem::path executable;    // another copy of the game (an installed one); empty: the build's
    std::vector<std::string> extraEnv;   // NAME=value entries on top of the window's environment
};

// Runs the game (seed 7) with these options and reads the picture it saved at `at`.
Shot ShotOf(std::vector<std::string> options, const std::string& at, const ShotSetup& setup = {});
// The same with the automatic player in a named scene for `seconds`.
Shot TakeShot(const std::string& scene, const std::string& at, const std::string& seconds = "8",
              const std::vector<std::string>& extra = {}, const ShotSetup& setup = {});

// Frames of a fixed length: the window then plays exactly as the headless game does.
inline const std::vector<std::string> kFixedFrames{"--fixed-dt", "0.0333333"};

// Where a test keeps its pictures: <build>/tests/window-output/<test name>, made on first use.
std::filesystem::path TestOutputFolder();

// The pixels of a screen box (reference units; the test window is the reference size), top
// row first as the picture holds them.
std::vector<const unsigned char*> BoxPixels(const Shot& shot, const scenes::ScreenBox& box);
// A box inside another, as the scene places a child in its parent.
scenes::ScreenBox Inside(const scenes::ScreenBox& parent, const scenes::ScreenBox& child);
// Near-white pixels: the screen's texts are white over darker boxes.
int TextPixels(const Shot& shot, const scenes::ScreenBox& box);
int DifferingPixels(const Shot& a, const Shot& b, const scenes::ScreenBox& box);
// Pixels of a saturated fill colour's hue inside a box.
int FillPixels(const Shot& shot, const scenes::ScreenBox& box, const engine::Color& fill);
// Pixels within a few steps of a colour inside a box; for the pale hues FillPixels passes over.
int ColourPixels(const Shot& shot, const scenes::ScreenBox& box, const engine::Color& colour);
// The columns a text's pixels span in a box, from the first to the last; near-white ones, or
// those of a colour.
int TextSpan(const Shot& shot, const scenes::ScreenBox& box, const engine::Color* colour = nullptr);
// A number of two digits or more: its span, in font sizes, is wider than any one digit's and
// narrower than any two digits'.
bool TwoDigitsOrMore(int span, int fontSize);
// The whole window as a box.
scenes::ScreenBox WholeScreen(const Shot& shot);

// A game kept running in its own X server while the test looks at its window and presses its
// keys through the server's XTEST extension, as a person at the keyboard would. The shots of
// ShotOf come at set game times; this one follows what the window shows.
class LiveGame {
public:
    // Starts the game (seed 7) with these options on a returning player's data folder.
    // `environment` changes the game's environment (SDL's disk audio driver, say).
    explicit LiveGame(const std::vector<std::string>& options, const PrepareData& prepare = {},
                      const std::vector<std::string>& environment = {});
    ~LiveGame();
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    // Whether the server, the game and its window are all there; why not, when they are not.
    bool ready() const { return ready_; }
    const std::string& problem() const { return problem_; }

    // The window as it shows now.
    Shot Grab();
    // Grabs until `shown` holds for a picture or `seconds` of wall time pass; the last picture.
    Shot WaitUntil(const std::function<bool(const Shot&)>& shown, double seconds, bool* held = nullptr);
    // Presses and releases the key of an X key symbol name ("Escape").
    bool PressKey(const std::string& keysym);
    // Clicks the left mouse button at the middle of a screen box (reference units, from the
    // lower left; the test window is the reference size).
    bool Click(const scenes::ScreenBox& box);
    // Resizes the game's window, as a player dragging its corner would; false when the
    // server did not make it that size in time.
    bool Resize(int width, int height);

private:
    struct Client;
    // Whether the game has gone; it is reaped then, and never signalled again.
    bool Exited();
    std::filesystem::path dir_;
    std::unique_ptr<PrivateXServer> server_;
    std::unique_ptr<Client> client_;
    pid_t game_ = -1;
    bool ready_ = false;
    std::string problem_;
};

}  // namespace tovrin::frontend::shots
