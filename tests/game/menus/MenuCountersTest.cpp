// The home screen's counters: MainMenu and the two high-score displays.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/menus/HighScoreDisplayManager.h"
#include "game/menus/HighScoreHomeScreen.h"
#include "game/menus/MainMenu.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::PersistentManager;

// Stores progress, relaunches, and checks what the home screen's texts show for it. The order
// matters: values are stored first, then the model is made, then the menu or displays that show
// its numbers.
class MenuCountersTest : public SceneFixture {
protected:
    // The saved progress as a launch finds it, with these stored values.
    void StoreAndRelaunch(int kolos, int highScore) {
        tovrin::SharedPreferences::SetTotalKolos(kolos);
        tovrin::SharedPreferences::SetHighScore(highScore);
        // The values are saved before the relaunch, so that the new launch finds them in the
        // stored settings.
        engine::PlayerPrefs::Save();
        sandbox.Relaunch();
    }
    PersistentManager* MakeModel() {
        BeginBuild();
        auto* model = Make("Persistent")->AddComponent<PersistentManager>();
        EndBuild();
        return model;
    }
    engine::Text* MakeText(const char* name) { return Make(name)->AddComponent<engine::Text>(); }
    // Both high-score displays; the home one takes its own object's text.
    std::pair<tovrin::HighScoreDisplayManager*, engine::Text*> MakeDisplays() {
        BeginBuild();
        auto* display = Make("Display")->AddComponent<tovrin::HighScoreDisplayManager>();
        display->text = MakeText("DisplayText");
        engine::GameObject* home = Make("Home");
        auto* homeText = home->AddComponent<engine::Text>();
        // The text is added first, so it is already on the object when the display that writes to
        // it arrives.
        home->AddComponent<tovrin::HighScoreHomeScreen>();
        EndBuild();
        return {display, homeText};
    }

    tovrin::test::StoreSandbox sandbox;
};

TEST_F(MenuCountersTest, MainMenuShowsPlainDigitsWhenMadeAndGroupedOnceEnabled) {
    StoreAndRelaunch(12345, 25000);
    MakeModel();
    BeginBuild();
    auto* menu = Make("MainMenu")->AddComponent<tovrin::MainMenu>();
    menu->mKoloText = MakeText("Kolo");
    menu->mHighScoreText = MakeText("Best");
    // Switched off before the build ends, so the texts checked next come from the menu being made,
    // not from its being enabled. Kolos of 12345 read "12345" at that point and "12,345" once it
    // is enabled.
    menu->enabled(false);
    EndBuild();
    EXPECT_EQ(menu->mKoloText->text(), "12345");
    EXPECT_EQ(menu->mHighScoreText->text(), "25000");
    menu->enabled(true);
    EXPECT_EQ(menu->mKoloText->text(), "12,345");
    EXPECT_EQ(menu->mHighScoreText->text(), "25,000");
}

TEST_F(MenuCountersTest, TheDisplaysShowTheHighScorePlainAndGroupedAtHome) {
    StoreAndRelaunch(0, 25000);
    MakeModel();
    const auto [display, homeText] = MakeDisplays();
    EXPECT_EQ(display->text->text(), "25000");
    EXPECT_EQ(homeText->text(), "25,000");
}

TEST_F(MenuCountersTest, AHighScoreWhoseCheckFailsShowsZero) {
    StoreAndRelaunch(0, 100);
    // Only the stored number changes, from 100 to 25000, and nothing else in the file is adjusted
    // to match. The displays must then show 0, neither the edited value nor the earlier 100.
    sandbox.EditSettingsFile([](auto& json) { json["ints"]["HighScore"] = 25000; });
    // The edit is made to the file, so another launch is needed before the model can meet it.
    sandbox.Relaunch();
    MakeModel();
    const auto [display, homeText] = MakeDisplays();
    EXPECT_EQ(display->text->text(), "0");
    EXPECT_EQ(homeText->text(), "0");
}

}  // namespace
}  // namespace tovrin_test
