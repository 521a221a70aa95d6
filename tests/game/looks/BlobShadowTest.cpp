/*
 * Steps a shadow under its caster at several heights and checks where it lies, how large it is and
 * how strongly it shows. The fixture hangs the shadow as a child of a turned caster, so whatever
 * the child inherits from its parent has to be cancelled each frame before the checks hold. The
 * last test takes the caster away and expects one reported entry and no movement.
 */
#include "game/looks/BlobShadow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using engine::Vector3;

// A caster with its shadow hung under it, as the figures carry theirs.
class BlobShadowTest : public SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        caster = Make("Caster");
        caster->transform()->position({4, 0, 9});
        caster->transform()->eulerAngles({0, 90, 0});
        engine::GameObject* disc = Make("Shadow", caster);
        disc->AddComponent<engine::MeshRenderer>()->sharedMaterial(engine::Material::Create("Shade"));
        shadow = disc->AddComponent<tovrin::BlobShadow>();
        shadow->caster = caster->transform();
        shadow->fadeHeight = 40;
        shadow->smallest = 0.4f;
        shadow->alpha = 0.5f;
        EndBuild();
    }

    float Alpha() const { return shadow->GetComponent<engine::MeshRenderer>()->material()->color().a; }

    engine::GameObject* caster = nullptr;
    tovrin::BlobShadow* shadow = nullptr;
};

TEST_F(BlobShadowTest, StaysOnTheGroundUnderItsCasterShrinkingAndFadingWithHeight) {
    struct Case {
        float height;
        float scale;
        float alpha;
    };
    // With fadeHeight 40, height 20 is halfway: the scale goes half the way from 1 to 0.4, giving
    // 0.7, and alpha halves from 0.5 to 0.25. From 40 up both stay at their end values, and a
    // caster 200 below the ground ends up the same as one far above it.
    for (const Case c : {Case{0, 1, 0.5f}, Case{20, 0.7f, 0.25f}, Case{40, 0.4f, 0}, Case{90, 0.4f, 0},
                         Case{-200, 0.4f, 0}}) {
        caster->transform()->position({4, c.height, 9});
        Step();
        const engine::Transform* t = shadow->transform();
        EXPECT_NEAR(t->position().y, shadow->lift, 1e-4f) << "at height " << c.height;
        EXPECT_NEAR(t->position().x, 4, 1e-4f);
        EXPECT_NEAR(t->position().z, 9, 1e-4f);
        // Only the up direction is compared, so a turn about the vertical axis would pass and a
        // tilt would not.
        EXPECT_NEAR((t->rotation() * Vector3::up()).y, 1, 1e-4f) << "flat on the ground under a turned caster";
        EXPECT_NEAR(t->lossyScale().x, c.scale, 1e-4f) << "at height " << c.height;
        EXPECT_NEAR(Alpha(), c.alpha, 1e-4f) << "at height " << c.height;
    }
}

TEST_F(BlobShadowTest, WithoutACasterItIsReportedAndLeftAlone) {
    shadow->caster = nullptr;
    std::vector<std::string> missing;
    shadow->ReportConfiguration(missing);
    EXPECT_EQ(missing.size(), 1u);
    const Vector3 before = shadow->transform()->position();
    Step();
    EXPECT_EQ(shadow->transform()->position(), before);
}

}  // namespace
}  // namespace tovrin_test
