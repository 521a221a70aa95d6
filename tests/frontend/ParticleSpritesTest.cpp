#include "frontend/ParticleSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::frontend {
namespace {

using engine::Vector3;
constexpr engine::Color kBlue{0.25f, 0.5f, 1.0f, 1};

class ParticleSpritesTest : public tovrin_test::SceneFixture {
protected:
    ParticleSpritesTest() { SetFrameLength(1.0 / 30); }

    // A burst at `at`, scaled as the pop-up scales its copy, emitting 60 a second for 0.3 s.
    engine::ParticleSystem* Burst(const Vector3& at, float scale) {
        BeginBuild();
        engine::GameObject* g = Make("Burst");
        g->transform()->position(at);
        g->transform()->localScale(Vector3::one() * scale);
        auto* ps = g->AddComponent<engine::ParticleSystem>();
        ps->loop(false);
        ps->duration(0.3f);
        ps->main().startLifetime(0.4f);
        ps->main().startColor(kBlue);
        ps->emission().rateOverTime(60);
        EndBuild();
        return ps;
    }

    std::vector<ParticleSprite> Sprites(engine::ParticleSystem* ps) {
        std::vector<ParticleSprite> out;
        CollectParticleSprites({ps}, engine::Time::time(), out);
        return out;
    }
};

Vector3 Centre(const ParticleSprite& s) { return {s.position[0], s.position[1], s.position[2]}; }

// Each sprite sits as far out as its age carries it, all round the emitter, fading and
// shrinking with the life it has left; all at the system's scale.
TEST_F(ParticleSpritesTest, SpritesFlyOutEvenlyFromTheEmitterAndFadeWithTheirLife) {
    const Vector3 at{2, 10, 40};
    const float scale = 5;
    engine::ParticleSystem* ps = Burst(at, scale);
    Step(6);
    const std::vector<ParticleSprite> sprites = Sprites(ps);
    ASSERT_EQ(static_cast<int>(sprites.size()), ps->particleCount());
    ASSERT_GE(sprites.size(), 8u);
    const std::span<const float> left = ps->particleLifetimesLeft();
    Vector3 sum{};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const float age = 0.4f - left[i];
        const float out = Vector3::Distance(Centre(sprites[i]), at);
        EXPECT_NEAR(out, kParticleLook.spreadSpeed * scale * age, 1e-3f) << "sprite " << i;
        EXPECT_NEAR(sprites[i].color[3], std::min(1.0f, left[i] / 0.4f / kParticleLook.fadeFrom), 1e-4f) << "sprite " << i;
        EXPECT_EQ(sprites[i].color[0], kBlue.r);
        EXPECT_EQ(sprites[i].color[2], kBlue.b) << "each system's particles take its start colour";
        EXPECT_LE(sprites[i].size, kParticleLook.size * scale + 1e-5f);
        EXPECT_GE(sprites[i].size, kParticleLook.size * scale * kParticleLook.endSize - 1e-5f);
        if (out > 0) sum += (Centre(sprites[i]) - at) * (1 / out);
    }
    // Directions spread round the sphere: their mean is far shorter than one of them.
    EXPECT_LT(sum.Magnitude() / static_cast<float>(sprites.size()), 0.35f) << "the burst flies one way";

    ps->gameObject()->SetActive(false);
    EXPECT_TRUE(Sprites(ps).empty()) << "an inactive system still draws";
}

// A particle keeps its direction while older ones die and newer ones are born around it:
// only its distance from the emitter grows.
TEST_F(ParticleSpritesTest, AParticleKeepsItsDirectionFromFrameToFrame) {
    const Vector3 at{0, 1, 0};
    engine::ParticleSystem* ps = Burst(at, 1);
    Step(10);  // the burst has stopped emitting
    const std::vector<ParticleSprite> before = Sprites(ps);
    Step(4);  // its first particles die
    const std::vector<ParticleSprite> after = Sprites(ps);
    ASSERT_GE(before.size(), 6u);
    ASSERT_GE(after.size(), 4u);
    // Nothing was born between the two: the newest of both lists are the same particles.
    ASSERT_LT(after.size(), before.size());
    for (std::size_t k = 1; k <= 4; ++k) {
        const Vector3 a = (Centre(before[before.size() - k]) - at).Normalized();
        const Vector3 b = (Centre(after[after.size() - k]) - at).Normalized();
        EXPECT_GT(Vector3::Dot(a, b), 0.9999f) << "particle " << k << " from the newest turned";
    }
}

}  // namespace
}  // namespace tovrin::frontend
