/*
 * Loads the window demo scene through the scene registry and checks what it holds and how its
 * runner answers a key and a button. The fixture's constructor does the set-up, so each test
 * begins with the scene loaded and the runner looked up; the tests then step simulated time and
 * read the runner's transform.
 */
#include "scenes/WindowDemoScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::scenes {
namespace {

class WindowDemoSceneTest : public testing_support::SceneFixture {
protected:
    WindowDemoSceneTest() {
        // The registry is static and outlives a single engine, so it is emptied here before
        // registering and again in the destructor; no scene passes from one test to another.
        engine::SceneManager::ClearRegistry();
        RegisterGameScenes();
        engine::InputSystem::Get().AddSource(input);
        engineInstance->LoadSceneNow(kWindowDemoScene);
        // The lookup by tag has to follow the load, since the runner is part of the loaded scene.
        runner = engine::GameObject::FindWithTag("Player");
    }
    ~WindowDemoSceneTest() override { engine::SceneManager::ClearRegistry(); }

    std::shared_ptr<engine::ManualInput> input = std::make_shared<engine::ManualInput>();
    engine::GameObject* runner = nullptr;
};

TEST_F(WindowDemoSceneTest, HasACameraAndARunnerInItsOwnColour) {
    ASSERT_NE(engine::Camera::main(), nullptr);
    ASSERT_NE(runner, nullptr);
    auto* body = runner->GetComponent<engine::Renderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->shape(), engine::PrimitiveType::Capsule);
    EXPECT_EQ(body->sharedMaterial()->color(), kWindowDemoRunnerColor);
    // No other renderer wears it, so a screenshot check finds the runner alone.
    for (engine::Renderer* r : engineInstance->FindObjectsOfType<engine::Renderer>()) {
        if (r != body) {
            EXPECT_NE(r->sharedMaterial()->color(), kWindowDemoRunnerColor) << r->name();
        }
    }
}

TEST_F(WindowDemoSceneTest, TheRunnerRunsChangesLaneAndJumps) {
    StepSeconds(1);
    EXPECT_GT(runner->transform()->position().z, 5);
    input->PressKey(engine::KeyCode::LeftArrow);
    StepSeconds(0.5);
    // Half a second is 30 frames, and the lane change must be finished by then, not just begun.
    EXPECT_FLOAT_EQ(runner->transform()->position().x, -2.5f);

    // Read after the lane change and before the jump, so the landing is compared with the same
    // lane's ground.
    float ground = runner->transform()->position().y;
    auto* jump = engine::GameObject::Find("JumpButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(jump->Click());
    StepSeconds(0.2);
    EXPECT_GT(runner->transform()->position().y, ground + 1);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(runner->transform()->position().y, ground);
}

}  // namespace
}  // namespace tovrin::scenes
