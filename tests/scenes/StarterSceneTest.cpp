// The start screen scene, launched as `tovrin --scene Starter` does, pressed as a finger would.
#include "scenes/StarterScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/menus/StarterGUIManager.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/ScreenFinger.h"

namespace tovrin::scenes {
namespace {

// Loads the start screen scene, taps its buttons and the back key through the simulated finger,
// and checks the panels shown, the active scene and the saved counter. Launch registers the scenes
// before loading one, and the destructor clears that registry again. Saved values must be in place
// before Launch, while the timed load is followed by stepping the engine's clock.
class StarterSceneTest : public tovrin_test::SceneFixture {
protected:
    ~StarterSceneTest() override {
        engine::SceneManager::ClearRegistry();
    }

    void Launch() {
        RegisterGameScenes();
        engineInstance->LoadSceneNow(kStarterScene);
        Step();
    }

    test::StoreSandbox sandbox;
    // The finger runs frames through the fixture's own Step; the captured pointer stays good
    // because the finger is a member and goes with the fixture.
    tovrin_test::ScreenFinger finger{[this] { Step(); }};
};

TEST_F(StarterSceneTest, StartShowsTheLoadingScreenThenLoadsBuildIndexOneTwoSecondsLater) {
    Launch();
    finger.Tap(objects::kStarterStartButton);
    EXPECT_TRUE(tovrin_test::ScreenFinger::Shown(objects::kStarterLoadingScreen));
    // Build index 1 is the game scene: "FullGame" once the splash is scene 0.
    const engine::SceneManager::Entry* target = engine::SceneManager::Lookup(StarterGUIManager::kGameSceneIndex);
    // Stops here on null, since the target's name is read after the wait.
    ASSERT_NE(target, nullptr);
    // The two waits bracket the delay: after 1.9 s the start screen must still be active, and 0.2
    // s later, past the 2 s mark, the game scene must have replaced it.
    StepSeconds(1.9);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kStarterScene);
    StepSeconds(0.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), target->name);
    EXPECT_NE(GameManager::instance.get(), nullptr) << "the game scene's run manager is up";
}

TEST_F(StarterSceneTest, TheBackKeyClosesOnlyThePanelAndOnADesktopDoesNothingMore) {
    Launch();
    finger.Tap(objects::kStarterPanelButton);
    EXPECT_TRUE(tovrin_test::ScreenFinger::Shown(objects::kStarterPanel));
    finger.BackKey();
    EXPECT_FALSE(tovrin_test::ScreenFinger::Shown(objects::kStarterPanel));
    // No panel is left to close, so this press must neither ask the engine to quit nor change the
    // scene.
    finger.BackKey();
    EXPECT_FALSE(engineInstance->quitRequested());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kStarterScene);
}

TEST_F(StarterSceneTest, TheCountersShowTheSavedProgressWithSeparators) {
    SharedPreferences::SetTotalKolos(12345);
    engine::PlayerPrefs::Save();
    // The total is saved and taken through a relaunch before the scene loads, so the label has to
    // come from stored progress.
    sandbox.Relaunch();
    Launch();
    const engine::GameObject* kolo = engine::GameObject::Find("KoloText");
    ASSERT_NE(kolo, nullptr);
    EXPECT_EQ(kolo->GetComponentInChildren<engine::Text>()->text(), "12,345");
}

}  // namespace
}  // namespace tovrin::scenes
