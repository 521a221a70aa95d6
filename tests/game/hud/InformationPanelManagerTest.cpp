/*
 * Checks a message panel that freezes the game until OK is pressed. The fixture builds one panel
 * and two listeners that note what they see at the moment they are told; the tests call Show and
 * onOkClicked directly and compare the results. The time scale is global, so it links the panel,
 * the listeners and the checks, and several tests change it themselves to play the part of the
 * game around the panel.
 */
#include "game/hud/InformationPanelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "platform/Localization.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

// Writes down, at each OK, the time scale and whether the panel was still up.
class ClosedRecorder : public engine::Component, public IInfoPanelClosedListener {
public:
    // A copy has to be taken inside the callback: once onOkClicked returns, the panel is hidden
    // and the order of the steps can no longer be seen.
    struct Told {
        float timeScale;
        bool panelShown;
    };
    void OnInfoPanelClosed() override {
        told.push_back({engine::Time::timeScale(), panel && panel->activeSelf()});
    }
    engine::GameObject* panel = nullptr;
    std::vector<Told> told;
};

class InformationPanelTest : public tovrin_test::SceneFixture {
protected:
    // Nothing here switches the panel off, so the hidden state the first test expects comes from
    // the component itself, during the build or the one Step after it.
    InformationPanelTest() {
        platform::Localization::Reset();
        BeginBuild();
        panel = MakePanel();
        listenerA = Make("CheckpointA")->AddComponent<ClosedRecorder>();
        listenerB = Make("CheckpointB")->AddComponent<ClosedRecorder>();
        listenerA->panel = listenerB->panel = panel->gameObject();
        EndBuild();
        Step();
    }
    ~InformationPanelTest() override { platform::Localization::Reset(); }

    // Opens no build of its own; the caller must have one open, as the constructor does with
    // BeginBuild and the last test with a BuildScope.
    InformationPanelManager* MakePanel() {
        engine::GameObject* object = Make("InformationPanel");
        auto* made = object->AddComponent<InformationPanelManager>();
        made->messageText = Make("Message", object)->AddComponent<engine::Text>();
        made->iconImage = Make("Icon", object)->AddComponent<engine::Image>();
        made->daySprite = daySprite;
        made->nightSprite = nightSprite;
        return made;
    }

    // The sprites are initialised in the class, so they exist before the constructor's body calls
    // MakePanel. All panels of a test share them, which lets the tests compare pointers.
    std::shared_ptr<engine::Sprite> daySprite = engine::Sprite::Create("DayIcon", {0, 0, 64, 64});
    std::shared_ptr<engine::Sprite> nightSprite = engine::Sprite::Create("NightIcon", {0, 0, 64, 64});
    InformationPanelManager* panel = nullptr;
    ClosedRecorder* listenerA = nullptr;
    ClosedRecorder* listenerB = nullptr;
};

TEST_F(InformationPanelTest, StartsHiddenAndShowsTheTextTheIconAndTheFontOfTheLanguage) {
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Set to another font first, so the check below proves that Show replaced it. The check for a
    // non-empty name rules out a match between two empty strings.
    panel->messageText->font("Arial");
    panel->Show("Collect 25 bones", InfoPanelIcon::NIGHT_ICON, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->messageText->text(), "Collect 25 bones");
    EXPECT_EQ(panel->messageText->font(), platform::Localization::GetTranslatedObject("ScaffoldingObject"));
    EXPECT_FALSE(panel->messageText->font().empty());
    EXPECT_EQ(panel->iconImage->sprite(), nightSprite);

    // Shown again without an OK in between: the icon must change on a panel that is already open.
    panel->Show("Day again", InfoPanelIcon::DAY_ICON, nullptr);
    EXPECT_EQ(panel->iconImage->sprite(), daySprite);
    panel->onOkClicked();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->closed);
}

// OK gives time back as 1 whatever ran before, but a game frozen before the panel stays frozen.
TEST_F(InformationPanelTest, FreezesTimeUntilOk) {
    struct Case {
        float before;
        float afterOk;
    };
    // Both 2 and 0.5 must come back as 1, which tells a fixed value apart from a remembered one.
    // Only the 0 case ends at 0.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{0.5f, 1}, Case{0, 0}}) {
        engine::Time::timeScale(c.before);
        panel->Show("hint", InfoPanelIcon::DAY_ICON, listenerA);
        EXPECT_EQ(engine::Time::timeScale(), 0) << c.before;
        // Three frames later the scale must still be 0, so the freeze has to last beyond the call
        // to Show.
        Step(3);
        EXPECT_EQ(engine::Time::timeScale(), 0) << c.before;
        panel->onOkClicked();
        EXPECT_EQ(engine::Time::timeScale(), c.afterOk) << c.before;
        // Must be false after the 0 case too, so that what one opening noted does not carry over
        // to the next.
        EXPECT_FALSE(panel->timeWasFrozen);
    }
}

// The second Show finds the scale at 0 because the first one put it there. If it took that for a
// game frozen beforehand, OK would leave the scale at 0 instead of 1.
TEST_F(InformationPanelTest, ASecondShowWhileOpenStillGivesTimeBack) {
    panel->Show("first", InfoPanelIcon::DAY_ICON, listenerA);
    panel->Show("second", InfoPanelIcon::DAY_ICON, nullptr);
    EXPECT_EQ(panel->messageText->text(), "second");
    panel->onOkClicked();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(InformationPanelTest, TellsTheStoredListenerAfterTimeComesBackAndBeforeTheHide) {
    panel->Show("one", InfoPanelIcon::DAY_ICON, listenerA);
    panel->onOkClicked();
    // An ASSERT, because the next lines read element 0 and must not run on an empty list.
    ASSERT_EQ(listenerA->told.size(), 1u);
    EXPECT_EQ(listenerA->told[0].timeScale, 1);
    EXPECT_TRUE(listenerA->told[0].panelShown);

    // A null listener keeps A; a new one takes its place.
    panel->Show("two", InfoPanelIcon::DAY_ICON, nullptr);
    panel->onOkClicked();
    EXPECT_EQ(listenerA->told.size(), 2u);
    panel->Show("three", InfoPanelIcon::DAY_ICON, listenerB);
    panel->onOkClicked();
    EXPECT_EQ(listenerA->told.size(), 2u);
    EXPECT_EQ(listenerB->told.size(), 1u);

    // One destroyed since is not told; OK still closes and gives time back.
    engine::Destroy(listenerB->gameObject());
    // Gives the destroy a frame to take effect. The null passed next keeps the stored B, so OK
    // meets a listener that is gone.
    Step();
    panel->Show("four", InfoPanelIcon::DAY_ICON, nullptr);
    panel->onOkClicked();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(InformationPanelTest, ARaisedTimeScaleSinksBackToZeroWhileOpen) {
    panel->Show("hint", InfoPanelIcon::DAY_ICON, nullptr);
    // The pull is the frame's game time (scaled by the raised scale) times the freeze rate.
    engine::Time::timeScale(2);
    Step();
    // With frames of 1/60 second, the pull is 2/60 times 10, or about 0.333, which leaves about
    // 1.667.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2 - 2.0f / 60 * 10);
    // By that formula a frame keeps five sixths of the scale, so about 0.001 would be left after
    // 40 more; the exact 0 expected here needs that remainder cut off.
    Step(40);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    // Closed, it no longer pulls.
    panel->onOkClicked();
    // Five more frames of pull would have taken 1 down to about 0.4, so an exact 1 shows that it
    // has stopped.
    Step(5);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// A panel made while another is the instance neither replaces it nor moves up when it goes: the
// instance is null although the second still exists. Only a panel made after that, the third,
// takes the empty place.
TEST_F(InformationPanelTest, TheFirstPanelIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(InformationPanelManager::Instance(), panel);
    InformationPanelManager* second = nullptr;
    {
        engine::Engine::BuildScope build;
        second = MakePanel();
    }
    EXPECT_EQ(InformationPanelManager::Instance(), panel);
    engine::Destroy(panel->gameObject());
    Step();
    EXPECT_EQ(InformationPanelManager::Instance(), nullptr);
    InformationPanelManager* third = nullptr;
    {
        engine::Engine::BuildScope build;
        third = MakePanel();
    }
    EXPECT_EQ(InformationPanelManager::Instance(), third);
    EXPECT_NE(third, second);
}

}  // namespace
}  // namespace tovrin
