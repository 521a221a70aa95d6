#pragma once
// A small scene for tests: a fresh engine, a build scope for setting up objects,
// frames stepped at a fixed length, and the log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
class ManualInput;
}

namespace tovrin_test {

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture();
    ~SceneFixture() override;

    // Objects created between BeginBuild and EndBuild are awakened together at EndBuild.
    void BeginBuild();
    void EndBuild();

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }

    // A new engine in place of the old one, as a new launch would see it.
    void RestartEngine();

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    void SetFrameLength(double seconds) { clock.step(seconds); }
    // A finger's tap on the named screen control, where it is drawn; false when it is not shown.
    bool TapControl(engine::ManualInput& finger, std::string_view control);

    engine::ManualClock clock{1.0 / 60.0};
    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engineInstance;

private:
    std::unique_ptr<engine::Engine::BuildScope> build_;
};

}  // namespace tovrin_test
