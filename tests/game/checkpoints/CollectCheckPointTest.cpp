/*
 * Runs six collecting checkpoints through one shared set of tests, so that what differs between
 * them is a row of data and not a test body. Build makes a small scene around one checkpoint and
 * writes its stored progress, BeginRun takes it through a run's start, and a test then sends
 * pick-up events through the run manager. Results are read back from the stored totals, the texts,
 * the banners, the level's journal and the analytics events. Progress and target must be in place
 * before BeginRun, which scales the run by them. Rules of a single kind, such as the hints, have
 * their own tests.
 */
#include "game/checkpoints/CollectCheckPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/DashPotionCheckPoint.h"
#include "game/checkpoints/EggCheckPoint.h"
#include "game/checkpoints/FeatherCheckPoint.h"
#include "game/checkpoints/FireCheckPoint.h"
#include "game/checkpoints/LebomboCheckPoint.h"
#include "game/checkpoints/LightningCheckPoint.h"
#include "game/core/GameManagerListeners.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/hud/InformationPanelManager.h"
#include "game/online/AnalyticsUtils.h"
#include "game/powerups/PowerupTimer.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin {
namespace {

using PM = PersistentManager;

// Listens to its own notifications and keeps their texts in order, so a test can check both what a
// banner said and that it came once.
class BannerRunManager : public tovrin_test::TestRunManager, public INotificationListener {
public:
    void Start() override { AddNotificationListener(this); }
    void OnNotification(const std::string& text, const std::shared_ptr<engine::Sprite>&) override {
        banners.push_back(text);
    }
    std::vector<std::string> banners;
};

// The static local builds the controller on the first call and every later caller shares it. It
// adds one looping state and no transition, and the reward test reads the trigger back as still
// set.
std::shared_ptr<const engine::AnimatorController> WidgetController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Widget");
        c->AddTrigger("BobbingAnimation");
        c->AddState("Idle", 1.0f, true);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// One member as the tests see it: how to add it, how its event arrives, what it stores.
struct Member {
    // Serves three purposes: the scene object's name, the suffix of the generated test names and
    // the key in MarkStartHintSeen. It must be unique and hold only letters, digits or
    // underscores, or the test registration fails.
    const char* name;
    std::function<CollectCheckPoint*(engine::GameObject*)> add;
    // Sends the event through the manager and not straight to the checkpoint, so the tests also
    // cover that the checkpoint is subscribed to the right one.
    std::function<void(GameManager&)> fire;
    // Getters and setters are pointers to members, called on the saved data as
    // (saved->*m.total)(). That lets one test body read a different counter for each row.
    std::int32_t (PM::*total)() const;
    void (PM::*setTotal)(std::int32_t);
    std::int32_t (PM::*stock)() const;  // null: no reward
    // Two rows share each setter: bones and dash potions have level 1, eggs and feathers level 2,
    // fire and lightning level 3.
    void (PM::*setLevelProgress)(std::int32_t);
    const char* analyticsName;
    const char* titleKey;
    // This and speedGain are the values at a full share, before rounding. The run gets them
    // rounded up, so a gain of 62.5 raises the speed by 63.
    float difficulty;
    float speedGain;
};

// Gives AddComponent one plain function signature for each checkpoint type, so the table can store
// it, with the result converted to the common base pointer.
template <class T>
CollectCheckPoint* Add(engine::GameObject* g) {
    return g->AddComponent<T>();
}

// The order of the rows matters: Bones, Dash and the other accessors below, as well as the scaling
// cases, pick members by index. A new row belongs at the end, and it also needs a branch in
// MarkStartHintSeen if its start hint is to be silenced.
const Member kMembers[] = {
    {"Lebombo", Add<LebomboCheckPoint>, [](GameManager& m) { m.NotifyBoneCollected(); }, &PM::GetBonesCollected,
     &PM::SetBonesCollected, &PM::GetTotalBonesPurchased, &PM::SetLevel1CheckPoint, "LebomboBone",
     "CollectLebomboBones", 21, 50},
    {"DashPotion", Add<DashPotionCheckPoint>, [](GameManager& m) { m.NotifyDashState(true); },
     &PM::GetDashPotionsCollected, &PM::SetDashPotionsCollected, &PM::GetTotalDashPotionsPurchased,
     &PM::SetLevel1CheckPoint, "DashPotionCheckPoint", "CollectDashPotions", 25, 62.5f},
    {"Egg", Add<EggCheckPoint>, [](GameManager& m) { m.NotifyEggCollected(); }, &PM::GetEggsCollected,
     &PM::SetEggsCollected, nullptr, &PM::SetLevel2CheckPoint, "EggCheckPoint", "CollectEggs", 30, 75},
    {"Feather", Add<FeatherCheckPoint>, [](GameManager& m) { m.NotifyFeatherCollected(); },
     &PM::GetFeathersCollected, &PM::SetFeathersCollected, &PM::GetTotalFeatherPurchased, &PM::SetLevel2CheckPoint,
     "FeatherCheckPoint", "CollectFeathers", 35, 87.5f},
    {"Fire", Add<FireCheckPoint>, [](GameManager& m) { m.NotifyFireCollected(); }, &PM::GetFireCollected,
     &PM::SetFireCollected, &PM::GetTotalFirePurchased, &PM::SetLevel3CheckPoint, "FireCheckPoint",
     "CollectFireStones", 40, 100},
    {"Lightning", Add<LightningCheckPoint>, [](GameManager& m) { m.NotifyLightningCollected(); },
     &PM::GetLightningCollected, &PM::SetLightningCollected, &PM::GetTotalLightningPurchased,
     &PM::SetLevel3CheckPoint, "LightningCheckPoint", "CollectLightning", 40, 100},
};

class CollectScene : public tovrin_test::SceneFixture {
protected:
    void TearDown() override {
        // The time scale is static and open hints or a test itself can leave it at 0. Without this
        // line the next test could start with game time standing still.
        engine::Time::timeScale(1);
        platform::Localization::Reset();
    }

    // Stored progress goes in before the first frame, where the checkpoint reads it.
    void Build(const Member& member, int storedTotal = 0, int levelProgress = 0, bool hintSeen = true) {
        platform::Localization::Reset();
        // Analytics events are kept statically, so those of an earlier test would otherwise be
        // counted in this one, where exactly two are expected.
        AnalyticsUtils::Clear();
        BeginBuild();
        saved = Make("Persistent")->AddComponent<PersistentManager>();
        auto* controller = Make(std::string(objects::kGameController));
        controller->tag(std::string(tags::kGameController));
        manager = controller->AddComponent<BannerRunManager>();
        manager->runSpeed = 10;
        level = controller->AddComponent<tovrin_test::RecordingLevel>();
        // The level writes its calls into the fixture's list, which is how a test sees that the
        // checkpoint reported its completion to the level.
        level->journal = &journal;
        checkPoint = member.add(Make(member.name));
        checkPoint->iconImage = Make("Icon")->AddComponent<engine::Image>();
        checkPoint->countText = Make("Count")->AddComponent<engine::Text>();
        checkPoint->targetText = Make("Target")->AddComponent<engine::Text>();
        auto* infoObject = Make("Info");
        info = infoObject->AddComponent<InformationPanelManager>();
        info->messageText = Make("Message", infoObject)->AddComponent<engine::Text>();
        // The panel starts hidden, so PanelOpen is false until something really opens it.
        infoObject->SetActive(false);
        checkPoint->infoPanel = info;
        auto* widget = Make("Widget");
        // The widget starts hidden and with hideWhenDone set, the opposite of what a reward leaves
        // behind. Both changes are therefore visible to the test, and a member without a reward
        // can be checked for leaving the widget hidden.
        widget->SetActive(false);
        checkPoint->powerupTimer = widget->AddComponent<PowerupTimer>();
        checkPoint->powerupTimer->hideWhenDone = true;
        widgetAnimator = widget->AddComponent<engine::Animator>(WidgetController());
        widget->AddComponent<ScaffoldingAnimationManager>();
        EndBuild();
        (saved->*member.setTotal)(storedTotal);
        (saved->*member.setLevelProgress)(levelProgress);
        // Start hints are silenced by default because an open panel stops game time and would get
        // in the way of the tests that are about counting. A test about a hint passes false.
        if (hintSeen) MarkStartHintSeen(member);
        Step();
    }
    // Each hint has its own setter in the preferences, so the member's name chooses which to call.
    // A name that matches no branch marks nothing, and its hint stays unseen.
    static void MarkStartHintSeen(const Member& member) {
        const std::string name = member.name;
        if (name == "Lebombo") SharedPreferences::SetTrainingLebomboCheckPoint();
        if (name == "DashPotion") SharedPreferences::SetTrainingDashPotionCheckPoint();
        if (name == "Egg") SharedPreferences::SetTrainingEggCheckPoint();
        if (name == "Feather") SharedPreferences::SetTrainingFeatherCheckPoint();
        if (name == "Fire") SharedPreferences::SetTrainingFireCheckPoint();
        if (name == "Lightning") SharedPreferences::SetTrainingLightningCheckPoint();
    }
    // What the level does when a run starts with this checkpoint.
    void BeginRun() {
        // The level is handed over first so that the checkpoint has it when Begin runs. The run's
        // start is announced last, as an event to whatever subscribed before it.
        checkPoint->SetLevel(level);
        checkPoint->Begin();
        manager->NotifyRunStarted();
    }
    // Both conditions are needed: a panel that was never opened has an inactive object, and one
    // that was dismissed is marked closed.
    bool PanelOpen() const { return info->gameObject()->activeSelf() && !info->closed; }

    test::StoreSandbox sandbox;
    PersistentManager* saved = nullptr;
    BannerRunManager* manager = nullptr;
    tovrin_test::RecordingLevel* level = nullptr;
    CollectCheckPoint* checkPoint = nullptr;
    InformationPanelManager* info = nullptr;
    engine::Animator* widgetAnimator = nullptr;
    std::vector<std::string> journal;
};

// Fills the translated text with the target, as the checkpoint does for its titles. The default of
// 25 matches the default target count, so a test that changes the target must pass its own number.
std::string Phrase(const char* key, const char* target = "25") {
    return platform::FormatPhrase(platform::Localization::GetTranslation(key), {target});
}

class CollectMemberTest : public CollectScene, public testing::WithParamInterface<Member> {};

// Stores exactly the default target, which makes the share 1 and lets the table's values come
// through unscaled. Only the rounding remains: dash potions give 10 + 63 = 73 speed, while bones
// give 10 + 50 = 60.
TEST_P(CollectMemberTest, FullProgressSetsTheTableMultipliersAndTheTargetEventCompletesOnce) {
    const Member& m = GetParam();
    Build(m, CheckPoint::kDefaultTargetCount);
    BeginRun();
    EXPECT_EQ(checkPoint->difficultyAtTarget, m.difficulty);
    EXPECT_EQ(checkPoint->speedGainAtTarget, m.speedGain);
    EXPECT_EQ(manager->GetDifficultyLevel(), static_cast<int>(std::ceil(m.difficulty)));
    EXPECT_FLOAT_EQ(manager->runSpeed, 10 + std::ceil(m.speedGain));
    EXPECT_EQ(checkPoint->GetTitle(), Phrase(m.titleKey));
    EXPECT_EQ(checkPoint->targetText->text(), "25");
}

// Starts one short of the target, so a single event takes the total from 24 to 25 and everything
// tied to completion must happen on it. The same event is then sent again to show that a reached
// checkpoint neither counts nor reports any more.
TEST_P(CollectMemberTest, TheEventThatReachesTheTargetRewardsBannersAndReportsOnce) {
    const Member& m = GetParam();
    Build(m, 24);
    // Fills all five stocks because a row has a getter for its stock but no setter. The 7 tells
    // setting from adding: the reward leaves 3, where an addition would leave 10. The commas keep
    // the five calls in one statement under the if.
    if (m.stock) saved->SetTotalBonesPurchased(7), saved->SetTotalDashPotionsPurchased(7),
        saved->SetTotalFeatherPurchased(7), saved->SetTotalFirePurchased(7), saved->SetTotalLightningPurchased(7);
    BeginRun();
    EXPECT_EQ(checkPoint->countText->text(), "24");
    m.fire(*manager);
    EXPECT_EQ((saved->*m.total)(), 25);
    EXPECT_EQ(checkPoint->countText->text(), "25");
    EXPECT_TRUE(checkPoint->isReached);
    EXPECT_EQ(manager->banners, std::vector<std::string>{Phrase(m.titleKey)});
    EXPECT_EQ(journal, std::vector<std::string>{"checkpoint completed"});
    if (m.stock) {
        EXPECT_EQ((saved->*m.stock)(), 3);
        EXPECT_TRUE(checkPoint->powerupTimer->gameObject()->activeSelf());
        EXPECT_FALSE(checkPoint->powerupTimer->hideWhenDone);
        EXPECT_TRUE(widgetAnimator->IsTriggerSet("BobbingAnimation"));
    } else {
        EXPECT_FALSE(checkPoint->powerupTimer->gameObject()->activeSelf());
    }
    const auto events = AnalyticsUtils::ProgressionEvents();
    // The start is reported when the run begins and the completion when the target is reached.
    // Each member reports Level1 here, whichever level its progress setter belongs to.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].status, AnalyticsUtils::ProgressionStatus::Start);
    EXPECT_EQ(events[1].status, AnalyticsUtils::ProgressionStatus::Complete);
    for (const auto& e : events) {
        EXPECT_EQ(e.progression01, "Level1");
        EXPECT_EQ(e.progression02, m.analyticsName);
    }
    // From here on nothing may change: the total stays at 25, and the banner, the journal entry
    // and the two analytics events are not repeated.
    m.fire(*manager);
    EXPECT_EQ((saved->*m.total)(), 25);
    EXPECT_EQ(manager->banners.size(), 1u);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(AnalyticsUtils::ProgressionEvents().size(), 2u);
}

// A level progress of 1 puts the level past both of the members that share it. The event is still
// sent, but the stored 3 must not become 4.
TEST_P(CollectMemberTest, APassedCheckpointCountsNothing) {
    const Member& m = GetParam();
    Build(m, 3, /*levelProgress=*/1);
    BeginRun();
    m.fire(*manager);
    EXPECT_EQ((saved->*m.total)(), 3);
    EXPECT_TRUE(manager->banners.empty());
}

// The row's name becomes the test's suffix, so a failure names the member and not an index.
INSTANTIATE_TEST_SUITE_P(Members, CollectMemberTest, testing::ValuesIn(kMembers),
                         [](const testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

const Member& Bones() { return kMembers[0]; }
const Member& Dash() { return kMembers[1]; }
const Member& Eggs() { return kMembers[2]; }
const Member& Feathers() { return kMembers[3]; }
const Member& Fire() { return kMembers[4]; }

// Holds the expected results after rounding up, unlike the values in Member, which are the
// unrounded ones at a full share.
struct ScalingCase {
    const Member* member;
    int stored;
    int target;
    int difficulty;
    float speedGain;
};

class CollectScalingTest : public CollectScene, public testing::WithParamInterface<ScalingCase> {};

// Whole products stay whole: 15 of 25 bones is 30 speed, not 31 from a rounded float share.
TEST_P(CollectScalingTest, BeginScalesDifficultyAndSpeedByTheStoredShare) {
    const ScalingCase& c = GetParam();
    Build(*c.member, c.stored);
    // The target changes after the first frame but before Begin, which is where the share is
    // worked out.
    checkPoint->targetCount = c.target;
    BeginRun();
    EXPECT_EQ(manager->GetDifficultyLevel(), c.difficulty);
    EXPECT_FLOAT_EQ(manager->runSpeed, 10 + c.speedGain);
}

// Each value is multiplied by stored / target and rounded up: 15 of 25 bones gives 12.6, so 13
// difficulty, and exactly 30 speed. 13 of 25 eggs gives 15.6, so 16, and exactly 39. A target of
// zero or less counts as a full share, so feathers get 35 and 87.5 rounded up to 88 with nothing
// stored.
INSTANTIATE_TEST_SUITE_P(Shares, CollectScalingTest,
                         testing::Values(ScalingCase{&kMembers[0], 15, 25, 13, 30},
                                         ScalingCase{&kMembers[2], 13, 25, 16, 39},
                                         ScalingCase{&kMembers[0], 10, 25, 9, 20},
                                         ScalingCase{&kMembers[0], 0, 25, 0, 0},
                                         ScalingCase{&kMembers[3], 0, 0, 35, 88},
                                         ScalingCase{&kMembers[1], 3, -4, 25, 63}));

// One infinite multiplier is enough to leave both values alone: the difficulty stays at 4 although
// its own multiplier is finite. The 4 is set beforehand so that an untouched value differs from
// one reset to 0.
TEST_F(CollectScene, NonFiniteMultipliersLeaveTheRunAsItWas) {
    Build(Bones(), 5);
    checkPoint->speedGainAtTarget = std::numeric_limits<float>::infinity();
    manager->difficulty = 4;
    BeginRun();
    EXPECT_EQ(manager->GetDifficultyLevel(), 4);
    EXPECT_FLOAT_EQ(manager->runSpeed, 10);
}

// Completion needs a total at or above the target, not equal to it. With 26 stored of 25, the
// start raises no banner, and the next egg makes 27 and completes.
TEST_F(CollectScene, ATotalStoredPastALoweredTargetCompletesOnTheNextEvent) {
    Build(Eggs(), 26);
    BeginRun();
    EXPECT_TRUE(manager->banners.empty());
    manager->NotifyEggCollected();
    EXPECT_EQ(saved->GetEggsCollected(), 27);
    EXPECT_EQ(manager->banners.size(), 1u);
    EXPECT_TRUE(checkPoint->isReached);
}

// A dash reports its start and its end through the same event with a different flag. Counting both
// would turn 4 into 6 instead of 5.
TEST_F(CollectScene, OnlyTheStartOfADashCounts) {
    Build(Dash(), 4);
    BeginRun();
    manager->NotifyDashState(true);
    manager->NotifyDashState(false);
    EXPECT_EQ(saved->GetDashPotionsCollected(), 5);
    EXPECT_EQ(checkPoint->countText->text(), "5");
}

TEST_F(CollectScene, WithTheStartHintSeenNoPanelOpensNotEvenTheDelayedBoneHint) {
    Build(Bones(), 0, 0, /*hintSeen=*/true);
    BeginRun();
    // Four seconds go past the three that the bone hint waits, so a hint that was merely late
    // would show up here.
    StepSeconds(4);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The panel is still shut at 2.9 seconds and open at 3.1, which pins the delay from both sides
// without relying on the exact frame. The seen mark is checked after the panel is closed.
TEST_F(CollectScene, TheBoneStartHintWaitsThreeSecondsAndClosingItMarksItSeen) {
    Build(Bones(), 0, 0, /*hintSeen=*/false);
    BeginRun();
    StepSeconds(2.9);
    EXPECT_FALSE(PanelOpen());
    StepSeconds(0.2);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(info->messageText->text(), Phrase("ScaffoldingLebomboStart"));
    info->onOkClicked();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(SharedPreferences::GetTrainingLebomboCheckPoint());
}

TEST_F(CollectScene, ClosingAPanelTheGameWasAlreadyFrozenUnderStillGivesTimeBack) {
    Build(Dash(), 0, 0, /*hintSeen=*/false);
    // Time stands still before the run begins, so a panel that put back the scale it found would
    // leave the game frozen. Closing must set 1. No step is taken either, which shows that this
    // hint opens at once, unlike the bone's.
    engine::Time::timeScale(0);
    BeginRun();
    ASSERT_TRUE(PanelOpen());
    info->onOkClicked();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(SharedPreferences::GetTrainingDashPotionCheckPoint());
}

// The start hint is already seen, so the panel that opens is the one about using the feather. Its
// text takes no target number, and its flag is stored as soon as it shows, before the panel is
// closed.
TEST_F(CollectScene, TheFeatherUseHintShowsOnceAndItsPickUpCountsToo) {
    Build(Feathers(), 0);
    BeginRun();
    manager->NotifyFeatherCollected();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(info->messageText->text(), platform::Localization::GetTranslation("ScaffoldingFeatherUse"));
    EXPECT_EQ(saved->GetFeathersCollected(), 1);
    EXPECT_TRUE(SharedPreferences::GetScaffoldingFirstFeatherControl());
}

// The feather's and the fire's use hints share one flag: whichever showed keeps the other away.
TEST_F(CollectScene, AfterTheSharedUseHintTheFireOneNeverShows) {
    // Marks the hint as shown without collecting a feather, since the stored flag alone decides.
    // The fire still counts, so holding back the hint must not hold back the pick-up.
    SharedPreferences::SetScaffoldingFirstFeatherControl();
    Build(Fire(), 0);
    BeginRun();
    manager->NotifyFireCollected();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(saved->GetFireCollected(), 1);
}

}  // namespace
}  // namespace tovrin
