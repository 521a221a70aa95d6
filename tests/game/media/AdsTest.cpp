/*
 * Shows ads with a scripted result and counts how often the reward action runs. A show only
 * records the action and the answer arrives in a later frame, so each test steps the scene or
 * calls OnAdResult itself. The tests share one Ads object, built and stepped once by the fixture
 * before each body.
 */
#include "game/media/Ads.h"

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class AdsTest : public tovrin_test::SceneFixture {
protected:
    AdsTest() {
        BeginBuild();
        ads = Make("Ads")->AddComponent<Ads>();
        EndBuild();
        Step();
    }

    Ads* ads = nullptr;
    int rewards = 0;
};

TEST_F(AdsTest, OnlyAFinishedVideoRunsTheRewardAndTheResultComesAfterTheCall) {
    const struct {
        int result;
        int rewards;
        const char* logged;
    } cases[] = {
        {Ads::FINISHED, 1, nullptr},
        {Ads::SKIPPED, 0, "skipped"},
        {Ads::FAILED, 0, "failed"},
        {7, 0, nullptr},
    };
    // The same object serves all four cases, so the reward count and the log are reset for each
    // while ShowsRequested adds up to 4. Result 7 is none of the named ones and must run nothing.
    for (const auto& c : cases) {
        rewards = 0;
        log.Clear();
        ads->scriptedResult = c.result;
        ads->ShowAdsWithCallBack([this] { ++rewards; });
        EXPECT_EQ(rewards, 0) << c.result;  // the service answers later, never inside the show
        Step();
        EXPECT_EQ(rewards, c.rewards) << c.result;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.result;
        }
        Step(3);
        EXPECT_EQ(rewards, c.rewards) << "one result per show, " << c.result;
    }
    EXPECT_EQ(ads->ShowsRequested(), 4);
    EXPECT_EQ(Ads::Instance(), ads);
}

TEST_F(AdsTest, TheKeptActionRunsOnEveryLaterFinishedResultUntilReplaced) {
    int other = 0;
    ads->scriptedResult = Ads::SKIPPED;
    ads->ShowAdsWithCallBack([this] { ++rewards; });
    Step();
    // The skipped show left its action in place, so a finished result sent by hand still runs it.
    ads->OnAdResult(Ads::FINISHED);
    EXPECT_EQ(rewards, 1);
    ads->ShowAdsWithCallBack([&other] { ++other; });
    // The second show has already replaced the action, although its own result is still to come.
    ads->OnAdResult(Ads::FINISHED);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(AdsTest, TheResultWaitsItsDelayInRealTimeEvenWhilePaused) {
    ads->resultDelay = 0.5f;
    engine::Time::timeScale(0);
    ads->ShowAdsWithCallBack([this] { ++rewards; });
    StepSeconds(0.4);
    EXPECT_EQ(rewards, 0);
    StepSeconds(0.2);
    EXPECT_EQ(rewards, 1);
    engine::Time::timeScale(1);
}

}  // namespace
}  // namespace tovrin
