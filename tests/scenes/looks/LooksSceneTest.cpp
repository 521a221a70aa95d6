/*
 * Loads the looks scene and checks the poses on show and the change from day to night lighting.
 * The set-up registers the scenes, loads this one and runs a frame before a test looks at it; the
 * lighting test then lets simulated time pass.
 */
#include "scenes/looks/LooksScene.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Tags.h"
#include "game/looks/FigurePoser.h"
#include "game/looks/ReviewLighting.h"
#include "scenes/FullGameValues.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

class LooksSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        tovrin::scenes::RegisterGameScenes();
        engineInstance->LoadSceneNow(tovrin::scenes::kLooksScene);
        Step();
    }
};

// Every pose of every figure is its own: a state missing from a table would show the rest pose.
TEST_F(LooksSceneTest, EachFigureShowsEachOfItsPosesOnceWithoutColliders) {
    const auto posers = engineInstance->FindObjectsOfType<tovrin::FigurePoser>();
    // That is 25 posers, while the distinct poses below come to 23: two of the posers repeat a
    // table and clip already counted.
    ASSERT_EQ(posers.size(), 18u + 3 + 2 + 2);
    std::set<std::pair<const tovrin::FigurePoseTable*, int>> shown;
    // The table's address is part of the key, so the same clip number in two different tables
    // counts as two poses.
    for (const tovrin::FigurePoser* p : posers) shown.insert({p->poses, p->shownClip()});
    EXPECT_EQ(shown.size(), 18u + 3 + 2) << "the dog and the hyena share one table";
    EXPECT_TRUE(engineInstance->FindObjectsOfType<engine::Collider>().empty());
}

TEST_F(LooksSceneTest, TheDayLookGivesWayToTheNightLook) {
    const auto* lighting = engine::GameObject::Find(tovrin::objects::kMainCamera)->GetComponent<tovrin::ReviewLighting>();
    ASSERT_NE(lighting, nullptr);
    EXPECT_FALSE(lighting->showingNight());
    const float dayBlue = engine::RenderSettings::sunColor().b;
    // The extra tenth of a second carries the clock past the moment of change, so rounding in the
    // summed frames cannot leave it just short.
    StepSeconds(lighting->secondsEach + 0.1);
    EXPECT_TRUE(lighting->showingNight());
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight().b, tovrin::scenes::kScene.look.nightAmbient.b);
    EXPECT_NE(engine::RenderSettings::sunColor().b, dayBlue);
}

}  // namespace
}  // namespace tovrin_test
