#include "game/online/NetworkNotAvailablePanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/hud/GUIManager.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

class NetworkNotAvailablePanelTest : public SceneFixture {};

TEST_F(NetworkNotAvailablePanelTest, EachShowingHandsTheBackKeyItsButtonAgain) {
    BeginBuild();
    auto* gui = Make("GUIManager")->AddComponent<tovrin::GUIManager>();
    engine::GameObject* panel = Make("NoNetwork");
    engine::GameObject* ok = Make("OK", panel);
    auto* button = ok->AddComponent<engine::Button>();
    ok->AddComponent<tovrin::NetworkNotAvailablePanel>()->guiManager = gui;
    panel->SetActive(false);
    EndBuild();
    ASSERT_TRUE(gui->backButtons.empty());
    for (int shown = 1; shown <= 2; ++shown) {
        panel->SetActive(true);
        panel->SetActive(false);
        ASSERT_EQ(gui->backButtons.size(), static_cast<std::size_t>(shown));
        EXPECT_EQ(gui->backButtons.back().get(), button);
    }
}

}  // namespace
}  // namespace tovrin_test
