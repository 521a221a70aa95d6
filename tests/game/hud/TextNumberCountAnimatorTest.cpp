/*
 * Runs a number counter that shares an object with a Text and checks the strings it shows from
 * frame to frame and the tick sound it plays. The fixture builds the audio object first and the
 * counter second, then runs one frame before the test body. Count makes the call, steps the scene
 * and returns the strings that appeared, while Ticks reads the sound's starts out of the recorder.
 */
#include "game/hud/TextNumberCountAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "platform/Localization.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class TextNumberCountAnimatorTest : public tovrin_test::SceneFixture {
protected:
    TextNumberCountAnimatorTest() {
        platform::Localization::Reset();
        BeginBuild();
        engine::GameObject* audioObject = Make("Audio");
        audioObject->AddComponent<WorldAudioManager>();
        tick = tovrin_test::AddAudioRig().controller[WorldAudioManager::kCounterTick];
        engine::GameObject* counterObject = Make("Counter");
        text = counterObject->AddComponent<engine::Text>();
        counter = counterObject->AddComponent<TextNumberCountAnimator>();
        EndBuild();
        Step();
    }
    // The language is static state that the font test changes, so it is reset here as well as in
    // the constructor.
    ~TextNumberCountAnimatorTest() override { platform::Localization::Reset(); }

    // The text at the end of each of the next frames, the call's own step first.
    std::vector<std::string> Count(int value, const char* format, int frames) {
        std::vector<std::string> shown;
        counter->CountTo(value, format);
        shown.push_back(text->text());
        for (int i = 1; i < frames; ++i) {
            Step();
            // Repeats are dropped, so frames after the end add nothing: 120 gives three entries
            // over 14 frames.
            if (shown.back() != text->text()) shown.push_back(text->text());
        }
        return shown;
    }

    int Ticks() const {
        int n = 0;
        for (const auto& e : audioLog.entries()) n += e.kind == engine::AudioRecorder::Kind::Play && e.clipName == "CountTick";
        return n;
    }

    // Members are constructed before the constructor's body runs, so the recorder exists before
    // the audio objects are built.
    engine::AudioRecorder audioLog;
    engine::AudioSource* tick = nullptr;
    engine::Text* text = nullptr;
    TextNumberCountAnimator* counter = nullptr;
};

TEST_F(TextNumberCountAnimatorTest, CountsInAboutTenStepsOfAtLeastFiftyAndEndsOnTheTarget) {
    const struct {
        int target;
        const char* format;
        std::vector<std::string> shown;
    } cases[] = {
        {120, "{0}", {"50", "100", "120"}},
        {1234, "{0}", {"123", "246", "369", "492", "615", "738", "861", "984", "1,107", "1,230", "1,234"}},
        {0, "x{0}", {"x0"}},
        {-40, "{0}", {"-40"}},
        {12345, "+{0} Kolo", {"+1,234 Kolo", "+2,468 Kolo", "+3,702 Kolo", "+4,936 Kolo", "+6,170 Kolo", "+7,404 Kolo",
                              "+8,638 Kolo", "+9,872 Kolo", "+11,106 Kolo", "+12,340 Kolo", "+12,345 Kolo"}},
    };
    // A step is a tenth of the target but at least 50: 120 moves by 50, and 1234 by 123, which
    // needs ten full steps and a short last one. All cases share one counter, and 14 frames let
    // each count finish before the next.
    for (const auto& c : cases) {
        EXPECT_EQ(Count(c.target, c.format, 14), c.shown) << c.target;
    }
}

// Ten steps of 214,748,364 reach 2,147,483,640; an eleventh full step would not fit in an int, so
// the end must be reached without computing that sum.
TEST_F(TextNumberCountAnimatorTest, TheLargestTargetStillEndsExactly) {
    EXPECT_EQ(Count(2147483647, "{0}", 14).back(), "2,147,483,647");
}

TEST_F(TextNumberCountAnimatorTest, ANewCountDropsTheRunningOneAndEachCountTicksOnce) {
    counter->CountTo(5000, "{0}");
    Step(3);
    EXPECT_EQ(Count(120, "{0}", 14), (std::vector<std::string>{"50", "100", "120"}));
    EXPECT_EQ(Ticks(), 2);
}

TEST_F(TextNumberCountAnimatorTest, OnAnInactiveObjectTheValueShowsAtOnceAndStillTicks) {
    counter->gameObject()->SetActive(false);
    counter->CountTo(1234, "{0}");
    EXPECT_EQ(text->text(), "1,234");
    EXPECT_EQ(Ticks(), 1);
}

TEST_F(TextNumberCountAnimatorTest, WhilePausedTheCountStandsAfterItsFirstStep) {
    engine::Time::timeScale(0);
    counter->CountTo(1000, "{0}");
    // With time stopped the call's own step, 1000 / 10, is the only one shown, however many frames
    // pass.
    Step(5);
    EXPECT_EQ(text->text(), "100");
    engine::Time::timeScale(1);
    Step(12);
    EXPECT_EQ(text->text(), "1,000");
}

TEST_F(TextNumberCountAnimatorTest, TheFontOfTheLanguageIsTakenAtTheFirstCountOnly) {
    platform::Localization::SetCurrentLanguage("Tigrigna");
    counter->CountTo(10, "{0}");
    EXPECT_EQ(text->font(), "Noto Sans Ethiopic");
    platform::Localization::SetCurrentLanguage("English");
    counter->CountTo(10, "{0}");
    EXPECT_EQ(text->font(), "Noto Sans Ethiopic");
}

}  // namespace
}  // namespace tovrin
