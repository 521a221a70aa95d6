/*
 * Checks that CameraShake displaces an object in jolts 0.05 s apart and puts it back exactly where
 * it was. Shake makes the first jolt inside the call, and later ones come as frames are stepped.
 * The tests watch the local position from frame to frame and take a change while isShaking holds
 * as a jolt. Renewing, stopping and hiding are each tried during a shake, where a displaced
 * position could be mistaken for the rest position.
 */
#include "game/camera/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using tovrin::CameraShake;

constexpr float kStep = 0.05f;

class CameraShakeTest : public tovrin_test::SceneFixture {
protected:
    // Not zero, so a shaker that returned its object to the origin would be caught.
    const Vector3 rest{1, 2, 3};

    void SetUp() override {
        BeginBuild();
        auto* rig = Make("CameraRig");
        rig->transform()->position({0, 5, -8});
        view = Make("MainCamera", rig);
        view->transform()->localPosition(rest);
        shaker = view->AddComponent<CameraShake>();
        EndBuild();
        Step();
    }

    Vector3 Local() const { return view->transform()->localPosition(); }

    // Runs until the shake is over (or the limit), giving the game time of every jolt.
    std::vector<double> JoltTimes(double limit) {
        // Starts with the present time, because the first jolt has already happened inside Shake
        // when this is called.
        std::vector<double> times{engine::Time::time()};
        Vector3 last = Local();
        const double end = engine::Time::time() + limit;
        // The limit turns a shake that does not end into a failed check instead of a hang.
        while (shaker->isShaking && engine::Time::time() < end) {
            Step();
            // The move back to rest also changes the position; asking isShaking first keeps it
            // from being counted as a jolt.
            if (shaker->isShaking && !(Local() == last)) times.push_back(engine::Time::time());
            last = Local();
        }
        return times;
    }

    engine::GameObject* view = nullptr;
    CameraShake* shaker = nullptr;
};

TEST_F(CameraShakeTest, JoltsEveryFiftyMillisecondsWithinTheAmplitudeThenRests) {
    const double frame = 0.005;
    SetFrameLength(frame);
    shaker->Shake(0.5f);
    EXPECT_FALSE(Local() == rest) << "the first jolt comes inside the call";
    std::vector<Vector3> offsets;
    Vector3 last = Local();
    offsets.push_back(last - rest);
    std::vector<double> times{engine::Time::time()};
    while (shaker->isShaking) {
        Step();
        if (shaker->isShaking && !(Local() == last)) {
            times.push_back(engine::Time::time());
            offsets.push_back(Local() - rest);
        }
        last = Local();
    }
    // A jolt can come up to one 0.005 s frame late. Even with gaps of 0.055 s, nine of them fit
    // into 0.5 s (0.495).
    ASSERT_GE(times.size(), 9u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], kStep - 1e-6);
        EXPECT_LE(times[i] - times[i - 1], kStep + frame + 1e-6);
    }
    for (const Vector3& o : offsets) EXPECT_LE(o.Magnitude(), 0.7f + 1e-5f);
    EXPECT_EQ(Local(), rest);
    EXPECT_EQ(shaker->remainingTime, 0.0f);
}

// A shake lasts its duration in game time, whatever the frame rate.
class CameraShakeFrameRateTest : public CameraShakeTest, public ::testing::WithParamInterface<double> {};

TEST_P(CameraShakeFrameRateTest, LastsItsDuration) {
    const double frame = GetParam();
    SetFrameLength(frame);
    // A jolt waits for a whole frame, so the real gap is rounded up: at 1/30 s, 1.5 frames become
    // 2, and at 1/144 s, 7.2 become 8. At 1/60 s the float 0.05 gives a hair over 3, and the 1e-6
    // keeps that from becoming 4.
    const double interval = std::ceil(kStep / frame - 1e-6) * frame;
    const double start = engine::Time::time();
    shaker->Shake(1.0f);
    const std::vector<double> times = JoltTimes(10);
    EXPECT_FALSE(shaker->isShaking);
    EXPECT_EQ(Local(), rest);
    const double lastJolt = times.back() - start;
    // The last jolt may fall short of the full second by at most one gap, since another would
    // otherwise still have fitted in.
    EXPECT_GE(lastJolt, 1.0 - interval - 1e-6);
    EXPECT_LE(lastJolt, 1.0 + 1e-6);
    EXPECT_LE(engine::Time::time() - start, 1.0 + 2 * interval + frame);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, CameraShakeFrameRateTest, ::testing::Values(1.0 / 30, 1.0 / 60, 1.0 / 144));

TEST_F(CameraShakeTest, BumpsDuringAShakeRenewTheTimeAndKeepTheTrueRest) {
    double lastCall = 0;
    for (int bump = 0; bump < 5; ++bump) {
        shaker->Shake(1.0f);
        lastCall = engine::Time::time();
        // About 0.7 s is left from the previous bump at this point, so adding would give about
        // 1.7.
        EXPECT_EQ(shaker->remainingTime, 1.0f) << "renewed, not added";
        EXPECT_EQ(shaker->restPosition, rest);
        StepSeconds(0.3);
        ASSERT_TRUE(shaker->isShaking);
    }
    // The clock stands about 0.3 s after the last bump, so this steps some 0.6 s further, to just
    // before the renewed second ends.
    StepSeconds(lastCall + 0.9 - engine::Time::time());
    EXPECT_TRUE(shaker->isShaking) << "about a second after the last bump";
    StepSeconds(0.3);
    EXPECT_FALSE(shaker->isShaking);
    EXPECT_EQ(Local(), rest);
}

TEST_F(CameraShakeTest, StopRequests) {
    shaker->RequestStop();
    shaker->Shake(1.0f);
    StepSeconds(0.2);
    EXPECT_TRUE(shaker->isShaking) << "a stop asked while idle does not cancel the next shake";

    shaker->RequestStop();
    // A stop is given until the next jolt is due, plus one frame, to take effect.
    StepSeconds(kStep + 1.0 / 60);
    EXPECT_FALSE(shaker->isShaking);
    EXPECT_EQ(Local(), rest);
}

TEST_F(CameraShakeTest, HidingMidShakeSettlesAtRestAndTheNextShakeWorks) {
    shaker->Shake(1.0f);
    StepSeconds(0.2);
    view->SetActive(false);
    // No frame is stepped after hiding, so the object has to be settled within SetActive itself.
    EXPECT_FALSE(shaker->isShaking);
    EXPECT_EQ(Local(), rest);
    view->SetActive(true);
    EXPECT_EQ(shaker->restPosition, rest);
    shaker->Shake(0.2f);
    EXPECT_TRUE(shaker->isShaking);
    StepSeconds(0.4);
    EXPECT_FALSE(shaker->isShaking);
    EXPECT_EQ(Local(), rest);
}

TEST_F(CameraShakeTest, NonPositiveDurationIsRefusedWithAWarning) {
    // NaN makes both duration <= 0 and duration > 0 false, so a guard written as the first test
    // would let it through.
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(duration);
        log.Clear();
        shaker->Shake(duration);
        EXPECT_FALSE(shaker->isShaking);
        EXPECT_EQ(Local(), rest);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    }
}

TEST_F(CameraShakeTest, ShakesTheObjectTheSceneNames) {
    BeginBuild();
    auto* holder = Make("Shaker");
    auto* other = Make("Shaken");
    other->transform()->localPosition({4, 0, 0});
    auto* named = holder->AddComponent<CameraShake>();
    named->shakenObject = other;
    EndBuild();
    Step();
    named->Shake(0.1f);
    EXPECT_FALSE(other->transform()->localPosition() == Vector3(4, 0, 0));
    // The component's own object must stay still once shakenObject names another one.
    EXPECT_EQ(holder->transform()->localPosition(), Vector3(0, 0, 0));
    StepSeconds(0.3);
    EXPECT_EQ(other->transform()->localPosition(), Vector3(4, 0, 0));
}

}  // namespace
