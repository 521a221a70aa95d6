/*
 * Loads the diagnostics scene on the shared scene fixture and checks that its objects are joined
 * up. The constructor puts its own ad address into the current online settings before the scene
 * loads, and the test then expects that address on the fetcher, so the order of those two steps
 * carries the check. The destructor puts default settings back, because the current settings are
 * static and outlast the test.
 */
#include "scenes/DiagnosticsScene.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/diagnostics/Testscript.h"
#include "game/online/LocalAdFetcher.h"
#include "game/online/OnlineSettings.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using namespace tovrin;

class DiagnosticsSceneTest : public SceneFixture {
protected:
    DiagnosticsSceneTest() {
        OnlineSettings settings;
        settings.adServerUrl = "http://127.0.0.1:9/ad";
        OnlineSettings::SetCurrent(settings);
        engine::InputSystem::Get().SetScreenSize(540, 960);
        scenes::RegisterGameScenes();
        engineInstance->LoadSceneNow(scenes::kDiagnosticsScene);
    }
    ~DiagnosticsSceneTest() override { OnlineSettings::SetCurrent({}); }
};

TEST_F(DiagnosticsSceneTest, HoldsEveryDiagnosticWiredUp) {
    auto* fetcher = engine::GameObject::Find(objects::kAdFetcher)->GetComponent<LocalAdFetcher>();
    EXPECT_EQ(fetcher->adServerUrl, "http://127.0.0.1:9/ad");
    auto* fps = engine::GameObject::Find(objects::kFpsText)->GetComponent<engine::Text>();
    Step(20);
    EXPECT_FALSE(fps->text().empty());
    EXPECT_GE(engine::GameObject::Find(objects::kTestscript)->GetComponent<Testscript>()->spawned.size(), 6u);
    // The pass is run by hand and its draws read straight after, by index, so their order counts
    // too.
    engine::GUI::RunPass();
    ASSERT_EQ(engine::GUI::draws().size(), 2u);
    EXPECT_EQ(engine::GUI::draws()[0].texture, scenes::kDiagnosticsTopView);
    EXPECT_EQ(engine::GUI::draws()[1].texture, scenes::kDiagnosticsSideView);
}

}  // namespace
}  // namespace tovrin_test
