/*
 * Checks that blend shape weights are kept per index, held within 0 to 100, and carried along when
 * the object is copied.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class SkinnedMeshRendererTest : public tovrin_test::SceneFixture {};

TEST_F(SkinnedMeshRendererTest, BlendShapeWeightsAreKeptPerShapeWithinNoneAndFull) {
    auto* body = Make("Pigeon")->AddComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(body->GetBlendShapeWeight(0), 0) << "never set";
    struct Case {
        int index;
        float given;
        float kept;
    };
    // The cases run in order on one renderer, and the later checks rely on what they leave behind:
    // 37.5 at index 0, and 0 at index 2 after 250 was cut to 100 and -4 raised to 0.
    const Case cases[] = {{0, 100, 100}, {0, 37.5f, 37.5f}, {2, 250, 100}, {2, -4, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        body->SetBlendShapeWeight(c.index, c.given);
        EXPECT_EQ(body->GetBlendShapeWeight(c.index), c.kept) << c.index << " " << c.given;
    }
    EXPECT_EQ(body->GetBlendShapeWeight(0), 37.5f) << "other shapes keep theirs";

    // Neither call stores anything: the negative index still reads as 0, and the NaN leaves 37.5
    // in place.
    body->SetBlendShapeWeight(-1, 50);
    body->SetBlendShapeWeight(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(body->GetBlendShapeWeight(-1), 0);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 37.5f);
    EXPECT_TRUE(log.Contains("blend shape -1")) << "a bad index is reported";

    auto* copy = engine::Instantiate(body->gameObject())->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(copy->GetBlendShapeWeight(2), 0);
    EXPECT_EQ(copy->GetBlendShapeWeight(0), 37.5f) << "a copy takes the weights";
}

}  // namespace
