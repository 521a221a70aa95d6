// The checkpoint panels of the pause and game-over screens, read at each opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/hud/GameOverCheckpointInfo.h"
#include "game/hud/GamePauseCheckpointInfo.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "platform/Localization.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin {
namespace {

// The trigger the hint animation is started by. The fixture's animator controller declares this
// name and HintPlayed reads it, so it must match the name the game code sets.
constexpr const char* kHint = "BobbingSmallAndColorChange";

// A checkpoint whose count the test sets.
class CountedCheckPoint : public CheckPoint {
public:
    void Begin() override {}
    DayNightManager::TimeOfDay GetTimeOfDay() override { return DayNightManager::TimeOfDay::Day; }
    int CurrentCount() override { return count; }
    int count = 0;
};

// The run manager's current level is the recording level, whose checkpoint the test picks.
class LevelRunManager : public tovrin_test::TestRunManager {
public:
    Level* GetCurrentLevel() const override { return level.get(); }
    engine::Ref<Level> level;
};

// The four widgets that both panels have in common. The pointers do not own anything; the
// components belong to objects in the scene.
struct Widgets {
    engine::Image* icon = nullptr;
    engine::Text* count = nullptr;
    engine::Text* target = nullptr;
    engine::Slider* bar = nullptr;
};

// Builds both panels closed, with the bones checkpoint as the current one. A test changes the
// checkpoint or its numbers first and then calls Open, because the panels take their values at
// that moment.
class CheckpointInfoTest : public tovrin_test::SceneFixture {
protected:
    CheckpointInfoTest() {
        // The language is static state shared by all tests in the process, so it is put back
        // before the texts are made and again in the destructor.
        platform::Localization::Reset();
        BeginBuild();
        auto* manager = Make("GameController")->AddComponent<LevelRunManager>();
        level = Make("Level")->AddComponent<tovrin_test::RecordingLevel>();
        manager->level = level;
        bones = MakeCheckPoint("Bones", "Collect bones", "Throw them at the fences");
        eggs = MakeCheckPoint("Eggs", "Collect eggs", "Dive through the ground");
        level->checkPoint = bones;

        gameOverPanel = Make("SaveMePanel");
        // The game-over component sits on a child and is switched on through its parent, while the
        // pause component sits on the panel itself. Opening has to work both ways.
        engine::GameObject* info = Make("CheckpointInfo", gameOverPanel);
        gameOver = info->AddComponent<GameOverCheckpointInfo>();
        button = info->AddComponent<engine::Button>();
        // Starts switched off, so that a button found switched on was woken by the component.
        button->interactable(false);
        // The controller gets a trigger and one state but no transition, so nothing uses the
        // trigger up and it can still be read after the panel has opened.
        auto hints = std::make_shared<engine::AnimatorController>("ButtonHint");
        hints->AddTrigger(kHint);
        hints->AddState("Idle", 1.0f, true);
        info->AddComponent<engine::Animator>(hints);
        gameOver->hintAnimator = info->AddComponent<ScaffoldingAnimationManager>();
        const Widgets over = MakeWidgets(info);
        gameOver->checkpointIcon = over.icon;
        gameOver->progressText = over.count;
        gameOver->targetText = over.target;
        gameOver->progressSlider = over.bar;
        gameOverPanel->SetActive(false);

        pausePanel = Make("PausePanel");
        pause = pausePanel->AddComponent<GamePauseCheckpointInfo>();
        const Widgets paused = MakeWidgets(pausePanel);
        pause->checkpointIcon = paused.icon;
        pause->progressText = paused.count;
        pause->targetText = paused.target;
        pause->progressSlider = paused.bar;
        pause->titleText = Make("Title", pausePanel)->AddComponent<engine::Text>();
        pause->descriptionText = Make("Description", pausePanel)->AddComponent<engine::Text>();
        pausePanel->SetActive(false);
        EndBuild();
        Step();
    }
    ~CheckpointInfoTest() override { platform::Localization::Reset(); }

    CountedCheckPoint* MakeCheckPoint(const std::string& name, const std::string& title, const std::string& text) {
        auto* c = Make(name)->AddComponent<CountedCheckPoint>();
        c->icon = engine::Sprite::Create(name + "Icon", {0, 0, 64, 64});
        c->title = title;
        c->description = text;
        return c;
    }
    Widgets MakeWidgets(engine::GameObject* parent) {
        Widgets w;
        w.icon = Make("Icon", parent)->AddComponent<engine::Image>();
        w.count = Make("Count", parent)->AddComponent<engine::Text>();
        w.target = Make("Target", parent)->AddComponent<engine::Text>();
        w.bar = Make("Bar", parent)->AddComponent<engine::Slider>();
        // The panels write a percentage, so the bar's range has to reach 100 for values such as 48
        // to be kept.
        w.bar->maxValue(100);
        return w;
    }
    // Switching off first makes this a fresh opening even when the panel is already showing.
    // Without it a second call would change nothing and the panel would not read the checkpoint
    // again.
    static void Open(engine::GameObject* panel) {
        panel->SetActive(false);
        panel->SetActive(true);
    }
    // The trigger stays set once fired, so a test that opens the panel several times has to reset
    // it in between.
    bool HintPlayed() const { return gameOver->GetComponent<engine::Animator>()->IsTriggerSet(kHint); }

    tovrin_test::RecordingLevel* level = nullptr;
    CountedCheckPoint* bones = nullptr;
    CountedCheckPoint* eggs = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* pausePanel = nullptr;
    GameOverCheckpointInfo* gameOver = nullptr;
    GamePauseCheckpointInfo* pause = nullptr;
    engine::Button* button = nullptr;
};

// Count and target as they are, the bar at the exact ceiling of the percentage; the game-over
// button wakes at the target, the pause panel only moves its bar.
TEST_F(CheckpointInfoTest, BothPanelsShowTheCountTheTargetAndTheCeilingOfThePercent) {
    // The rows cover exact shares (12 of 25 is 48), a rounded-up one (1 of 3 is 33.3, shown as 34)
    // and ones that floating point spoils: in doubles 7 / 25 * 100 lands just above 28, and its
    // plain ceiling would be 29. Done means count >= target, which also settles targets of zero or
    // less without a division: 0 of 0 is done with a full bar, -1 of 0 is not.
    struct Case {
        int count;
        int target;
        int bar;
        bool done;
    };
    for (const Case& c : {Case{12, 25, 48, false}, Case{1, 3, 34, false}, Case{15, 25, 60, false},
                          Case{7, 25, 28, false}, Case{0, 25, 0, false}, Case{25, 25, 100, true},
                          Case{30, 25, 100, true}, Case{0, 0, 100, true}, Case{3, -1, 100, true},
                          Case{-1, 0, 0, false}}) {
        bones->count = c.count;
        bones->targetCount = c.target;
        // A finished case leaves the button awake and the trigger set, so both are cleared, or the
        // next unfinished case would fail on leftovers.
        button->interactable(false);
        gameOver->GetComponent<engine::Animator>()->ResetTrigger(kHint);
        Open(gameOverPanel);
        Open(pausePanel);
        // The texts are not capped as the bar is: 30 of 25 reads "30" beside a bar of 100.
        EXPECT_EQ(gameOver->progressText->text(), std::to_string(c.count)) << c.count << "/" << c.target;
        EXPECT_EQ(gameOver->targetText->text(), std::to_string(c.target)) << c.count << "/" << c.target;
        EXPECT_EQ(gameOver->progressSlider->value(), std::min(c.bar, 100)) << c.count << "/" << c.target;
        EXPECT_EQ(pause->progressText->text(), std::to_string(c.count));
        EXPECT_EQ(pause->targetText->text(), std::to_string(c.target));
        EXPECT_EQ(pause->progressSlider->value(), std::min(c.bar, 100)) << c.count << "/" << c.target;
        EXPECT_EQ(button->interactable(), c.done) << c.count << "/" << c.target;
        EXPECT_EQ(HintPlayed(), c.done) << c.count << "/" << c.target;
    }
}

TEST_F(CheckpointInfoTest, ThePausePanelShowsTheIconTitleAndDescriptionInTheLanguagesFont) {
    Open(pausePanel);
    EXPECT_EQ(pause->checkpointIcon->sprite(), bones->icon);
    EXPECT_EQ(pause->titleText->text(), "Collect bones");
    EXPECT_EQ(pause->descriptionText->text(), "Throw them at the fences");
    // The expected font is looked up under the same key for the current language, not spelled out,
    // so the check holds whatever font that language uses.
    const std::string& font = platform::Localization::GetTranslatedObject("ScaffoldingObject");
    EXPECT_EQ(pause->titleText->font(), font);
    EXPECT_EQ(pause->descriptionText->font(), font);
    Open(gameOverPanel);
    EXPECT_EQ(gameOver->checkpointIcon->sprite(), bones->icon);
    EXPECT_EQ(gameOver->checkpoint.get(), bones);
}

// What shows is the checkpoint of the moment the panel opened, until the next opening.
TEST_F(CheckpointInfoTest, ThePanelsShowTheCheckpointCurrentWhenTheyOpen) {
    bones->count = 5;
    eggs->count = 9;
    Open(pausePanel);
    // Both the current checkpoint and the old one's count change while the panel is open. The text
    // staying at "5" shows that the panel neither polls the level nor follows the count.
    level->checkPoint = eggs;
    bones->count = 6;
    Step(3);
    EXPECT_EQ(pause->titleText->text(), "Collect bones");
    EXPECT_EQ(pause->progressText->text(), "5");
    Open(pausePanel);
    EXPECT_EQ(pause->titleText->text(), "Collect eggs");
    EXPECT_EQ(pause->progressText->text(), "9");
    EXPECT_EQ(pause->checkpoint.get(), eggs);
}

TEST_F(CheckpointInfoTest, WithNoCheckpointThePanelsKeepTheirTextsAndSaySoOnce) {
    level->checkPoint = nullptr;
    // A marker text: a panel that wrote a zero or an empty string for the missing checkpoint would
    // replace it.
    pause->progressText->text("-");
    Open(pausePanel);
    Open(pausePanel);
    EXPECT_EQ(pause->progressText->text(), "-");
    // Two openings give one message, so a scene without a checkpoint does not fill the log each
    // time the player pauses.
    EXPECT_EQ(log.Count("no checkpoint being played"), 1);
}

}  // namespace
}  // namespace tovrin
