/*
 * Follows a burn from the hit to the return of its effects. A fire projectile's collider is handed
 * to an obstacle, which sets its destroy trigger and takes fire-ash sets from the object pool,
 * binding them to its renderers. The tests then let time pass until the sets are inactive again,
 * for systems that end by themselves and for looping ones. Scene building takes the renderer
 * counts as arguments, so both kinds of test share it.
 */
#include "game/powerups/FireAshParticle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Tags.h"
#include "game/powerups/ThrowAble.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleAnimationManager.h"
#include "tests/game/track/TrackScene.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemShapeType;

// A system emits for one cycle and its last particle can live half a second more, so a set is
// finished after 1.5 s. The waits in the tests are placed around that sum.
constexpr float kCycle = 1.0f;
constexpr float kLife = 0.5f;

struct BurnCase {
    const char* name;
    int meshes;
    int skinned;
    std::vector<ParticleSystemShapeType> shapes;  // of the burning sets, in hand-out order
};

// GoogleTest finds this function by its name and argument type and uses it to show the parameter
// in its output.
void PrintTo(const BurnCase& c, std::ostream* out) { *out << c.name; }

// An obstacle with the case's renderers burnt by a fire projectile; the fire-ash sets come
// from a template of four one-cycle systems.
class FireAshTest : public tovrin_test::TrackScene, public ::testing::WithParamInterface<BurnCase> {
protected:
    // Called from the test bodies instead of SetUp, because the looping test is a plain TEST_F
    // without a parameter and must not reach GetParam.
    void Build(int meshes, int skinned, bool looping = false) {
        BeginBuild();
        MakeTrackServices();
        pools = Make("Pools")->AddComponent<tovrin::ObjectPooler>();
        auto* ash = Template<tovrin::FireAshParticle>("Ash");
        // Pointers to the template's four references, so that one loop can create each system and
        // store it in its slot.
        engine::Ref<ParticleSystem>* systems[] = {&ash->mAsh, &ash->mFire, &ash->mFireBurst, &ash->mFireSpray};
        for (auto* slot : systems) {
            auto* system = Make("System", ash->gameObject())->AddComponent<ParticleSystem>();
            system->duration(kCycle);
            system->main().startLifetime(kLife);
            system->loop(looping);
            *slot = system;
        }
        // Both template slots get the same set, so the outcome does not depend on which of them
        // the pool draws from.
        pools->fireAshTemplate = pools->fireAshTemplateLevel3 = ash;

        auto* rock = Make("Rock");
        rock->tag(tovrin::tags::kObstacle);
        auto controller = std::make_shared<engine::AnimatorController>("Obstacle");
        // The obstacle's animator needs this trigger for the burn to set. No transition uses it,
        // so it cannot be consumed before the test looks.
        controller->AddTrigger("Destroy");
        controller->AddState("Standing", 1.0f, true);
        animator = rock->AddComponent<engine::Animator>(controller);
        for (int i = 0; i < meshes; ++i) Make("Mesh", rock)->AddComponent<engine::MeshRenderer>();
        for (int i = 0; i < skinned; ++i) Make("Skin", rock)->AddComponent<engine::SkinnedMeshRenderer>();
        rock->AddComponent<tovrin::ObstacleAnimationManager>();
        obstacle = rock->AddComponent<tovrin::Obstacle>();

        auto* fireObject = Make("Fire");
        fireObject->tag(tovrin::tags::kThrowable);
        fire = fireObject->AddComponent<engine::BoxCollider>();
        fireObject->AddComponent<tovrin::ThrowAble>()->kind = tovrin::ThrowAble::FIRE;
        EndBuild();
        Step();
        driver->EnterState(tovrin::GameManager::RUNNING);
    }

    // Goes through the pool's own instances and keeps the active ones, so the result follows pool
    // order. The parameterised test relies on that order when it matches sets to expected shapes.
    std::vector<tovrin::FireAshParticle*> Burning() const {
        std::vector<tovrin::FireAshParticle*> out;
        for (const auto& set : pools->fireAshPool().instances) {
            if (set->gameObject()->activeInHierarchy()) out.push_back(set.get());
        }
        return out;
    }

    tovrin::ObjectPooler* pools = nullptr;
    engine::Animator* animator = nullptr;
    tovrin::Obstacle* obstacle = nullptr;
    engine::Collider* fire = nullptr;
};

// At most three sets per renderer kind, each bound with all four systems on one renderer;
// the obstacle breaks either way, and finished sets go back to the pool.
TEST_P(FireAshTest, ABurningObstacleBindsOneSetPerRendererAndTheSetsEnd) {
    const BurnCase& c = GetParam();
    Build(c.meshes, c.skinned);
    // The trigger callback is called directly, without a physics step, and the effects are
    // examined before any frame has run.
    obstacle->OnTriggerEnter(*fire);
    EXPECT_TRUE(animator->IsTriggerSet(tovrin::ObstacleAnimationManager::kDestroy));
    const auto sets = Burning();
    // Must stop the test on a mismatch, because the loop uses the same index for the sets and the
    // expected shapes.
    ASSERT_EQ(sets.size(), c.shapes.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (const auto* system : {sets[i]->mAsh.get(), sets[i]->mFire.get(), sets[i]->mFireBurst.get(),
                                   sets[i]->mFireSpray.get()}) {
            EXPECT_EQ(system->shape().shapeType(), c.shapes[i]) << "set " << i;
            EXPECT_NE(system->shape().boundRenderer(), nullptr);
            EXPECT_TRUE(system->isPlaying());
        }
    }
    // 1.6 s, just past the 1.5 s a set needs.
    StepSeconds(kCycle + kLife + 0.1);
    EXPECT_TRUE(Burning().empty());
}

constexpr auto kMesh = ParticleSystemShapeType::MeshRenderer;
constexpr auto kSkin = ParticleSystemShapeType::SkinnedMeshRenderer;

// Five meshes are cut to three sets. One mesh and two skinned renderers get three sets, with the
// mesh served first. With no renderer there is no set at all, yet the destroy trigger is still
// expected.
INSTANTIATE_TEST_SUITE_P(Renderers, FireAshTest,
                         ::testing::Values(BurnCase{"FiveMeshes", 5, 0, {kMesh, kMesh, kMesh}},
                                           BurnCase{"OneMeshTwoSkinned", 1, 2, {kMesh, kSkin, kSkin}},
                                           BurnCase{"NoRenderer", 0, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Looping systems never stop by themselves: the set still ends after its longest cycle and
// the last particle's life, and is handed out again for the next burn.
TEST_F(FireAshTest, ALoopingSetEndsAfterItsLongestCycleAndIsReused) {
    Build(1, 0, true);
    obstacle->OnTriggerEnter(*fire);
    ASSERT_EQ(Burning().size(), 1u);
    // Remembered while it is still burning, to be compared with what the pool hands out
    // afterwards.
    tovrin::FireAshParticle* set = Burning()[0];
    // At 1.3 s the set must still be active, and at 1.6 s it must be gone, which brackets the
    // expected end at 1.5 s.
    StepSeconds(kCycle + kLife - 0.2);
    EXPECT_EQ(Burning().size(), 1u);
    StepSeconds(0.3);
    EXPECT_TRUE(Burning().empty());
    // Getting the very same instance back shows that the pool reuses the finished set instead of
    // making another.
    EXPECT_EQ(pools->GetFireAsh(), set);
}

}  // namespace
