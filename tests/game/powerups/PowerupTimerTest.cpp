/*
 * Drives one countdown widget through starting, hiding, stopping, finishing and the run end, and
 * checks its fill, progress and visibility. SetUp builds the widget hidden under a canvas;
 * StartCountdown shows it, takes the first step at once and then takes one step per half second of
 * game time. A step adds 0.53 divided by the length to progress, and the fill shows what is left.
 * Many expected numbers follow from that: 0.053 a step for a length of 10.
 */
#include "game/powerups/PowerupTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "tests/support/TestRunManager.h"
#include "tests/game/powerups/PowerUpScene.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Time;
using tovrin::PowerupTimer;

// One widget on a canvas, hidden until started, with its hint animator; frames of 0.05 s.
class PowerupTimerTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        // Ten frames make up half a second, so each step falls on a frame and the tests can expect
        // its time to within 1e-6.
        SetFrameLength(0.05);
        BeginBuild();
        Make("GameController")->AddComponent<tovrin_test::TestRunManager>();
        auto* hud = Make("Hud");
        hud->AddComponent<engine::Canvas>();
        auto* widget = Make("ShieldTimer", hud);
        fill = widget->AddComponent<engine::Image>();
        fill->type(engine::Image::Type::Filled);
        hint = widget->AddComponent<engine::Animator>(tovrin_test::HintController());
        widget->AddComponent<tovrin::ScaffoldingAnimationManager>();
        timer = widget->AddComponent<PowerupTimer>();
        timer->fillImage = fill;
        timer->hideWhenDone = true;
        widget->SetActive(false);
        EndBuild();
        Step();
    }

    struct Countdown {
        std::vector<double> steps;  // game seconds after the start at which the fill moved
        double hiddenAt = -1;
    };
    // Steps frames for `seconds` and notes each fill step and when the widget hid itself.
    Countdown Watch(double seconds) {
        Countdown c;
        const double start = Time::time();
        float lastFill = fill->fillAmount();
        // The first step happens inside StartCountdown, before watching begins, so it is entered
        // by hand at time 0.
        c.steps.push_back(0);
        while (Time::time() < start + seconds) {
            Step();
            if (fill->fillAmount() != lastFill) c.steps.push_back(Time::time() - start);
            lastFill = fill->fillAmount();
            // Keeps only the first moment at which the widget was hidden; -1 means that it never
            // was.
            if (c.hiddenAt < 0 && !timer->gameObject()->activeSelf()) c.hiddenAt = Time::time() - start;
        }
        return c;
    }

    engine::Image* fill = nullptr;
    engine::Animator* hint = nullptr;
    PowerupTimer* timer = nullptr;
};

// A length of 10 needs 1 / 0.053 = 18.9, so 19 steps. The first is at 0 and the last at 9 s, and
// the widget hides half a second later, at 9.5 s. A length of 14 needs 26.4, so 27 steps, with the
// last at 13 s and the hiding at 13.5 s.
struct LengthCase {
    float seconds;
    std::size_t steps;
    double endsAt;
};

// Each half second spends 0.53 of its share, so the fill runs out just before the power-up.
TEST_F(PowerupTimerTest, ACountdownEmptiesInHalfSecondStepsJustBeforeItsTime) {
    timer->gameObject()->SetActive(true);  // the first start finds it shown, the second hidden
    for (const LengthCase& c : {LengthCase{10, 19, 9.5}, LengthCase{14, 27, 13.5}}) {
        SCOPED_TRACE(c.seconds);
        timer->StartCountdown(c.seconds);
        EXPECT_TRUE(timer->gameObject()->activeSelf());
        if (c.seconds == 10) {
            EXPECT_TRUE(hint->IsTriggerSet("ZoomInOut")) << "the hint plays at the start";
        }
        EXPECT_FLOAT_EQ(fill->fillAmount(), 1 - 0.53f / c.seconds) << "the first step at once";
        const Countdown seen = Watch(c.seconds + 1);
        EXPECT_EQ(seen.steps.size(), c.steps);
        for (std::size_t i = 0; i < seen.steps.size(); ++i) EXPECT_NEAR(seen.steps[i], 0.5 * i, 1e-6);
        EXPECT_EQ(fill->fillAmount(), 0.0f);
        EXPECT_NEAR(seen.hiddenAt, c.endsAt, 1e-6);
        EXPECT_FALSE(timer->IsCounting());
    }
}

TEST_F(PowerupTimerTest, StepsFollowTheTimeScale) {
    const struct {
        float scale;
        double realSecondsBetweenSteps;  // 0: no step at all
    } cases[] = {{2, 0.25}, {0, 0}, {1, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        Time::timeScale(c.scale);
        timer->StartCountdown(10);
        const float first = fill->fillAmount();
        const double realStart = Time::unscaledTime();
        std::vector<double> steps;
        float last = first;
        // Measured in unscaled time, because at scale 0 the game clock does not advance and a loop
        // on it would never end.
        while (Time::unscaledTime() < realStart + 1.0 - 1e-9) {
            Step();
            if (fill->fillAmount() != last) steps.push_back(Time::unscaledTime() - realStart);
            last = fill->fillAmount();
        }
        if (c.realSecondsBetweenSteps == 0) {
            EXPECT_TRUE(steps.empty());
        } else {
            ASSERT_FALSE(steps.empty());
            for (std::size_t i = 0; i < steps.size(); ++i) {
                EXPECT_NEAR(steps[i], c.realSecondsBetweenSteps * static_cast<double>(i + 1), 1e-6);
            }
        }
        // Puts the normal rate back, since the scale is global and would otherwise outlast the
        // test.
        Time::timeScale(1);
    }
}

TEST_F(PowerupTimerTest, StartingAHiddenWidgetShowsItWithExactlyOneCountdown) {
    timer->StartCountdown(10);
    // Showing a widget can itself resume a countdown with an immediate step. If that came on top
    // of the step from the start, progress would already stand at 0.106.
    EXPECT_NEAR(timer->progress, 0.053f, 1e-6) << "one first step, not one per start";
    StepSeconds(0.5);
    EXPECT_NEAR(timer->progress, 0.106f, 1e-6);
    timer->StartCountdown(10);
    EXPECT_NEAR(timer->progress, 0.053f, 1e-6) << "a restart goes back to full";
    StepSeconds(0.5);
    EXPECT_NEAR(timer->progress, 0.106f, 1e-6);
}

// The HUD shows a moment after the run begins: a power-up picked up before that starts its
// widget hidden with the screen, and the countdown waits for the screen, as hiding holds one.
TEST_F(PowerupTimerTest, AWidgetStartedUnderAHiddenScreenCountsOnceTheScreenShows) {
    engine::GameObject* hud = timer->gameObject()->parent();
    timer->hintAnimator = timer->GetComponent<tovrin::ScaffoldingAnimationManager>();
    hud->SetActive(false);
    timer->StartCountdown(10);
    // The flag read here is the widget's own, which is true although its parent keeps it off the
    // screen. Counting depends on being really shown, so it has not begun.
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_FALSE(timer->IsCounting());
    StepSeconds(2);
    EXPECT_EQ(timer->progress, 0) << "nothing is spent while the screen is hidden";
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    hud->SetActive(true);
    EXPECT_TRUE(timer->IsCounting());
    EXPECT_NEAR(timer->progress, 0.053f, 1e-6) << "one first step, from full";
}

TEST_F(PowerupTimerTest, AWidgetHiddenMidWayResumesWhereItStood) {
    timer->StartCountdown(10);
    StepSeconds(2);  // steps at 0, 0.5, 1, 1.5, 2
    const float stood = timer->progress;
    timer->gameObject()->SetActive(false);
    StepSeconds(3);
    EXPECT_EQ(timer->progress, stood);
    timer->gameObject()->SetActive(true);
    // Five steps bring progress to 0.265 before the hiding. Three hidden seconds add nothing, and
    // showing the widget takes the next step at once, to 0.318.
    EXPECT_NEAR(timer->progress, stood + 0.053f, 1e-6) << "it goes on at once";
    EXPECT_TRUE(timer->IsCounting());
}

TEST_F(PowerupTimerTest, StopLeavesTheFillAndHidesOnlyARunningCountdown) {
    timer->StartCountdown(10);
    StepSeconds(1);
    const float fillThen = fill->fillAmount();
    timer->Stop();
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_EQ(fill->fillAmount(), fillThen);

    // With a length of 1 each step spends 0.53, so the second one, at 0.5 s, uses up the fill and
    // the widget has hidden itself well before the 2 s are over.
    timer->StartCountdown(1);
    StepSeconds(2);
    ASSERT_FALSE(timer->gameObject()->activeSelf());
    timer->gameObject()->SetActive(true);  // a finished widget shown again stays idle
    timer->Stop();
    EXPECT_TRUE(timer->gameObject()->activeSelf()) << "nothing ran, so nothing is hidden";
}

TEST_F(PowerupTimerTest, AWidgetThatDoesNotHideStaysWithAnEmptyFill) {
    timer->hideWhenDone = false;
    timer->StartCountdown(2);
    StepSeconds(3);
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FALSE(timer->IsCounting());
}

TEST_F(PowerupTimerTest, TheRunEndStopsTheCountdownForGoodAndHidesTheWidget) {
    // With this off, reaching the end would leave the widget on screen, so the hiding below must
    // be the work of the run end. Progress is set to its full 1.0, which is why showing the widget
    // again finds nothing left to count.
    timer->hideWhenDone = false;
    timer->StartCountdown(10);
    Step();  // its start: it joins the run-ended listeners
    tovrin::GameManager::instance->NotifyRunEnded();
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_EQ(timer->progress, 1.0f);
    timer->gameObject()->SetActive(true);
    EXPECT_FALSE(timer->IsCounting()) << "shown again, it has nothing to resume";
}

TEST_F(PowerupTimerTest, AWidgetWithoutAHintAnimatorSaysSoOnceAndStillCounts) {
    engine::Destroy(timer->GetComponent<tovrin::ScaffoldingAnimationManager>());
    Step();
    // The component is destroyed and the field cleared, so no animator can be found by either way.
    // Starting asks for the hint once and PlayHint asks again; the two requests must give one
    // message, and the countdown must not depend on the hint.
    timer->hintAnimator = nullptr;
    timer->StartCountdown(10);
    timer->PlayHint();
    EXPECT_EQ(log.Count("no hint animator"), 1);
    EXPECT_TRUE(timer->IsCounting());
}

}  // namespace
