/*
 * Checks the Animation component through a small scene: clips are added to an object named "door",
 * frames are stepped, and play state and clip time are read back. The fixture builds one component
 * for each test, and the tests add their own clips, so no clip carries over from one test to
 * another. A parameterized suite covers how speed and wrap mode shape clip time, and the remaining
 * tests cover clip order, switching, rewinding, unknown names and automatic start.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

class AnimationTest : public tovrin_test::SceneFixture {
protected:
    AnimationTest() {
        SetFrameLength(0.05);
        BeginBuild();
        animation = Make("door")->AddComponent<Animation>();
        EndBuild();
    }

    Animation* animation = nullptr;
};

// One row of the play table; playing and time are the values expected once the clip has run for
// the given seconds.
struct PlayCase {
    const char* name;
    WrapMode wrap;
    float speed;
    double after;  // seconds played
    bool playing;
    float time;
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of the raw
// bytes of the struct.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

// A one-second clip played forwards and backwards under each wrap mode.
const PlayCase kPlayCases[] = {
    {"OnceForwardMidway", WrapMode::Once, 1, 0.4, true, 0.4f},
    {"OnceForwardEnds", WrapMode::Once, 1, 1.1, false, 0},
    {"OnceBackwardStartsAtTheEnd", WrapMode::Once, -1, 0.3, true, 0.7f},
    {"OnceBackwardEnds", WrapMode::Once, -1, 1.1, false, 0},
    {"HalfSpeedBackward", WrapMode::Once, -0.5f, 1.5, true, 0.25f},
    {"LoopBackwardWraps", WrapMode::Loop, -1, 1.2, true, 0.8f},
    {"LoopForwardWraps", WrapMode::Loop, 2, 0.6, true, 0.2f},
    {"ClampForeverHoldsTheEnd", WrapMode::ClampForever, 1, 1.5, true, 1},
    {"ClampForeverBackwardHoldsTheStart", WrapMode::ClampForever, -1, 1.5, true, 0},
};

class AnimationPlayTest : public AnimationTest, public testing::WithParamInterface<PlayCase> {};

// A negative speed starts at the clip's end: at -0.5 for 1.5 seconds the time is 1 - 0.75 = 0.25.
// Loop wraps both ways, so 2 * 0.6 = 1.2 becomes 0.2 and 1 - 1.2 = -0.2 becomes 0.8. Once rewinds
// to 0 when it ends, while ClampForever holds the edge and still counts as playing.
TEST_P(AnimationPlayTest, ClipTimeFollowsSpeedAndWrapMode) {
    const PlayCase& c = GetParam();
    animation->AddClip("Open", 1, c.wrap).speed(c.speed);
    ASSERT_TRUE(animation->Play("Open"));
    StepSeconds(c.after);
    EXPECT_EQ(animation->IsPlaying("Open"), c.playing);
    EXPECT_EQ(animation->isPlaying(), c.playing);
    // The time is summed over many frames, hence the tolerance.
    EXPECT_NEAR((*animation)["Open"].time(), c.time, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimationPlayTest, testing::ValuesIn(kPlayCases),
                         [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

TEST_F(AnimationTest, StatesEnumerateInTheOrderClipsWereAdded) {
    animation->AddClip("Wave", 2);
    animation->AddClip("Bow", 1);
    animation->AddClip("Cheer", 3);
    animation->AddClip("Bow", 1.5f);  // replaces, keeps its place
    std::vector<std::string> names;
    std::vector<float> lengths;
    for (const AnimationState& s : *animation) {
        names.push_back(s.name());
        lengths.push_back(s.length());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Wave", "Bow", "Cheer"}));
    EXPECT_EQ(lengths, (std::vector<float>{2, 1.5f, 3}));
    EXPECT_EQ(animation->GetClipCount(), 3);
}

TEST_F(AnimationTest, PlayStopsTheOthersAndStopRewinds) {
    animation->AddClip("Wave", 2);
    animation->AddClip("Bow", 2);
    animation->Play("Wave");
    StepSeconds(0.5);
    animation->Play("Wave");  // already playing: no rewind
    EXPECT_NEAR((*animation)["Wave"].time(), 0.5f, 1e-4f);
    // Starting another clip stops the current one and rewinds it at once, with no frame in
    // between.
    animation->Play("Bow");
    EXPECT_FALSE(animation->IsPlaying("Wave"));
    EXPECT_EQ((*animation)["Wave"].time(), 0);
    EXPECT_TRUE(animation->IsPlaying("Bow"));
    StepSeconds(0.5);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ((*animation)["Bow"].time(), 0);
}

// With a length of 4, a fraction of 0.25 is second 1 and second 3 is 0.75; these values are exact
// in binary, so plain equality works.
TEST_F(AnimationTest, NormalizedTimeIsAFractionOfTheLength) {
    AnimationState& s = animation->AddClip("Spin", 4);
    s.normalizedTime(0.25f);
    EXPECT_EQ(s.time(), 1.0f);
    s.time(3);
    EXPECT_EQ(s.normalizedTime(), 0.75f);
}

TEST_F(AnimationTest, UnknownClipsAreLoggedAndPlayNothing) {
    animation->AddClip("Wave", 1);
    EXPECT_FALSE(animation->Play("Fly"));
    EXPECT_TRUE(log.Contains("unknown clip \"Fly\""));
    // Indexing with an unknown name still yields a state that can be written to, but enabling it
    // must not make the component count as playing.
    AnimationState& missing = (*animation)["Fly"];
    EXPECT_TRUE(log.Contains("no clip \"Fly\" on \"door\""));
    missing.enabled(true);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play());  // no default clip chosen
    // A negative length is stored as 0.
    EXPECT_EQ(animation->AddClip("Bad", -2).length(), 0);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAtStart) {
    BeginBuild();
    auto* a = Make("flag")->AddComponent<Animation>();
    a->AddClip("Flutter", 1, WrapMode::Loop);
    a->clip("Flutter");
    auto* b = Make("still")->AddComponent<Animation>();
    b->AddClip("Flutter", 1, WrapMode::Loop);
    b->clip("Flutter");
    // Set before the build ends, so the choice is in place before the first frame runs.
    b->playAutomatically(false);
    EndBuild();
    Step();
    EXPECT_TRUE(a->IsPlaying("Flutter"));
    EXPECT_FALSE(b->isPlaying());
}

}  // namespace
}  // namespace engine
