/*
 * Answers the static input queries by forwarding each to the current engine's InputSystem, looked
 * up anew on every call. No input state is held here: with no engine the queries fall back to idle
 * constants, and a new screen size is dropped with a warning. The mouse calls are built on the
 * Mouse0 key, which InputSystem derives from finger 0.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Equal to InputSystem's default screen size, so layout worked out before an engine runs still
// fits once one does. Change both together.
constexpr int kIdleScreenWidth = 540;
constexpr int kIdleScreenHeight = 960;

// Reading input creates the engine's input system, so a component asking before any
// source was added still gets a stable, idle answer.
InputSystem* System() { return Engine::TryCurrent() ? &InputSystem::Get() : nullptr; }

}  // namespace

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError("Input: GetTouch(" + std::to_string(index) + ") with " + std::to_string(all.size()) +
                        " touches");
        Touch none;
        none.phase = TouchPhase::Ended;
        none.fingerId = -1;
        return none;
    }
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // Static because a reference is returned and must outlive the call. With an engine the
    // reference is to the system's own list, which changes at the next frame start.
    static const std::vector<Touch> kNone;
    InputSystem* s = System();
    return s ? s->touches() : kNone;
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = System();
    return s && s->GetKeyDown(key);
}

bool Input::GetKey(KeyCode key) {
    InputSystem* s = System();
    return s && s->GetKey(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = System();
    return s && s->GetKeyUp(key);
}

bool Input::anyKeyDown() {
    InputSystem* s = System();
    return s && s->anyKeyDown();
}

float Input::GetAxis(std::string_view name) {
    InputSystem* s = System();
    return s ? s->GetAxis(name) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    InputSystem* s = System();
    return s ? s->GetAxisRaw(name) : 0.0f;
}

Vector3 Input::acceleration() {
    InputSystem* s = System();
    // The same resting value a new InputSystem starts with, so a tilt reading does not jump when
    // an engine appears.
    return s ? s->acceleration() : Vector3{0, 0, -1};
}

// Any button but 0 reads false without touching the input system.
bool Input::GetMouseButtonDown(int button) { return button == 0 && GetKeyDown(KeyCode::Mouse0); }
bool Input::GetMouseButton(int button) { return button == 0 && GetKey(KeyCode::Mouse0); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && GetKeyUp(KeyCode::Mouse0); }

Vector3 Input::mousePosition() {
    InputSystem* s = System();
    return s ? Vector3(s->pointerPosition()) : Vector3::zero();
}

int Input::screenWidth() {
    InputSystem* s = System();
    return s ? s->screenWidth() : kIdleScreenWidth;
}

int Input::screenHeight() {
    InputSystem* s = System();
    return s ? s->screenHeight() : kIdleScreenHeight;
}

void Input::SetScreenSize(int width, int height) {
    if (InputSystem* s = System()) {
        s->SetScreenSize(width, height);
    } else {
        Debug::LogWarning("Input: no engine is running; the screen size is not kept");
    }
}

}  // namespace engine
