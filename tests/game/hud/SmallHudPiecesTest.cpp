// The small HUD texts: each shows its value when its object is enabled and not after.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/hud/HUDComponents.h"
#include "game/hud/HUDKoloGemDisplayPanel.h"
#include "game/hud/KoloIndicatorText.h"
#include "game/hud/ScoreIndicatorText.h"
#include "game/levels/Level1GameManager.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

// The real driver's counters, without its start-up.
class CountingDriver : public Level1GameManager {
public:
    void Start() override {}
    // Needed because no level start is played here, so the run state has to be set by hand.
    void EnterState(RunState state) { SetRunState(state); }
};

class SmallHudPiecesTest : public tovrin_test::SceneFixture {
protected:
    SmallHudPiecesTest() {
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        engine::GameObject* controller = Make("GameController");
        controller->tag(tags::kGameController);
        driver = controller->AddComponent<CountingDriver>();
        hudComponents = Make("Hud")->AddComponent<HUDComponents>();
        panel = Make("PausePanel");
        gemPanel = Make("Gems", panel)->AddComponent<HUDKoloGemDisplayPanel>();
        gemPanel->gemBalanceText = Make("GemBalance", panel)->AddComponent<engine::Text>();
        engine::GameObject* kolo = Make("RunKolo", panel);
        koloText = kolo->AddComponent<engine::Text>();
        kolo->AddComponent<KoloIndicatorText>();
        engine::GameObject* score = Make("RunScore", panel);
        scoreText = score->AddComponent<engine::Text>();
        score->AddComponent<ScoreIndicatorText>();
        // Switched off before the build ends, so that the opening a test looks at is the one it
        // makes itself with SetActive(true).
        panel->SetActive(false);
        EndBuild();
        Step();
        driver->EnterState(GameManager::RUNNING);
    }

    // The texts take their values when they are enabled, so an open panel has to go off first for
    // the second call to enable them again.
    void Reopen() {
        panel->SetActive(false);
        panel->SetActive(true);
    }

    // As a member it exists before the constructor's body makes the PersistentManager.
    test::StoreSandbox sandbox;
    CountingDriver* driver = nullptr;
    HUDComponents* hudComponents = nullptr;
    engine::GameObject* panel = nullptr;
    HUDKoloGemDisplayPanel* gemPanel = nullptr;
    engine::Text* koloText = nullptr;
    engine::Text* scoreText = nullptr;
};

// The balance is grouped, the run's numbers are not; each shows what it was at the opening.
TEST_F(SmallHudPiecesTest, ShowTheValuesOfTheMomentThePanelOpens) {
    // The same number goes into all three, so the results differ only in format: "1,234" for the
    // balance, "1234" for the run.
    PersistentManager::GetInstance()->SetTotalGems(1234);
    driver->AddKolo(1234);
    driver->AddScore(1234);
    panel->SetActive(true);
    EXPECT_EQ(gemPanel->gemBalanceText->text(), "1,234");
    EXPECT_EQ(koloText->text(), "1234");
    EXPECT_EQ(scoreText->text(), "1234");

    // All three values change while the panel is open, and the frames after that would reveal a
    // text that refreshes itself.
    PersistentManager::GetInstance()->SetTotalGems(1234567);
    driver->AddKolo(1);
    driver->AddScore(25);
    Step(3);
    EXPECT_EQ(gemPanel->gemBalanceText->text(), "1,234");
    EXPECT_EQ(koloText->text(), "1234");
    EXPECT_EQ(scoreText->text(), "1234");

    // The new opening picks up the changes: 1234 + 1 kolo gives 1235, and 1234 + 25 points gives
    // 1259.
    Reopen();
    EXPECT_EQ(gemPanel->gemBalanceText->text(), "1,234,567");
    EXPECT_EQ(koloText->text(), "1235");
    EXPECT_EQ(scoreText->text(), "1259");
}

// Without the driver the indicators say so once per opening and leave their texts alone.
TEST_F(SmallHudPiecesTest, IndicatorsWithoutADriverShowNothing) {
    // A marker that would be lost if the indicator wrote anything, even an empty text or a zero.
    koloText->text("-");
    // Without its tag the driver can't be found by the lookup, though the object itself still
    // exists.
    driver->gameObject()->tag(tags::kUntagged);
    panel->SetActive(true);
    EXPECT_EQ(koloText->text(), "-");
    // One opening gives two messages, one from the kolo indicator and one from the score
    // indicator.
    EXPECT_EQ(log.Count("no level driver"), 2);
}

// The fixture never sets this reference, so a match shows that the component looked the driver up
// itself.
TEST_F(SmallHudPiecesTest, HudComponentsFindsTheRunManagerByItsTag) {
    EXPECT_EQ(hudComponents->gameManager.get(), driver);
}

}  // namespace
}  // namespace tovrin
