// The level select's tiles, ticks and campaign percentage, over the saved progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/levels/CampaignProgress.h"
#include "game/levels/CheckPointStausOnLevelSelect.h"
#include "game/levels/LevelSelectButton.h"
#include "game/levels/ObjectiveToggle.h"
#include "game/media/VideoPlayerManager.h"
#include "platform/Localization.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

// A checkpoint whose progress figure is whatever the test says.
class FixedCheckPoint : public CheckPoint {
public:
    void Begin() override {}
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return shownCount; }
    // Read through CurrentCount, so a test can change it between two showings of a tile.
    int shownCount = 0;
};

class LevelSelectTest : public tovrin_test::SceneFixture {
protected:
    // The manager is built here so that a test body can set progress through Saved at once.
    // Localization is reset before and after because its state is static and would outlive the
    // fixture.
    LevelSelectTest() {
        platform::Localization::Reset();
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        EndBuild();
        Step();
    }
    ~LevelSelectTest() override { platform::Localization::Reset(); }

    // Dereferences the instance unchecked, so a PersistentManager must exist. After RestartEngine
    // there is none until a test builds another.
    static PersistentManager& Saved() { return *PersistentManager::GetInstance(); }

    struct Tile {
        LevelSelectButton* button;
        engine::Slider* slider;
        engine::Text* text;
        engine::GameObject* unlocked;
        engine::GameObject* locked;
    };
    // A tile on a hidden panel; Show opens the panel, as the home screen does.
    Tile MakeTile(int levelIndex) {
        BeginBuild();
        auto* panel = Make("Panel");
        auto* object = Make("Tile", panel);
        // The slider and text start as null because they are children of the open view, which is
        // itself created in this initializer; they are filled in below.
        Tile t{object->AddComponent<LevelSelectButton>(), nullptr, nullptr, Make("Open", object),
               Make("Locked", object)};
        t.button->mLevelIndex = levelIndex;
        t.button->mProgressSlider = t.slider = Make("Slider", t.unlocked)->AddComponent<engine::Slider>();
        // The tile writes percentages rather than fractions, so the range has to reach 100.
        t.slider->maxValue(100);
        t.button->mProgressText = t.text = Make("Text", t.unlocked)->AddComponent<engine::Text>();
        t.button->mUnlockedView = t.unlocked;
        t.button->mLockedView = t.locked;
        panel->SetActive(false);
        EndBuild();
        return t;
    }
    // Switching the panel off first makes a repeated call count as a fresh opening even when the
    // panel is already showing. The component must sit on a direct child of the panel, because
    // only one parent step is taken.
    void Show(engine::Component* c) {
        engine::GameObject* panel = c->transform()->parent()->gameObject();
        panel->SetActive(false);
        panel->SetActive(true);
    }

    // As a member it is constructed before the constructor body builds the manager, and it is
    // destroyed after the destructor body but before the SceneFixture base.
    test::StoreSandbox sandbox;
};

struct LevelShareCase {
    int checkPoints;
    const char* shown;
    float slider;
};

class LevelShareTest : public LevelSelectTest, public testing::WithParamInterface<LevelShareCase> {};

// Each level has three checkpoints; the text rounds the share up to a whole number.
TEST_P(LevelShareTest, TheTileShowsTheLevelsShareRoundedUp) {
    const LevelShareCase& c = GetParam();
    Saved().SetLevel1CheckPoint(c.checkPoints);
    Tile t = MakeTile(0);
    Show(t.button);
    EXPECT_TRUE(t.unlocked->activeSelf());
    EXPECT_FALSE(t.locked->activeSelf());
    EXPECT_EQ(t.text->text(), std::string(c.shown) + platform::Localization::GetTranslation("Complete"));
    // The slider takes the unrounded share while the text is rounded up: one checkpoint of three
    // gives 33.33 on the slider and 34 in the text.
    EXPECT_NEAR(t.slider->value(), c.slider, 0.01f);
    // The tile also sets the font, taking it from the localized object, so text and font follow
    // the same language.
    EXPECT_EQ(t.text->font(), platform::Localization::GetTranslatedObject("ScaffoldingObject"));
}

INSTANTIATE_TEST_SUITE_P(Shares, LevelShareTest,
                         testing::Values(LevelShareCase{0, "0", 0.0f}, LevelShareCase{1, "34", 33.33f},
                                         LevelShareCase{2, "67", 66.67f}, LevelShareCase{3, "100", 100.0f}));

// Level one is finished, one level is counted as complete and level two even has progress of its
// own, yet none of these opens the tile. Only the stored flag does, and the two checkpoints then
// show as 67.
TEST_F(LevelSelectTest, LevelTwoStaysLockedUntilItsStoredFlagIsSetWhateverLevelOneHasDone) {
    Saved().SetLevel1CheckPoint(3);
    Saved().SetLevelsComplete(1);
    Saved().SetLevel2CheckPoint(2);
    Tile t = MakeTile(1);
    Show(t.button);
    EXPECT_TRUE(t.button->mIsLocked);
    EXPECT_TRUE(t.locked->activeSelf());
    EXPECT_FALSE(t.unlocked->activeSelf());
    EXPECT_EQ(t.text->text(), "") << "a locked tile writes no progress";

    // Written behind the cache's back, as the level's completion stores it; the tile reads it again.
    SharedPreferences::SetLevel2Unlocked(true);
    Show(t.button);
    EXPECT_FALSE(t.button->mIsLocked);
    EXPECT_TRUE(t.unlocked->activeSelf());
    EXPECT_FALSE(t.locked->activeSelf());
    EXPECT_EQ(t.text->text(), "67" + platform::Localization::GetTranslation("Complete"));
}

TEST_F(LevelSelectTest, LevelThreeReadsItsOwnFlagAndProgress) {
    SharedPreferences::SetLevel3Unlocked(true);
    Saved().SetLevel3CheckPoint(1);
    // Level one is full so that a tile reading the wrong level would show 100 instead of 34.
    Saved().SetLevel1CheckPoint(3);
    Tile t = MakeTile(2);
    Show(t.button);
    EXPECT_FALSE(t.button->mIsLocked);
    EXPECT_EQ(t.text->text(), "34" + platform::Localization::GetTranslation("Complete"));
}

TEST_F(LevelSelectTest, TheVideoButtonPlaysTheTilesMovie) {
    Tile t = MakeTile(0);
    BeginBuild();
    auto* player = Make("Movies")->AddComponent<VideoPlayerManager>();
    EndBuild();
    t.button->mVideoName = "tovrinLevel1Intro.m4v";
    t.button->mVideoPlayerManager = player;
    t.button->playVideo();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->CurrentMovie(), "tovrinLevel1Intro.m4v");
    // The movie blocked while it played; its end comes 1 s of game time after.
    StepSeconds(1.1);
    EXPECT_FALSE(player->IsPlaying());
}

// A checkpoint's tile writes plain digits; the escape's target is grouped, its progress is
// the stored distance.
TEST_F(LevelSelectTest, StatusTilesShowCheckpointCountsAndTheEscapeDistance) {
    Saved().SetDistanceRunOnEscape(1234);
    BeginBuild();
    auto* panel = Make("Panel");
    auto* level = Make("Level")->AddComponent<tovrin_test::RecordingLevel>();
    level->escapeDistance = 1500;
    auto* checkPoint = Make("CheckPoint")->AddComponent<FixedCheckPoint>();
    // The same number as the escape distance, so the two targets differ only in formatting: 1500
    // here and 1,500 there.
    checkPoint->targetCount = 1500;
    checkPoint->shownCount = 1499;
    auto* escape = Make("Escape", panel)->AddComponent<CheckPointStausOnLevelSelect>();
    escape->mShowEscape = true;
    escape->mLevel = level;
    escape->mProgressText = Make("EscapeDone", panel)->AddComponent<engine::Text>();
    escape->mTargetText = Make("EscapeTarget", panel)->AddComponent<engine::Text>();
    auto* single = Make("Single", panel)->AddComponent<CheckPointStausOnLevelSelect>();
    single->mCheckPoint = checkPoint;
    single->mProgressText = Make("SingleDone", panel)->AddComponent<engine::Text>();
    single->mTargetText = Make("SingleTarget", panel)->AddComponent<engine::Text>();
    panel->SetActive(false);
    EndBuild();
    // Both tiles hang under the same panel, so showing one refreshes the other too.
    Show(escape);
    EXPECT_EQ(escape->mProgressText->text(), "1234");
    EXPECT_EQ(escape->mTargetText->text(), "1,500");
    EXPECT_EQ(single->mProgressText->text(), "1499");
    EXPECT_EQ(single->mTargetText->text(), "1500");

    // Shown again after a run, the tiles read the new figures.
    Saved().SetDistanceRunOnEscape(120);
    checkPoint->shownCount = 7;
    Show(escape);
    EXPECT_EQ(escape->mProgressText->text(), "120");
    EXPECT_EQ(single->mProgressText->text(), "7");
}

// The fixture has already built the saved progress, so it is the unset level that triggers the
// message. The tile must log this and leave its text empty rather than fail on the null pointer.
TEST_F(LevelSelectTest, AStatusTileWithoutItsReferencesStaysBlankAndSaysSo) {
    BeginBuild();
    auto* panel = Make("Panel");
    auto* tile = Make("Escape", panel)->AddComponent<CheckPointStausOnLevelSelect>();
    tile->mShowEscape = true;
    tile->mProgressText = Make("Done", panel)->AddComponent<engine::Text>();
    EndBuild();
    Step();
    EXPECT_EQ(tile->mProgressText->text(), "");
    EXPECT_TRUE(log.Contains("no saved progress or no level"));
}

struct CampaignCase {
    int level1, level2, level3;
    const char* shown;
    float slider;
};

class CampaignShareTest : public LevelSelectTest, public testing::WithParamInterface<CampaignCase> {};

// Three levels of three checkpoints make nine. Unlike a level tile, the campaign slider gets the
// rounded figure: 3 + 1 + 0 is 4 of 9, or 44.44 percent, and both text and slider show 45.
TEST_P(CampaignShareTest, TheCampaignShareOfNineCheckpointsIsRoundedUp) {
    const CampaignCase& c = GetParam();
    Saved().SetLevel1CheckPoint(c.level1);
    Saved().SetLevel2CheckPoint(c.level2);
    Saved().SetLevel3CheckPoint(c.level3);
    BeginBuild();
    auto* panel = Make("Panel");
    auto* progress = Make("Campaign", panel)->AddComponent<CampaignProgress>();
    progress->mPercentText = Make("Percent", panel)->AddComponent<engine::Text>();
    auto* slider = Make("Slider", panel)->AddComponent<engine::Slider>();
    slider->maxValue(100);
    progress->mProgressSlider = slider;
    EndBuild();
    // Read straight after EndBuild with no Step, so the figures must be ready as soon as the scene
    // is built.
    EXPECT_EQ(progress->mPercentText->text(), c.shown);
    EXPECT_FLOAT_EQ(slider->value(), c.slider);
    EXPECT_FLOAT_EQ(progress->mCheckPointsDone, static_cast<float>(c.level1 + c.level2 + c.level3));
}

INSTANTIATE_TEST_SUITE_P(Shares, CampaignShareTest,
                         testing::Values(CampaignCase{0, 0, 0, "0%", 0}, CampaignCase{3, 1, 0, "45%", 45},
                                         CampaignCase{1, 1, 1, "34%", 34}, CampaignCase{3, 3, 3, "100%", 100}));

TEST_F(LevelSelectTest, WithoutTheSavedProgressModelTheCampaignShowsTheStoredTotals) {
    Saved().SetLevel1CheckPoint(3);
    Saved().SetLevel2CheckPoint(1);
    // The restart drops the manager but keeps what was stored, which leaves the stored totals as
    // the only source for the campaign figure.
    RestartEngine();
    ASSERT_EQ(PersistentManager::GetInstance(), nullptr);
    BeginBuild();
    auto* progress = Make("Campaign")->AddComponent<CampaignProgress>();
    progress->mPercentText = Make("Percent")->AddComponent<engine::Text>();
    EndBuild();
    EXPECT_EQ(progress->mPercentText->text(), "45%");
    // The percentage is kept unrounded at 44.44; rounding up to 45 applies to the text.
    EXPECT_NEAR(progress->mPercent, 44.44f, 0.01f);
}

// Builds a new controller on each call, so the ticks of a visit do not share one.
std::shared_ptr<const engine::AnimatorController> Celebration() {
    auto c = std::make_shared<engine::AnimatorController>("Celebration");
    c->AddState("Celebrate", 1.0f, false);
    return c;
}

class ObjectiveToggleTest : public LevelSelectTest {
protected:
    struct Tick {
        engine::Toggle* toggle;
        engine::Animator* celebration;
    };
    // One visit of the level select: the ticks start in the order given.
    std::vector<Tick> Visit(const std::vector<int>& indices) {
        // Restarting stands in for leaving and returning: the scene is rebuilt while stored
        // progress and the celebration counter carry over. The returned pointers belong to this
        // scene, so read them before calling Visit again.
        RestartEngine();
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        std::vector<Tick> ticks;
        for (int index : indices) {
            auto* object = Make("Tick" + std::to_string(index));
            auto* toggle = object->AddComponent<engine::Toggle>();
            auto* animator = object->AddComponent<engine::Animator>(Celebration());
            // Switched off beforehand, so an enabled animator afterwards shows that the
            // ObjectiveToggle started the celebration.
            animator->enabled(false);
            object->AddComponent<ObjectiveToggle>()->mCheckPointIndex = index;
            // Results follow creation order, not checkpoint index: after Visit({1, 0}) the first
            // entry is index 1.
            ticks.push_back({toggle, animator});
        }
        EndBuild();
        Step();
        return ticks;
    }
};

// With two checkpoints reached, index 0 matches the counter at 0 and raises it to 1, then index 1
// raises it to 2. Index 2 would be next but is not reached, so it stays off. On the second visit
// the counter is already past 0 and 1, so they are ticked without a celebration.
TEST_F(ObjectiveToggleTest, ReachedCheckpointsAreTickedAndEachIsCelebratedOnceInIndexOrder) {
    Saved().SetLevel1CheckPoint(2);
    std::vector<Tick> first = Visit({0, 1, 2});
    EXPECT_TRUE(first[0].toggle->isOn());
    EXPECT_TRUE(first[1].toggle->isOn());
    EXPECT_FALSE(first[2].toggle->isOn());
    EXPECT_TRUE(first[0].celebration->enabled());
    EXPECT_TRUE(first[1].celebration->enabled());
    EXPECT_FALSE(first[2].celebration->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("COMPLETION_CELEBRATED"), 2);

    std::vector<Tick> later = Visit({0, 1, 2});
    EXPECT_TRUE(later[0].toggle->isOn());
    EXPECT_TRUE(later[1].toggle->isOn());
    for (const Tick& t : later) EXPECT_FALSE(t.celebration->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("COMPLETION_CELEBRATED"), 2);
}

// The counter names the next checkpoint to celebrate, so ticks that start out of order
// leave the later one for the next visit.
TEST_F(ObjectiveToggleTest, TicksStartingOutOfOrderCelebrateTheRestOnALaterVisit) {
    Saved().SetLevel1CheckPoint(2);
    // Index 1 starts while the counter is still 0 and is passed over; index 0 then matches and
    // raises it to 1. On the next visit index 1 matches, and index 0 is already behind the
    // counter.
    std::vector<Tick> first = Visit({1, 0});
    EXPECT_FALSE(first[0].celebration->enabled()) << "index 1 waits for index 0";
    EXPECT_TRUE(first[1].celebration->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("COMPLETION_CELEBRATED"), 1);
    std::vector<Tick> later = Visit({1, 0});
    EXPECT_TRUE(later[0].celebration->enabled());
    EXPECT_FALSE(later[1].celebration->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("COMPLETION_CELEBRATED"), 2);
}

// The counter is written only when something is celebrated, so with no progress the key must be
// absent, not merely zero.
TEST_F(ObjectiveToggleTest, NothingReachedTicksAndStoresNothing) {
    std::vector<Tick> ticks = Visit({0});
    EXPECT_FALSE(ticks[0].toggle->isOn());
    EXPECT_FALSE(ticks[0].celebration->enabled());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("COMPLETION_CELEBRATED"));
}

}  // namespace
}  // namespace tovrin
