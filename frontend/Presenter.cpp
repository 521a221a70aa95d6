/*
 * Runs the game's desktop window: it creates the SDL window and its OpenGL context, passes mouse
 * and key events to the engine's input, draws the scene and UI, and paces the frames. Open has to
 * succeed before the rest has a window to work on; a frame is then PumpEvents, Draw and Present.
 * While a movie's card shows, PumpCardEvents and DrawMovieCard take the place of the first two.
 * UpdateSize works out the view rectangle that drawing and touch mapping share. The swallowed keys
 * and button are shared by both pumps, so a release is still recognised after the card has gone.
 */
#include "frontend/Presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "frontend/AppIcon.h"
#include "frontend/FontFinder.h"
#include "frontend/GlApi.h"
#include "frontend/KeyMap.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"
#include "frontend/SdlAudio.h"
#include "frontend/TextRenderer.h"
#include "frontend/UiRenderer.h"
#include "frontend/WindowManagerCheck.h"

namespace tovrin::frontend {
namespace {

struct WindowLimits {
    int glMajor = 3;                  // OpenGL 3.3 core: what Mesa offers under Xvfb too
    int glMinor = 3;
    int depthBits = 24;               // depth buffer bits
    int iconSize = 64;                // the window's icon, in pixels
    const char* appName = "Tovrin";   // how the sound server lists the game
};
constexpr WindowLimits kWindow{};

// The icon the window manager shows beside the title: the installed icons' picture.
void SetIcon(SDL_Window* window) {
    std::vector<uint8_t> pixels = AppIcon::Draw(kWindow.iconSize);
    // The surface borrows the vector's memory instead of copying it, so pixels must outlive it.
    // The pitch is the bytes in a row: 64 pixels of 4 bytes make 256.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindow.iconSize, kWindow.iconSize, 32,
                                                           kWindow.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

// Defined here, where the renderer and audio types are complete; the header only declares them,
// which is not enough to destroy the unique_ptr members.
Presenter::Presenter() = default;

Presenter::~Presenter() { Close(); }

// Every failure after SDL_Init goes through Close, which undoes whatever exists by then, so a
// false return leaves no window or context behind.
bool Presenter::Open(const PresenterOptions& options) {
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kWindow.appName);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(std::string("Window: SDL cannot start video: ") + SDL_GetError());
        return false;
    }
    // Set as soon as SDL runs, so that Close also calls SDL_Quit when a later step fails.
    videoStarted_ = true;
    // When the desktop's server cannot be reached SDL falls back to drivers that draw
    // where nobody sees it; that is no window, unless SDL_VIDEODRIVER asked for one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string_view d = driver ? driver : "";
    // An empty SDL_VIDEODRIVER counts as not set. With any other value the driver check is
    // skipped, which lets a chosen offscreen driver through.
    if ((!asked || !*asked) && d != "x11" && d != "wayland") {
        engine::Debug::LogError("Window: the display cannot be reached (SDL offers only '" + std::string(d) + "')");
        Close();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kWindow.glMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kWindow.glMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kWindow.depthBits);

    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        engine::Debug::LogError(std::string("Window: cannot open a window: ") + SDL_GetError());
        Close();
        return false;
    }
    SetIcon(window_);
    // The answer picks ToggleFullscreen's way of working: asking SDL for fullscreen, or resizing
    // the window by hand.
    windowManager_ = WindowManagerCheck::Present(window_);
    // The requested size, not the current one, fixes the fullscreen shape, so resizing the window
    // by hand doesn't change it.
    viewAspectWidth_ = options.width;
    viewAspectHeight_ = options.height;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        engine::Debug::LogError(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        Close();
        return false;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just set. A refusal isn't an
    // error: vsync_ stays false and the pacer is told so.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    SDL_DisplayMode mode;
    // SDL gives a negative index on failure, which max turns into display 0. If the mode can't be
    // read, refreshRate_ keeps its 0.
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0)
        refreshRate_ = mode.refresh_rate;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    engine::Debug::Log(std::string("Window: OpenGL ") + (version ? version : "?") + " on " +
                       (renderer ? renderer : "?") + (vsync_ ? ", vsync on" : ", vsync off"));

    scene_ = std::make_unique<SceneRenderer>();
    ui_ = std::make_unique<UiRenderer>();
    if (!scene_->Init() || !ui_->Init()) {
        Close();
        return false;
    }
    text_ = std::make_unique<TextRenderer>();
    // Neither this nor the audio's Open is checked for success, so missing fonts or sound don't
    // stop the window from opening.
    text_->Open(FontFinder::FilesFor(options.fontFamilies));
    audio_ = std::make_unique<SdlAudio>();
    audio_->Open(options.soundFolder, options.soundTable);
    UpdateSize();
    UpdatePacing();
    return true;
}

// Takes things down in dependency order: audio, GL objects, context, window, SDL. Each step copes
// with a part that was never made, and the handles are cleared, so Close works after a
// half-finished Open and does nothing the second time.
void Presenter::Close() {
    audio_.reset();
    // GL objects go while their context is still current.
    text_.reset();
    ui_.reset();
    scene_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_Quit();
    videoStarted_ = false;
}

// UpdateSize runs again because it passes the screen size on only when an engine is current, which
// may not have been so during Open.
void Presenter::Attach(engine::Engine& /*engine*/) {
    engine::InputSystem::Get().AddSource(input_);
    UpdateSize();
}

// Measures the window in points and in pixels, places the view in it, and hands the result to the
// finger and the engine. It has to run after each change of size or of fullscreen_, as Draw and
// the touch mapping use the stored values.
void Presenter::UpdateSize() {
    if (!window_) return;
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    // Fullscreen keeps the portrait view's shape, centred between black bars.
    pixelWidth_ = drawableWidth_;
    pixelHeight_ = drawableHeight_;
    if (fullscreen_ && drawableWidth_ > 0 && drawableHeight_ > 0) {
        const double aspect = static_cast<double>(viewAspectWidth_) / viewAspectHeight_;
        // On a 1920x1080 display with the 540x960 shape, the width is 1080 * 0.5625 = 607.5,
        // rounded to 608. The height comes back as 1081 and is capped at 1080. On a 1080x2400
        // display the width is capped at 1080 and the height becomes 1920.
        pixelWidth_ = std::min(drawableWidth_, static_cast<int>(std::lround(drawableHeight_ * aspect)));
        pixelHeight_ = std::min(drawableHeight_, static_cast<int>(std::lround(pixelWidth_ / aspect)));
    }
    // The spare pixels are split evenly: 1920 - 608 leaves 1312, so the view starts at x 656.
    viewX_ = (drawableWidth_ - pixelWidth_) / 2;
    viewY_ = (drawableHeight_ - pixelHeight_) / 2;
    // The finger gets the whole drawable size, not the view's, because mouse positions count from
    // the window's corner; the origin then takes off the bars.
    finger_.SetWindowSize(engine::Vector2(static_cast<float>(pointsW), static_cast<float>(pointsH)),
                          engine::Vector2(static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)),
                          engine::Vector2(static_cast<float>(viewX_), static_cast<float>(viewY_)));
    if (engine::Engine::TryCurrent() && pixelWidth_ > 0 && pixelHeight_ > 0) {
        engine::Input::SetScreenSize(pixelWidth_, pixelHeight_);
    }
}

// Called again from Present, so a target frame rate the game changes while running takes effect.
void Presenter::UpdatePacing() {
    pacer_.SetRate(FramePacer::RateFor(engine::Application::targetFrameRate(), vsync_, refreshRate_));
}

// fullscreen_ changes only once the switch has gone through; the early returns leave both the flag
// and the view as they were.
void Presenter::ToggleFullscreen() {
    const bool wanted = !fullscreen_;
    if (windowManager_) {
        if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            engine::Debug::LogWarning(std::string("Window: fullscreen cannot be toggled: ") + SDL_GetError());
            return;
        }
    } else if (wanted) {
        // Nobody would answer SDL's request: the window covers its display itself.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) {
            engine::Debug::LogWarning(std::string("Window: fullscreen cannot be toggled: ") + SDL_GetError());
            return;
        }
        // Saved before the border, position and size change, since the way back restores these
        // values.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    fullscreen_ = wanted;
    // Comes after the flag is set, because UpdateSize reads fullscreen_ to decide on the bars.
    UpdateSize();
}

bool Presenter::TakeKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        // The toggle happens on the press alone, but the release is taken as well, so the engine
        // sees neither.
        if (key.type == SDL_KEYDOWN) ToggleFullscreen();
        return true;
    }
    if (key.type != SDL_KEYDOWN) return false;
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const engine::Vector2 points(static_cast<float>(pointsW), static_cast<float>(pointsH));
    // The stroke is given in window points: in a 540x960 window W starts at (270, 480) and ends
    // 135 points higher, at (270, 345).
    keySwipes_.Press(code, points * 0.5f, points);
    return false;
}

bool Presenter::PumpEvents() {
    if (!window_) return false;
    bool open = !closed_;
    // Runs before the events are read, so a swipe key pressed in this call starts its stroke at
    // the next one.
    keySwipes_.Step();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Application::SetFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The button may be let go outside the window, so the touch ends here. A
                        // release that still arrives is ignored, as the finger is already up.
                        finger_.Cancel();
                        engine::Application::SetFocus(false);
                        // Leaving the window is leaving the app, as a phone's home key is.
                        if (auto* engine = engine::Engine::TryCurrent()) engine->SendApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (auto* engine = engine::Engine::TryCurrent()) engine->SendApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (auto* engine = engine::Engine::TryCurrent()) engine->SendApplicationPause(false);
                        break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped, so a held key gives the engine a single press and a
                // swipe key a single stroke.
                if (e.key.repeat) break;
                // The release of a key that skipped a movie's card: the engine never got its
                // press, so it is dropped and the key forgotten.
                if (auto it = std::find(swallowedKeys_.begin(), swallowedKeys_.end(), e.key.keysym.sym);
                    e.type == SDL_KEYUP && it != swallowedKeys_.end()) {
                    swallowedKeys_.erase(it);
                    break;
                }
                if (TakeKey(e.key)) break;
                engine::KeyCode key = KeyFromSdl(e.key.keysym.sym);
                if (key == engine::KeyCode::None) break;
                e.type == SDL_KEYDOWN ? input_->PressKey(key) : input_->ReleaseKey(key);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                finger_.Press(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (!finger_.down()) break;
                finger_.Move(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                if (swallowedButton_) {
                    swallowedButton_ = false;
                    break;
                }
                finger_.Release(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            default: break;
        }
    }
    return open;
}

// Reads the same SDL queue as PumpEvents but passes no new presses on to the engine.
Presenter::CardInput Presenter::PumpCardEvents() {
    if (!window_ || closed_) return CardInput::Close;
    CardInput input = CardInput::None;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The quit event is used up here, so closed_ remembers it and makes the next
            // PumpEvents return false too.
            case SDL_QUIT: closed_ = true; return CardInput::Close;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                break;
            case SDL_KEYDOWN: {
                const engine::KeyCode key = KeyFromSdl(e.key.keysym.sym);
                if (e.key.repeat || (key != engine::KeyCode::Escape && key != engine::KeyCode::Space)) break;
                // Stores SDL's code, not the engine's key: SDLK_AC_BACK and SDLK_ESCAPE both map
                // to Escape, and each must match its own release.
                swallowedKeys_.push_back(e.key.keysym.sym);
                input = CardInput::Skip;
                break;
            }
            case SDL_KEYUP: {
                // A key held from before the card still lets go.
                if (auto it = std::find(swallowedKeys_.begin(), swallowedKeys_.end(), e.key.keysym.sym);
                    it != swallowedKeys_.end()) {
                    swallowedKeys_.erase(it);
                } else if (engine::KeyCode key = KeyFromSdl(e.key.keysym.sym); key != engine::KeyCode::None) {
                    input_->ReleaseKey(key);
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                swallowedButton_ = true;
                input = CardInput::Skip;
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                if (swallowedButton_) {
                    swallowedButton_ = false;
                } else {
                    // This press came before the card, so the touch it began has to end, or the
                    // finger would stay down after the movie.
                    finger_.Release(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                }
                break;
            default: break;
        }
        // Leaves the later events in SDL's queue. The release of the skipping key or button is
        // then met by whichever pump runs next, and both check the swallowed ones.
        if (input == CardInput::Skip) break;
    }
    return input;
}

void Presenter::DrawMovieCard(const std::string& title, float filled) {
    if (!window_) return;
    ui_->RenderMovieCard(pixelWidth_, pixelHeight_, *text_, title, filled);
}

void Presenter::Draw() {
    if (!window_) return;
    // The view covers less than the window only when there are bars. The whole window is cleared
    // to black first, as the scene and UI are drawn just inside the view.
    if (pixelWidth_ != drawableWidth_ || pixelHeight_ != drawableHeight_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, drawableWidth_, drawableHeight_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    scene_->Render(pixelWidth_, pixelHeight_, viewX_, viewY_);
    // Comes after the scene, whose render textures it takes and over which it draws.
    ui_->Render(pixelWidth_, pixelHeight_, viewX_, viewY_, pointer_, *text_, scene_->renderTextures());
}

// Call it between Draw and Present: after the swap the back buffer's contents are undefined. The
// picture covers the whole drawable area, black bars included.
bool Presenter::SaveScreenshot(const std::filesystem::path& file) {
    if (!window_) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return SaveFramebufferPng(file, drawableWidth_, drawableHeight_);
}

void Presenter::Present() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    // The rate is refreshed before the wait, so a new target already applies to this frame.
    UpdatePacing();
    pacer_.Wait();
    audio_->Update();
}

}  // namespace tovrin::frontend
