#pragma once
// The desktop window over the engine: an SDL2 window with an OpenGL 3.3 core context
// that draws the running engine's scene and canvases, turns the mouse and keyboard
// into the engine's input (which presses the UI controls under a touch) and plays the
// audio sources through SDL audio. The game never sees any of it: it reads engine input
// and sets engine render, UI and audio values, and the presenter reads those.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ManualInput.h"
#include "frontend/FramePacer.h"
#include "frontend/MouseFinger.h"
#include "frontend/UiPointer.h"

struct SDL_Window;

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
    std::vector<std::filesystem::path> fontFiles = DefaultFontFiles();

    // DejaVu Sans, then Noto Sans Ethiopic, where Debian puts them.
    static std::vector<std::filesystem::path> DefaultFontFiles();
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

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool vsync_ = false;
    int refreshRate_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::shared_ptr<engine::ManualInput> input_ = std::make_shared<engine::ManualInput>();
    MouseFinger finger_{*input_};
    UiPointer pointer_;
    FramePacer pacer_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<SdlAudio> audio_;
};

}  // namespace tovrin::frontend
