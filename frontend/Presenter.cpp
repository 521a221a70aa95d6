#include "frontend/Presenter.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "frontend/GlApi.h"
#include "frontend/KeyMap.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"
#include "frontend/SdlAudio.h"
#include "frontend/TextRenderer.h"
#include "frontend/UiRenderer.h"

namespace tovrin::frontend {
namespace {

struct WindowLimits {
    int glMajor = 3;                  // OpenGL 3.3 core: what Mesa offers under Xvfb too
    int glMinor = 3;
    int depthBits = 24;               // depth buffer bits
    double fallbackFrameRate = 60.0;  // without vsync, or when the display does not say its rate
};
constexpr WindowLimits kWindow{};

}  // namespace

std::vector<std::filesystem::path> PresenterOptions::DefaultFontFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/noto/NotoSansEthiopic-Regular.ttf"};
}

Presenter::Presenter() = default;

Presenter::~Presenter() { Close(); }

bool Presenter::Open(const PresenterOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(std::string("Window: SDL cannot start video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // When the desktop's server cannot be reached SDL falls back to drivers that draw
    // where nobody sees it; that is no window, unless SDL_VIDEODRIVER asked for one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string_view d = driver ? driver : "";
    if ((!asked || !*asked) && d != "x11" && d != "wayland") {
        engine::Debug::LogError("Window: the display cannot be reached (SDL offers only '" + std::string(d) + "')");
        Close();
        return false;
    }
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
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        engine::Debug::LogError(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        Close();
        return false;
    }
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    SDL_DisplayMode mode;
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
    text_->Open(options.fontFiles);
    audio_ = std::make_unique<SdlAudio>();
    audio_->Open(options.soundFolder, options.soundTable);
    UpdateSize();
    UpdatePacing();
    return true;
}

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

void Presenter::Attach(engine::Engine& /*engine*/) {
    engine::InputSystem::Get().AddSource(input_);
    UpdateSize();
}

void Presenter::UpdateSize() {
    if (!window_) return;
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
    finger_.SetWindowSize(engine::Vector2(static_cast<float>(pointsW), static_cast<float>(pointsH)),
                          engine::Vector2(static_cast<float>(pixelWidth_), static_cast<float>(pixelHeight_)));
    if (engine::Engine::TryCurrent() && pixelWidth_ > 0 && pixelHeight_ > 0) {
        engine::Input::SetScreenSize(pixelWidth_, pixelHeight_);
    }
}

void Presenter::UpdatePacing() {
    int target = engine::Application::targetFrameRate();
    double rate = kWindow.fallbackFrameRate;
    if (target > 0) {
        rate = target;
    } else if (vsync_ && refreshRate_ > 0) {
        rate = std::max<double>(refreshRate_, kWindow.fallbackFrameRate);
    }
    pacer_.SetRate(rate);
}

bool Presenter::PumpEvents() {
    if (!window_) return false;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Application::SetFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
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
                if (e.key.repeat) break;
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
                finger_.Release(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            default: break;
        }
    }
    return open;
}

void Presenter::Draw() {
    if (!window_) return;
    scene_->Render(pixelWidth_, pixelHeight_);
    ui_->Render(pixelWidth_, pixelHeight_, pointer_, *text_, scene_->renderTextures());
}

bool Presenter::SaveScreenshot(const std::filesystem::path& file) {
    if (!window_) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return SaveFramebufferPng(file, pixelWidth_, pixelHeight_);
}

void Presenter::Present() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    UpdatePacing();
    pacer_.Wait();
    audio_->Update();
}

}  // namespace tovrin::frontend
