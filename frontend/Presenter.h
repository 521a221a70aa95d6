#pragma once
// The desktop window over the engine: an SDL2 window with an OpenGL 3.3 core context
// that draws the running engine's scene and canvases, turns the mouse and keyboard
// into the engine's input (which presses the UI controls under a touch) and plays the
// audio sources through SDL audio. F11 and Alt+Enter toggle desktop fullscreen, where the
// portrait view keeps its shape between black bars. The game never sees any of it: it reads engine input
// and sets engine render, UI and audio values, and the presenter reads those.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ManualInput.h"
#include "frontend/FramePacer.h"
#include "frontend/KeySwipes.h"
#include "frontend/MouseFinger.h"
#include "frontend/UiPointer.h"

struct SDL_Window;
struct SDL_KeyboardEvent;

namespace engine {
class Engine;
}

namespace tovrin::frontend {

class SceneRenderer;
class UiRenderer;
class TextRenderer;
class SdlAudio;

struct PresenterOptions {
    int width = 540;  // points; a portrait phone's shape
    int height = 960;
    std::string title = "Tovrin";
    std::filesystem::path soundFolder = "data/sounds";
    std::filesystem::path soundTable = "data/sounds.json";  // recipes of the clips without a recording
    // The font families in order of preference, found through fontconfig.
    std::vector<std::string> fontFamilies;
};

class Presenter {
public:
    Presenter();
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Opens the window; false, with the reason logged, when there is no usable display
    // or OpenGL 3.3. Missing fonts or sound only take texts or sound away.
    bool Open(const PresenterOptions& options);
    // Feeds the engine's input from the window and tells it the screen size; before the
    // first scene loads, so the scene lays its UI out for this window.
    void Attach(engine::Engine& engine);

    // Handles what happened since the last call; false once the window was closed.
    bool PumpEvents();

    // What the player did while a movie's card shows.
    enum class CardInput { None, Skip, Close };
    // Handles events while a movie's card shows: a tap, Escape or Space skips it and never
    // reaches the game (nor does its release); closing the window ends the card and the run.
    CardInput PumpCardEvents();
    // Draws a movie's card into the back buffer: its name and its indicator `filled` (0..1) full.
    void DrawMovieCard(const std::string& title, float filled);
    // Draws the scene and the UI into the back buffer.
    void Draw();
    // What Draw drew, as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file);
    // Shows the drawn frame and waits for the next one's turn.
    void Present();

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    bool vsync() const { return vsync_; }

private:
    void Close();
    void UpdateSize();
    void UpdatePacing();
    void ToggleFullscreen();
    // A key press; true when the window took it for itself (fullscreen, a swipe).
    bool TakeKey(const SDL_KeyboardEvent& key);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool vsync_ = false;
    int refreshRate_ = 0;
    bool closed_ = false;  // the window was closed during a movie's card
    // Keys and the button that skipped a card: their release is the card's too.
    std::vector<int> swallowedKeys_;
    bool swallowedButton_ = false;
    int pixelWidth_ = 0;   // the game's view, in pixels: the whole window but in fullscreen
    int pixelHeight_ = 0;
    int viewX_ = 0;        // the view's lower left corner in the window's pixels
    int viewY_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int viewAspectWidth_ = 540;  // the shape the view keeps in fullscreen
    int viewAspectHeight_ = 960;
    bool fullscreen_ = false;
    bool windowManager_ = true;  // false: fullscreen is the window covering its display itself
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;  // where the window was before it covered the display
    std::shared_ptr<engine::ManualInput> input_ = std::make_shared<engine::ManualInput>();
    MouseFinger finger_{*input_};
    KeySwipes keySwipes_{finger_};
    UiPointer pointer_;
    FramePacer pacer_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<SdlAudio> audio_;
};

}  // namespace tovrin::frontend
