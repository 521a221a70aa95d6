/*
 * Checks the button that wins the current level on a press and hides itself when a run ends. The
 * main fixture supplies saved data and a tagged test run manager; the second fixture leaves the
 * scene to its test, which builds one with no run manager. The saved escape distance shows how far
 * a press got: it is cleared when the level is won and kept otherwise.
 */
#include "game/levels/CompleteLevelButton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin {
namespace {

class CompleteLevelButtonTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        auto* controller = Make(std::string(objects::kGameController));
        controller->tag(std::string(tags::kGameController));
        manager = controller->AddComponent<tovrin_test::TestRunManager>();
        button = Make("CompleteButton")->AddComponent<CompleteLevelButton>();
        EndBuild();
        Step();
    }

    test::StoreSandbox sandbox;
    tovrin_test::TestRunManager* manager = nullptr;
    CompleteLevelButton* button = nullptr;
};

TEST_F(CompleteLevelButtonTest, APressWinsTheLevelClearsTheStoredEscapeAndHidesTheButton) {
    // A distance other than zero is stored first, so that the clearing can be seen.
    PersistentManager::GetInstance()->SetDistanceRunOnEscape(500);
    manager->EnterState(GameManager::RUNNING);
    button->onClick();
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME) << "the level was completed";
    EXPECT_EQ(PersistentManager::GetInstance()->GetDistanceRunOnEscape(), 0);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "the run's end hides the button";
}

TEST_F(CompleteLevelButtonTest, AnyRunEndHidesTheButton) {
    // No press here: the button hides on hearing that the run ended, whoever ended it.
    manager->NotifyRunEnded();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

class CompleteLevelButtonAloneTest : public tovrin_test::SceneFixture {
protected:
    test::StoreSandbox sandbox;
};

TEST_F(CompleteLevelButtonAloneTest, WithoutARunManagerAPressSaysSoAndKeepsTheStoredEscape) {
    BeginBuild();
    Make("Persistent")->AddComponent<PersistentManager>();
    auto* button = Make("CompleteButton")->AddComponent<CompleteLevelButton>();
    EndBuild();
    Step();
    // Without a manager the press must stop before the clearing, or the player would lose the
    // distance with no level won in return.
    PersistentManager::GetInstance()->SetDistanceRunOnEscape(300);
    button->onClick();
    EXPECT_EQ(PersistentManager::GetInstance()->GetDistanceRunOnEscape(), 300);
    EXPECT_TRUE(log.Contains("no run manager"));
}

}  // namespace
}  // namespace tovrin
