/*
 * Checks that the power-up display chooses which of its five widgets to show from the stored level
 * checkpoints, and that it writes the five stock counts beside them. The fixture builds the
 * display switched off, so a test stores checkpoints and stocks first and then calls SwitchOn.
 * Widgets and texts sit in arrays with one shared kind order, and Shown and Counts turn those
 * arrays into short strings that are compared in one go. The end of a run is announced through the
 * run manager on the game controller object.
 */
#include "game/powerups/SpecialPowerupsManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/powerups/PowerupTimer.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace {

using tovrin::PersistentManager;

// This order is also the index order of the slot arrays, SetStocks, Shown, Counts and the expected
// strings, so moving a kind means changing all of them together.
constexpr int kKinds = 5;  // bone, dash potion, feather, fire, lightning

// The display with its five widgets and texts on a HUD canvas; it starts (and reads the
// stored progress) only when a test switches it on.
class SpecialPowerupsManagerTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        Make("PersistentManager")->AddComponent<PersistentManager>();
        auto* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        runManager = controller->AddComponent<tovrin_test::TestRunManager>();
        auto* hud = Make("Hud");
        hud->AddComponent<engine::Canvas>();
        auto* displayObject = Make("SpecialPowerups", hud);
        display = displayObject->AddComponent<tovrin::SpecialPowerupsManager>();
        // Addresses of the display's own references, so the loop below can fill reference i and
        // remember the same object at index i.
        engine::Ref<tovrin::PowerupTimer>* widgetSlots[kKinds] = {&display->boneWidget, &display->dashPotionWidget,
                                                                 &display->featherWidget, &display->fireWidget,
                                                                 &display->lightningWidget};
        engine::Ref<engine::Text>* textSlots[kKinds] = {&display->boneCountText, &display->dashPotionCountText,
                                                       &display->featherCountText, &display->fireCountText,
                                                       &display->lightningCountText};
        for (int i = 0; i < kKinds; ++i) {
            auto* widget = Make("Widget" + std::to_string(i), hud);
            auto* timer = widget->AddComponent<tovrin::PowerupTimer>();
            timer->fillImage = widget->AddComponent<engine::Image>();
            widgets[static_cast<std::size_t>(i)] = timer;
            *widgetSlots[i] = timer;
            auto* text = Make("Count" + std::to_string(i), hud)->AddComponent<engine::Text>();
            texts[static_cast<std::size_t>(i)] = text;
            *textSlots[i] = text;
        }
        // Has to come before EndBuild and the Step after it: an active display would start there,
        // before a test has stored its checkpoints.
        displayObject->SetActive(false);
        EndBuild();
        Step();
    }

    static PersistentManager& Saved() { return *PersistentManager::GetInstance(); }
    static void SetStocks(const std::array<int, kKinds>& n) {
        Saved().SetTotalBonesPurchased(n[0]);
        Saved().SetTotalDashPotionsPurchased(n[1]);
        Saved().SetTotalFeatherPurchased(n[2]);
        Saved().SetTotalFirePurchased(n[3]);
        Saved().SetTotalLightningPurchased(n[4]);
    }
    void SwitchOn() {
        display->gameObject()->SetActive(true);
        Step();
    }
    // Reads the widget's own switch rather than its effective state, so inactive parents make no
    // difference. Bone and dash potion up gives "11000".
    std::string Shown() const {
        std::string s;
        for (const auto* w : widgets) s += w->gameObject()->activeSelf() ? '1' : '0';
        return s;
    }
    // A comma follows the last count too. The separator keeps stocks of 1 and 2 distinct from a
    // stock of 12.
    std::string Counts() const {
        std::string s;
        for (const auto* t : texts) s += t->text() + ",";
        return s;
    }

    tovrin::test::StoreSandbox sandbox;
    tovrin_test::TestRunManager* runManager = nullptr;
    tovrin::SpecialPowerupsManager* display = nullptr;
    std::array<tovrin::PowerupTimer*, kKinds> widgets{};
    std::array<engine::Text*, kKinds> texts{};
};

// One row of stored checkpoints with the widgets it should bring up. The digits of shown are also
// read singly, to work out the expected hideWhenDone of each widget.
struct ProgressCase {
    const char* name;
    int level1, level2, level3;
    const char* shown;  // bone, dash potion, feather, fire, lightning
};

class SpecialPowerupsUnlock : public SpecialPowerupsManagerTest, public ::testing::WithParamInterface<ProgressCase> {};

// The widgets of unlocked kinds stay up for the run; locked ones only show for a countdown.
TEST_P(SpecialPowerupsUnlock, TheStoredProgressPicksTheShownWidgets) {
    const ProgressCase& c = GetParam();
    Saved().SetLevel1CheckPoint(c.level1);
    Saved().SetLevel2CheckPoint(c.level2);
    Saved().SetLevel3CheckPoint(c.level3);
    // Five different numbers, so a count written to the wrong text would change the joined string;
    // 12 also covers two digits.
    SetStocks({4, 0, 12, 3, 1});
    SwitchOn();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Counts(), "4,0,12,3,1,") << "counts are written whether shown or not";
    // A '0' expects true and a '1' expects false: for "10000" the bone widget stays after its
    // countdown and the other four hide.
    for (std::size_t i = 0; i < widgets.size(); ++i) EXPECT_EQ(widgets[i]->hideWhenDone, c.shown[i] == '0');
}

// Level 1 brings the bone at 1 and the dash potion at 2, level 2 brings nothing at 1 and the
// feather at 2, level 3 brings fire at 1 and lightning at 2. The row of fives shows that these are
// minimums, not exact matches. The row names become test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Progress, SpecialPowerupsUnlock,
                         ::testing::Values(ProgressCase{"NewPlayer", 0, 0, 0, "00000"},
                                           ProgressCase{"Level1At1", 1, 0, 0, "10000"},
                                           ProgressCase{"Level1At2", 2, 0, 0, "11000"},
                                           ProgressCase{"Level2At1", 0, 1, 0, "00000"},
                                           ProgressCase{"Level2At2", 0, 2, 0, "00100"},
                                           ProgressCase{"Level3At1", 0, 0, 1, "00010"},
                                           ProgressCase{"Level3At2", 0, 0, 2, "00011"},
                                           ProgressCase{"All", 5, 5, 5, "11111"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialPowerupsManagerTest, CountsFollowAtTheNextRefreshAndARunEndHidesAllFive) {
    Saved().SetLevel1CheckPoint(2);
    Saved().SetLevel3CheckPoint(2);
    SetStocks({3, 3, 3, 3, 3});
    SwitchOn();
    // Storing a new stock does not touch the text by itself; it keeps the old 3 until refreshTexts
    // runs.
    Saved().SetTotalBonesPurchased(2);
    EXPECT_EQ(texts[0]->text(), "3");
    display->refreshTexts();
    EXPECT_EQ(texts[0]->text(), "2");
    // Clears just the display's reference; the text object lives on and texts[0] still points to
    // it.
    display->boneCountText = nullptr;
    Saved().SetTotalFirePurchased(1);
    display->refreshTexts();
    EXPECT_EQ(texts[3]->text(), "1") << "a missing text is skipped, the others still written";
    // Without this guard the last check would also pass if no widget had ever been up.
    ASSERT_NE(Shown(), "00000");
    runManager->NotifyRunEnded();
    EXPECT_EQ(Shown(), "00000");
}

}  // namespace
