/*
 * Feeds the meter through the run manager's notifications for Kolo, energy and run start, then
 * checks its value, the target it hands to the bar, the animator triggers and the order of events
 * in the journal. Reaching 100 starts a full phase of two game seconds, after which the meter
 * empties itself; several tests step the clock around that moment. Unless a test sets another
 * increment, a Kolo is worth 10 points, so ten of them fill the meter.
 */
#include "game/powerups/KoloMeter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/checkpoints/EggCheckPoint.h"
#include "game/hud/EnergyBarAnimationManager.h"
#include "tests/game/powerups/KoloScene.h"

namespace {

using engine::Time;

class KoloMeterTest : public tovrin_test::KoloScene {
protected:
    // One collected Kolo as the game tells it.
    void CollectKolo() { driver->NotifyKoloCollected(); }
    // Reads the trigger and clears it, so the next call reports only what was set in between. The
    // scene's controller has no transitions that would use the trigger up first.
    bool Fired(engine::Animator* animator, const char* trigger) {
        const bool set = animator->IsTriggerSet(trigger);
        animator->ResetTrigger(trigger);
        return set;
    }
};

// The points each Kolo adds, how many it takes to reach 100, and the value then held. The
// overshoot is kept: six Kolo of 15 make 90, the seventh makes 105.
struct FillCase {
    float increment;
    int kolosToFill;
    float fullValue;
};

class KoloMeterFillTest : public KoloMeterTest, public testing::WithParamInterface<FillCase> {};

// The full listeners hear of it inside the walk of the Kolo that filled the meter: before
// the journal, which comes after the meter in the Kolo-collected list, hears of that Kolo.
TEST_P(KoloMeterFillTest, TheKoloThatReachesAHundredFillsTheMeterOnce) {
    const FillCase& c = GetParam();
    meter->koloIncrement = c.increment;
    // Starting at 1 leaves out the last Kolo, so the meter stands just below full, at 90 in both
    // cases.
    for (int i = 1; i < c.kolosToFill; ++i) CollectKolo();
    EXPECT_LT(meter->meterValue, 100.0f);
    EXPECT_EQ(journal->Count("full"), 0);
    CollectKolo();
    EXPECT_FLOAT_EQ(meter->meterValue, c.fullValue);
    EXPECT_FLOAT_EQ(bar->target, c.fullValue);
    ASSERT_EQ(journal->Count("full"), 1);
    // The journal ends with "full", "kolo": the meter reacts to the last Kolo and tells its full
    // listeners before the walk reaches the journal's own Kolo entry.
    EXPECT_EQ(journal->events[journal->events.size() - 2], "full");
    EXPECT_EQ(journal->events.back(), "kolo");
    EXPECT_TRUE(Fired(hintAnimator, "BobbingAnimation"));
}

INSTANTIATE_TEST_SUITE_P(Increments, KoloMeterFillTest,
                         testing::Values(FillCase{10, 10, 100}, FillCase{15, 7, 105}));

TEST_F(KoloMeterTest, DuringTheFullPhaseNothingAddsAndTwoSecondsLaterTheMeterIsEmpty) {
    const double start = Time::time();
    for (int i = 0; i < 10; ++i) CollectKolo();
    StepTo(start, 1);
    CollectKolo();
    driver->NotifyEnergyCollected();
    EXPECT_FLOAT_EQ(meter->meterValue, 100);
    EXPECT_EQ(journal->Count("full"), 1) << "no second full routine";
    // The checks at 1.95 and 2.05 seconds bracket the reset at 2 seconds. Both count from `start`,
    // taken before the first Kolo with no step in between.
    StepTo(start, 1.95);
    EXPECT_FLOAT_EQ(meter->meterValue, 100);
    StepTo(start, 2.05);
    EXPECT_FLOAT_EQ(meter->meterValue, 0);
    EXPECT_FLOAT_EQ(bar->target, 0);
    CollectKolo();
    EXPECT_FLOAT_EQ(meter->meterValue, 10) << "the first Kolo after the reset counts";
}

TEST_F(KoloMeterTest, TheFullPhaseWaitsGameTime) {
    for (int i = 0; i < 10; ++i) CollectKolo();
    // With the time scale at 0 these frames add nothing to game time. A wait on real time would be
    // over after five seconds and the meter would already be empty.
    Time::timeScale(0);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(meter->meterValue, 100);
    Time::timeScale(1);
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(meter->meterValue, 0);
}

struct EggCase {
    const char* name;
    bool eggCheckPoint;
    bool eggActive;
    float afterKolo;
};

class KoloMeterEggTest : public KoloMeterTest, public testing::WithParamInterface<EggCase> {};

// The skip needs both conditions, so each of the other two cases drops one of them and expects the
// usual 10 points.
TEST_P(KoloMeterEggTest, KoloSkipTheMeterOnlyDuringTheEggDiveOfAnEggCheckPoint) {
    const EggCase& c = GetParam();
    auto* checkPointObject = Make("CheckPoint");
    tovrin::CheckPoint* checkPoint = nullptr;
    if (c.eggCheckPoint) {
        checkPoint = checkPointObject->AddComponent<tovrin::EggCheckPoint>();
    } else {
        checkPoint = checkPointObject->AddComponent<tovrin_test::OtherCheckPoint>();
    }
    level->checkPoint = checkPoint;
    driver->StartLevel(1);
    Step();
    if (c.eggActive) powerUps->SetEggActive(true);
    CollectKolo();
    EXPECT_FLOAT_EQ(meter->meterValue, c.afterKolo);
    // The first Kolo may or may not have counted, so the energy check compares with the value held
    // just before it.
    const float before = meter->meterValue;
    driver->NotifyEnergyCollected();
    EXPECT_GT(meter->meterValue, before) << "energy fills it all the same";
}

INSTANTIATE_TEST_SUITE_P(Cases, KoloMeterEggTest,
                         testing::Values(EggCase{"EggDiveInEggCheckPoint", true, true, 0},
                                         EggCase{"EggCheckPointWithoutDive", true, false, 10},
                                         EggCase{"EggDiveInOtherCheckPoint", false, true, 10}),
                         [](const testing::TestParamInfo<EggCase>& info) { return std::string(info.param.name); });

TEST_F(KoloMeterTest, EnergyAddsTheAmountOfTheClampedLevelAndAnimatesAlsoWhenFull) {
    Saved().SetEnergyLevel(99);
    driver->NotifyEnergyCollected();
    EXPECT_FLOAT_EQ(meter->meterValue, powerUps->GetEnergyAmount());
    // Keeps the comparison above from passing on two zeros.
    EXPECT_GT(meter->meterValue, 0.0f);
    EXPECT_TRUE(Fired(meterAnimator, "EnergyBarAnimate"));
    while (meter->meterValue < 100) driver->NotifyEnergyCollected();
    // Drops the trigger left over from filling, so the last check speaks only for energy collected
    // by a full meter.
    Fired(meterAnimator, "EnergyBarAnimate");
    driver->NotifyEnergyCollected();
    EXPECT_TRUE(Fired(meterAnimator, "EnergyBarAnimate"));
}

TEST_F(KoloMeterTest, ARunStartLogsAndEmptiesOnlyTheBar) {
    for (int i = 0; i < 4; ++i) CollectKolo();
    driver->NotifyRunStarted();
    EXPECT_TRUE(log.Contains("Reset Kolo Bar"));
    EXPECT_FLOAT_EQ(bar->target, 0);
    EXPECT_FLOAT_EQ(meter->meterValue, 40);
    // The meter passes its whole value to the bar and not just the new points, so the bar goes
    // from 0 straight to 40 + 10.
    CollectKolo();
    EXPECT_FLOAT_EQ(bar->target, 50) << "the held points plus the new ones";
}

TEST_F(KoloMeterTest, SpendingMoreThanTheValueGoesNegative) {
    for (int i = 0; i < 3; ++i) CollectKolo();
    meter->Spend(50);
    // Three Kolo give 30, and 30 - 50 = -20 is neither refused nor held at 0; the bar gets the
    // same negative target.
    EXPECT_FLOAT_EQ(meter->meterValue, -20);
    EXPECT_FLOAT_EQ(bar->target, -20);
}

struct DisableCase {
    const char* name;
    int kolos;
    float after;
};

class KoloMeterDisableTest : public KoloMeterTest, public testing::WithParamInterface<DisableCase> {};

// Cut off during the full phase, the meter empties at once and a new filling is not emptied
// again by the old routine.
TEST_P(KoloMeterDisableTest, DisablingEmptiesOnlyAFullMeter) {
    const DisableCase& c = GetParam();
    for (int i = 0; i < c.kolos; ++i) CollectKolo();
    meter->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(meter->meterValue, c.after);
    meter->gameObject()->SetActive(true);
    const float held = meter->meterValue;
    StepSeconds(0.5);
    CollectKolo();
    // An old full routine would be due 2 seconds after the filling. The new Kolo comes at 0.5
    // seconds and the check at 2.5, so a routine that survived the disabling would wipe out the 10
    // points in between. The results are 60 for the half-filled meter and 10 for the full one.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(meter->meterValue, held + 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, KoloMeterDisableTest,
                         testing::Values(DisableCase{"WhileFilling", 5, 50}, DisableCase{"WhileFull", 10, 0}),
                         [](const testing::TestParamInfo<DisableCase>& info) { return std::string(info.param.name); });

}  // namespace
