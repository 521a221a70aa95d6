/*
 * Gives each test an engine of its own and moves it forward by hand with the fixture's clock. Log
 * output to stderr is off from construction to destruction.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/ManualInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tovrin_test {

SceneFixture::SceneFixture() : engineInstance(std::make_unique<engine::Engine>()) {
    engine::Debug::SetStderrEnabled(false);
}

SceneFixture::~SceneFixture() {
    // The build scope ends before the engine goes, so it never closes on an engine that no longer
    // exists.
    build_.reset();
    engineInstance.reset();
    engine::Debug::SetStderrEnabled(true);
}

void SceneFixture::BeginBuild() { build_ = std::make_unique<engine::Engine::BuildScope>(); }

void SceneFixture::EndBuild() { build_.reset(); }

void SceneFixture::RestartEngine() {
    build_.reset();
    // The old engine is destroyed first; assigning the new one directly would have both alive for
    // a moment.
    engineInstance.reset();
    engineInstance = std::make_unique<engine::Engine>();
}

void SceneFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engineInstance->Frame(clock);
}

void SceneFixture::StepSeconds(double seconds) { engineInstance->RunFor(clock, seconds); }

bool SceneFixture::TapControl(engine::ManualInput& finger, std::string_view control) {
    engine::GameObject* target = engine::GameObject::Find(control);
    if (!target || !target->activeInHierarchy()) return false;
    const auto* canvas = target->GetComponentInParent<engine::Canvas>();
    const auto* box = target->GetComponent<engine::RectTransform>();
    // The rectangle is in canvas units and the touch in screen units: a centre of (100, 50) at a
    // scale factor of 2 is touched at (200, 100).
    finger.PressTouch(0, box->CanvasRect().center() * canvas->scaleFactor());
    Step();
    finger.ReleaseTouch(0);
    Step();
    return true;
}

}  // namespace tovrin_test
