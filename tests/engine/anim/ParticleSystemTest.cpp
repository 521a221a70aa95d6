/*
 * Checks when a ParticleSystem counts as playing, emitting, paused or stopped, and how its
 * particles live on apart from that. Each test builds its systems in a scene, usually with
 * playOnAwake off so that settings can be made before an explicit Play, then steps frames of 0.05
 * seconds. The last test covers the renderer references of the shape when objects are cloned or
 * destroyed.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

// Stands in for the render layer's mesh renderers: the shape only holds a component.
class FakeRenderer : public Component {};

class ParticleSystemTest : public tovrin_test::SceneFixture {
protected:
    ParticleSystemTest() { SetFrameLength(0.05); }

    // The flag is set inside the build, so it is already in place when the object goes live; a
    // parent makes the new system follow that parent's Play.
    ParticleSystem* MakeSystem(const char* name, bool playOnAwake, GameObject* parent = nullptr) {
        BeginBuild();
        auto* ps = Make(name, parent)->AddComponent<ParticleSystem>();
        ps->playOnAwake(playOnAwake);
        EndBuild();
        return ps;
    }
};

struct DurationCase {
    const char* name;
    bool loop;
    float duration;
    double played;
    bool playing;
};

void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

// The last row asks for a duration far below one frame: it is raised to a minimum, yet the cycle
// must still be over after a single 0.05-second frame.
const DurationCase kDurationCases[] = {
    {"OneShotStillPlaying", false, 1, 0.9, true},
    {"OneShotDoneAfterItsDuration", false, 1, 1.1, false},
    {"LoopingKeepsPlaying", true, 1, 3.1, true},
    {"ShortestDurationIsClamped", false, 0.001f, 0.05, false},
};

class ParticleDurationTest : public ParticleSystemTest, public testing::WithParamInterface<DurationCase> {};

// With emission left on, isEmitting is expected to match isPlaying in every row.
TEST_P(ParticleDurationTest, IsPlayingEndsAfterTheDurationUnlessLooping) {
    const DurationCase& c = GetParam();
    ParticleSystem* ps = MakeSystem("sparks", false);
    ps->loop(c.loop);
    ps->duration(c.duration);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(c.played);
    EXPECT_EQ(ps->isPlaying(), c.playing);
    EXPECT_EQ(ps->isEmitting(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleDurationTest, testing::ValuesIn(kDurationCases),
                         [](const testing::TestParamInfo<DurationCase>& info) { return info.param.name; });

TEST_F(ParticleSystemTest, ParticlesOutliveTheCycleAndClearRemovesThem) {
    ParticleSystem* ps = MakeSystem("burst", false);
    ps->loop(false);
    ps->duration(0.5f);
    ps->emission().rateOverTime(20);
    ps->main().startLifetime(1);
    ps->Play();
    StepSeconds(0.6);
    EXPECT_FALSE(ps->isPlaying());
    // 20 per second over 0.5 seconds gives 10; emitting through all 0.6 seconds would give 12.
    EXPECT_EQ(ps->particleCount(), 10);  // emitted only during the half-second cycle
    // A system that has finished playing is not stopped until its last particle is gone.
    EXPECT_FALSE(ps->isStopped());
    // Particles live one second and the last were born by 0.5, so at 1.6 none can be left.
    StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    StepSeconds(0.2);
    EXPECT_GT(ps->particleCount(), 0);
    // Clear removes particles only; the cycle goes on.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, EmissionOffKeepsPlayingWithoutParticles) {
    ParticleSystem* ps = MakeSystem("dust", false);
    ps->emission().enabled(false);
    ps->Play();
    StepSeconds(0.5);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 0);
    // Emission resumes within the running cycle, with no new call to Play.
    ps->emission().enabled(true);
    StepSeconds(0.5);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopPauseAndPlayAgain) {
    ParticleSystem* ps = MakeSystem("trail", false);
    ps->Play();
    StepSeconds(0.5);
    ps->Pause();
    StepSeconds(0.5);
    EXPECT_TRUE(ps->isPaused());
    // Half a second passed while paused, yet the time still reads 0.5. Play after a pause
    // continues from there, whereas Play after Stop begins at 0.
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
    ps->Play();  // resumes
    EXPECT_FALSE(ps->isPaused());
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);  // stopping ends emission; live particles fade out
    ps->Play();
    EXPECT_EQ(ps->time(), 0);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Clearing as well leaves no live particles, so the system is stopped at once, without waiting
    // for a frame.
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnActivationAndChildrenFollowTheParent) {
    ParticleSystem* root = MakeSystem("explosion", true);
    ParticleSystem* child = MakeSystem("smoke", false, root->gameObject());
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Stop();
    // Play reaches the child even though its playOnAwake is off; Stop(false) leaves the child
    // running.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    root->Stop(false);
    EXPECT_TRUE(child->isPlaying());

    root->gameObject()->SetActive(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // Deactivation ended both systems, and only the one with playOnAwake starts again by itself.
    root->gameObject()->SetActive(true);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, ShapeBindsToARendererAndClonesBindToTheirOwn) {
    BeginBuild();
    GameObject* body = Make("body");
    auto* skinned = body->AddComponent<FakeRenderer>();
    GameObject* aura = Make("aura", body);
    auto* ps = aura->AddComponent<ParticleSystem>();
    // The shape type decides which of the two renderer references counts as bound, so the mesh
    // renderer set below doesn't replace the skinned one.
    ps->shape().shapeType(ParticleSystemShapeType::SkinnedMeshRenderer);
    ps->shape().skinnedMeshRenderer(skinned);
    auto* outside = Make("ground")->AddComponent<FakeRenderer>();
    ps->shape().meshRenderer(outside);
    EndBuild();
    EXPECT_EQ(ps->shape().boundRenderer(), skinned);

    GameObject* copy = Instantiate(body);
    auto* copyPs = copy->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(copyPs, nullptr);
    // The skinned renderer sits on the object being cloned, so the copy's reference must move to
    // the copy's own renderer.
    EXPECT_EQ(copyPs->shape().skinnedMeshRenderer(), copy->GetComponent<FakeRenderer>());
    EXPECT_EQ(copyPs->shape().meshRenderer(), outside);  // outside the copy: shared

    Destroy(copy);
    // A frame is run after each Destroy before anything is checked.
    Step();
    Destroy(outside->gameObject());
    Step();
    // The reference to a destroyed renderer reads as null, while the original's own renderer is
    // unaffected by the loss of the copy.
    EXPECT_EQ(ps->shape().meshRenderer(), nullptr);
    EXPECT_EQ(ps->shape().skinnedMeshRenderer(), skinned);
}

}  // namespace
}  // namespace engine
