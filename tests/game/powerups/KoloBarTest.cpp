/*
 * Sets a bar in the Kolo scene to known values and reads the outcome back from the animator flag,
 * the fill material, the rectangle and the fade images. The easing tests go through SetTarget and
 * count frames until the particles stop. The drawing tests write shownValue and call Refresh
 * directly, so no easing comes between input and result. The expected numbers rest on the heights
 * and the threshold that the scene's build gives the bar.
 */
#include "game/powerups/KoloBar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "tests/game/powerups/KoloScene.h"

namespace {

using engine::Time;

class KoloBarTest : public tovrin_test::KoloScene {
protected:
    bool Particles() const { return barAnimator->GetBool("showParticles"); }
    float Fill() const { return fill->material()->GetFloat("_Fill"); }

    // Frames until the shown value settles, checking the particles on the way.
    int FramesToSettle(float from, float to) {
        // Target and shown value start equal and get one step to settle, so the count begins from
        // a known gap.
        bar->target = from;
        bar->shownValue = from;
        Step();
        bar->SetTarget(to);
        int frames = 0;
        while (frames < 200) {
            Step();
            // The quiet frame leaves the loop uncounted, so the result is the number of moving
            // frames; a bar that does not settle gives 200.
            if (!Particles()) break;
            ++frames;
        }
        return frames;
    }
};

struct EaseCase {
    const char* name;
    float from;
    float to;
    int frames;
    float timeScale;
};

class KoloBarEaseTest : public KoloBarTest, public testing::WithParamInterface<EaseCase> {};

// The particles show in every frame that moves the value and stop in the first that does
// not; the easing counts frames, so a pause changes nothing.
TEST_P(KoloBarEaseTest, TheShownValueClosesAFifthOfTheGapEachFrame) {
    const EaseCase& c = GetParam();
    Time::timeScale(c.timeScale);
    EXPECT_EQ(FramesToSettle(c.from, c.to), c.frames);
    EXPECT_NEAR(bar->shownValue, c.to, 0.02);
    EXPECT_FALSE(Particles());
    const float settled = bar->shownValue;
    Step(3);
    EXPECT_EQ(bar->shownValue, settled);
    // The value may rest up to 0.02 short of its target, so the fill is compared with the settled
    // value and not with c.to.
    EXPECT_FLOAT_EQ(Fill(), settled / 100) << "the last frame that moved it drew it";
}

INSTANTIATE_TEST_SUITE_P(Cases, KoloBarEaseTest,
                         testing::Values(EaseCase{"UpToFifty", 0, 50, 36, 1}, EaseCase{"UpToFiftyPaused", 0, 50, 36, 0},
                                         EaseCase{"FullBackToEmpty", 105, 0, 39, 1},
                                         EaseCase{"FullBackToEmptyPaused", 105, 0, 39, 0}),
                         [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

struct DrawCase {
    const char* name;
    float shown;
    float fill;
    float height;
    float alpha;
};

class KoloBarDrawTest : public KoloBarTest, public testing::WithParamInterface<DrawCase> {};

// Threshold 20, base height 40, full height 200.
TEST_P(KoloBarDrawTest, RefreshDrawsFillHeightAndFade) {
    const DrawCase& c = GetParam();
    bar->shownValue = c.shown;
    bar->Refresh();
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    EXPECT_FLOAT_EQ(barRect->sizeDelta().y, c.height);
    EXPECT_FLOAT_EQ(barRect->sizeDelta().x, 30) << "the width stays";
    for (const auto& image : bar->fadeImages) {
        EXPECT_FLOAT_EQ(image->color().a, c.alpha);
        EXPECT_FLOAT_EQ(image->color().g, 0.4f) << "only the alpha changes";
    }
}

// The height is flat up to 20 and then grows to 200 at 100: 60 gives 40 + 160 * 40 / 80 = 120.
// Alpha is the shown value over 20, capped at 1 but with no floor, so -10 gives -0.5. The fill has
// no cap, so 105 gives 1.05.
INSTANTIATE_TEST_SUITE_P(Cases, KoloBarDrawTest,
                         testing::Values(DrawCase{"Empty", 0, 0, 40, 0}, DrawCase{"BelowThreshold", 10, 0.1f, 40, 0.5f},
                                         DrawCase{"AtThreshold", 20, 0.2f, 40, 1},
                                         DrawCase{"Halfway", 60, 0.6f, 120, 1},
                                         DrawCase{"AboveFull", 105, 1.05f, 200, 1},
                                         DrawCase{"Negative", -10, -0.1f, 40, -0.5f}),
                         [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(KoloBarTest, AFillImageWithoutAMaterialIsReportedOnceAndTheRestStillDraws) {
    fill->material(nullptr);
    bar->shownValue = 60;
    bar->Refresh();
    // The second call meets the same missing material, so a count of 1 shows that the report is
    // not repeated on each refresh.
    bar->Refresh();
    EXPECT_EQ(log.Count("no material"), 1);
    EXPECT_FLOAT_EQ(barRect->sizeDelta().y, 120);
}

}  // namespace
