#include "tests/support/SceneFixture.h"

namespace tovrin_test {

SceneFixture::SceneFixture() : engineInstance(std::make_unique<engine::Engine>()) {
    engine::Debug::SetStderrEnabled(false);
}

SceneFixture::~SceneFixture() {
    build_.reset();
    engineInstance.reset();
    engine::Debug::SetStderrEnabled(true);
}

void SceneFixture::BeginBuild() { build_ = std::make_unique<engine::Engine::BuildScope>(); }

void SceneFixture::EndBuild() { build_.reset(); }

void SceneFixture::RestartEngine() {
    build_.reset();
    engineInstance.reset();
    engineInstance = std::make_unique<engine::Engine>();
}

void SceneFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engineInstance->Frame(clock);
}

void SceneFixture::StepSeconds(double seconds) { engineInstance->RunFor(clock, seconds); }

}  // namespace tovrin_test
