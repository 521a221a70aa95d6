// The game scene's home screen with its menus: counters, version text, the rate prompt and
// the no-network panel, pressed as a finger and the back key would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/LaunchRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/online/LinkRecorder.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/ScreenFinger.h"

namespace tovrin::scenes {
namespace {

// Loads the full game scene, presses its home screen with a simulated finger and back key, and
// reads the outcome from the widgets, the saved preferences and the recorders of opened links.
// Whatever the scene should find at load, such as counters or reachability, is set before Launch.
// Launch also fills gui, which OpenRatePrompt needs. The launcher, the reachability override and
// the scene registry outlive a fixture, so the destructor resets them for the next test.
class HomeMenusSceneTest : public tovrin_test::SceneFixture {
protected:
    // GoogleTest builds a new fixture for each test, so this runs after a failed ASSERT too, and
    // before the members and the base fixture are destroyed.
    ~HomeMenusSceneTest() override {
        engine::Application::SetLauncher({});
        engine::Application::ClearReachabilityOverride();
        engine::SceneManager::ClearRegistry();
    }

    void Launch() {
        RegisterGameScenes();
        engineInstance->LoadSceneNow(kFullGameScene);
        Step();
        gui = engine::GameObject::Find("GUIManager")->GetComponent<GUIManager>();
    }

    static std::string TextOf(std::string_view object) {
        engine::GameObject* g = engine::GameObject::Find(object);
        const engine::Text* t = g ? g->GetComponentInChildren<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    // The close button goes in with its panel: the tests expect the back key to press it, and its
    // entry to leave gui->backButtons when the prompt closes.
    void OpenRatePrompt() { gui->OpenPanel(gui->rateUsPanel.get(), gui->rateUsPanelCloseButton.get()); }

    test::StoreSandbox sandbox;
    tovrin_test::ScreenFinger finger{[this] { Step(); }};
    GUIManager* gui = nullptr;
};

TEST_F(HomeMenusSceneTest, TheHomeScreenShowsTheCountersWithSeparatorsAndTheVersionText) {
    SharedPreferences::SetTotalKolos(12345);
    SharedPreferences::SetHighScore(25000);
    engine::PlayerPrefs::Save();
    sandbox.Relaunch();
    Launch();
    EXPECT_EQ(TextOf(objects::kHomeKoloText), "12,345");
    EXPECT_EQ(TextOf(objects::kHomeHighScoreText), "25,000");
    // The same saved 25000 appears in two forms: the home label groups its digits, this display
    // does not.
    EXPECT_EQ(TextOf(objects::kHighScoreDisplay), "25000");
    // With a start position of 0, rfind can match only at the beginning, so this asks for a prefix
    // and leaves the text after the blank line free.
    EXPECT_EQ(TextOf(objects::kVersionInformationText).rfind(engine::Application::version() + "\n\n", 0), 0u);
    EXPECT_TRUE(tovrin_test::ScreenFinger::Shown(objects::kPrivacyPolicyButton));
}

TEST_F(HomeMenusSceneTest, RatingOnlineUnderTheRecorderRecordsOneLinkAndStartsNothing) {
    engine::LaunchRecorder outside;  // what would have reached the desktop's opener
    LinkRecorder::Install();
    engine::Application::internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Launch();
    OpenRatePrompt();
    Step();
    finger.Tap(objects::kRateButton);
    EXPECT_EQ(LinkRecorder::Count(), 1);
    // One link counted above and none here shows that the recorder took the link before it could
    // reach the launcher.
    EXPECT_TRUE(outside.launches().empty());
    EXPECT_TRUE(SharedPreferences::GetUserHasRated());
    EXPECT_FALSE(tovrin_test::ScreenFinger::Shown(objects::kRateUsPanel));
    EXPECT_TRUE(gui->backButtons.empty()) << "the prompt's back-key entry went with it";
}

TEST_F(HomeMenusSceneTest, OfflineTheBackKeyClosesTheNoNetworkPanelThenAnswersLater) {
    engine::Application::internetReachability(engine::NetworkReachability::NotReachable);
    Launch();
    OpenRatePrompt();
    Step();
    // The second round shows that closing the panel by the back key leaves the prompt usable and
    // lets the panel open again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        finger.Tap(objects::kRateButton);
        EXPECT_TRUE(tovrin_test::ScreenFinger::Shown(objects::kNetworkNotAvailablePanel)) << attempt;
        EXPECT_TRUE(tovrin_test::ScreenFinger::Shown(objects::kRateUsPanel)) << "the prompt stays";
        finger.BackKey();
        EXPECT_FALSE(tovrin_test::ScreenFinger::Shown(objects::kNetworkNotAvailablePanel)) << attempt;
    }
    EXPECT_FALSE(SharedPreferences::GetUserHasRated());
    // With the no-network panel gone, the prompt beneath is next in line for the back key.
    finger.BackKey();
    EXPECT_FALSE(tovrin_test::ScreenFinger::Shown(objects::kRateUsPanel)) << "the back key answers Later";
    EXPECT_EQ(SharedPreferences::GetDaysAppWasOpened(), 1);
    EXPECT_FALSE(SharedPreferences::GetUserHasRated());
}

}  // namespace
}  // namespace tovrin::scenes
