/*
 * Checks the notice shown when a purchase lacks gems or Kolo: its wording, its font, and what
 * dismissing it does to the game that opened it. The phrases come from a small English file
 * written to a temporary folder, so the expected texts do not depend on the game's own wording. A
 * Level1GameManager on the controller object plays the asking side: its save-me request opens the
 * notice and marks it as open, and OnNoClicked on the notice clears that mark through the
 * remembered controller.
 */
#include "game/shop/NotEnoughCurrencyPanel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/levels/Level1GameManager.h"
#include "platform/Localization.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class NotEnoughCurrencyPanelTest : public tovrin_test::SceneFixture {
protected:
    NotEnoughCurrencyPanelTest() {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the folder is handed to Localization.
        std::ofstream(phrases.Path() / "English.json")
            << R"({"phrases": {"NotEnoughCurrency": "No {0}? Win more {1}.", "Gems": "gems", "Kolos": "Kolo"},)"
            << R"( "objects": {"NotEnoughCurrency": "Notice Font"}})";
        platform::Localization::SetPhraseFolder(phrases.Path());

        // A build of its own, so the PersistentManager is in place before the notice and the
        // driver are built.
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        EndBuild();
        BeginBuild();
        notice = Make("NotEnoughCurrency")->AddComponent<NotEnoughCurrencyPanel>();
        message = Make("Message", notice->gameObject())->AddComponent<engine::Text>();
        notice->mMessageText = message;
        notice->gameObject()->SetActive(false);
        controller = Make("GameController");
        driver = controller->AddComponent<Level1GameManager>();
        driver->mNotEnoughCurrencyPanel = notice;
        EndBuild();
        Step();
    }
    // The phrase folder is static state that would carry over into later tests. This body runs
    // before the members are destroyed, so the reset happens while the folder object still exists.
    ~NotEnoughCurrencyPanelTest() override { platform::Localization::Reset(); }

    // A crash with no gems stored, one press of the gem button once the offer is up.
    void AskForASaveMeWithNoGems() {
        driver->GameOver(false);
        // The offer is not up at once after the crash; pressing the gem button before this wait
        // would come too early.
        StepSeconds(1.2);
        driver->OnGameOverSaveGem();
    }

    engine::test::TempFolder phrases;
    test::StoreSandbox sandbox;
    NotEnoughCurrencyPanel* notice = nullptr;
    engine::Text* message = nullptr;
    engine::GameObject* controller = nullptr;
    Level1GameManager* driver = nullptr;
};

TEST_F(NotEnoughCurrencyPanelTest, TheMessageNamesTheCurrencyTwiceInTheNoticesFont) {
    const struct {
        CurrencyKind kind;
        int caller;
        const char* text;
    } cases[] = {
        {CurrencyKind::GEM, NotEnoughCurrencyPanel::kCallerEscapeOptions, "No gems? Win more gems."},
        {CurrencyKind::KOLO, NotEnoughCurrencyPanel::kCallerShop, "No Kolo? Win more Kolo."},
    };
    for (const auto& c : cases) {
        // Hidden again in each round, otherwise the second case would find the notice still up
        // from the first and prove nothing about Show.
        notice->gameObject()->SetActive(false);
        notice->Show(c.kind, c.caller);
        EXPECT_TRUE(notice->gameObject()->activeSelf());
        EXPECT_EQ(message->text(), c.text);
        EXPECT_EQ(message->font(), "Notice Font");
        EXPECT_EQ(notice->GetCurrency(), c.kind);
        EXPECT_EQ(notice->GetCaller(), c.caller);
    }
    // Any kind other than the gem reads as Kolo.
    notice->ShowCopy(7, NotEnoughCurrencyPanel::kCallerSaveMe, nullptr);
    EXPECT_EQ(message->text(), "No Kolo? Win more Kolo.");
}

TEST_F(NotEnoughCurrencyPanelTest, ASaveMeOneGemShortHoldsTheCountdownUntilTheNoticeIsDismissed) {
    AskForASaveMeWithNoGems();
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(notice->GetCurrency(), CurrencyKind::GEM);
    EXPECT_EQ(notice->GetCaller(), NotEnoughCurrencyPanel::kCallerSaveMe);
    // The driver passed its own object along; this reference is what OnNoClicked later uses to
    // find the driver.
    EXPECT_EQ(notice->mGameController.get(), controller);
    EXPECT_TRUE(driver->IsNotEnoughCurrencyOpen());

    // A later notice from the shop keeps the game controller; dismissing it clears the flag anyway.
    notice->Show(CurrencyKind::KOLO, NotEnoughCurrencyPanel::kCallerShop);
    notice->OnNoClicked();
    EXPECT_FALSE(driver->IsNotEnoughCurrencyOpen());
    EXPECT_EQ(notice->mGameController.get(), controller);
}

TEST_F(NotEnoughCurrencyPanelTest, DismissingWithoutAGameControllerChangesNothing) {
    // Covers two ways of having no driver to tell: no controller was ever given, then an object
    // that carries no game manager. In both the notice stays on screen after the click.
    notice->Show(CurrencyKind::GEM, NotEnoughCurrencyPanel::kCallerShop);
    notice->OnNoClicked();
    notice->ShowCopy(1, NotEnoughCurrencyPanel::kCallerSaveMe, Make("NotAController"));
    notice->OnNoClicked();
    EXPECT_TRUE(notice->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tovrin
