/*
 * Checks the panel where the player picks a power-up for the escape and pays for it in gems. SetUp
 * wires five paid slots into a scene, a test stores gems or progress, and Open shows the panel and
 * refreshes it from that saved data. Choices go straight to the panel's handler by number. Their
 * effects are read from the gem balance, the played sounds, the analytics events and the journal
 * of the recording level. Balances and progress must be stored before Open for the panel to show
 * them.
 */
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/online/AnalyticsUtils.h"
#include "game/shop/NotEnoughCurrencyPanel.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin {
namespace {

// Option numbers are one ahead of the slot numbers because option 1 is the free bone, which has no
// slot here. Array index k is therefore option k + 2: the egg sits at index 1 and is chosen with
// 3.
constexpr int kSlots = 5;  // dash potion, egg, feather, fire, lightning

class EscapeOptionsTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        // Events are kept statically, and several tests compare their exact number.
        AnalyticsUtils::Clear();
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        auto* controller = Make(std::string(objects::kGameController));
        controller->tag(std::string(tags::kGameController));
        manager = controller->AddComponent<tovrin_test::TestRunManager>();
        auto* audioObject = Make("Audio");
        audio = audioObject->AddComponent<WorldAudioManager>();
        tovrin_test::AddAudioRig();
        // The clip's name is what PurchaseSounds looks for in the recording, so the two must stay
        // the same.
        audio->purchaseClip = engine::AudioClip::Create("Purchase", 0.5f);
        level = Make("Level")->AddComponent<tovrin_test::RecordingLevel>();
        level->journal = &journal;
        // A confirmed choice restarts the escape on the manager's current level. With the
        // recording level in that place, the restart becomes a journal line that carries the
        // chosen kind.
        manager->currentLevel = level;

        auto* canvas = Make("Canvas");
        // The notice hangs on the canvas beside the panel and not inside it, so its visibility
        // does not depend on the panel's.
        auto* noticeObject = Make("Notice", canvas);
        notice = noticeObject->AddComponent<NotEnoughCurrencyPanel>();
        noticeObject->SetActive(false);
        auto* panelObject = Make("EscapeOptions", canvas);
        panel = panelObject->AddComponent<EscapeCheckPointOptionsManager>();
        panel->notEnoughCurrencyPanel = notice;
        panel->koloText = Make("Kolo", panelObject)->AddComponent<engine::Text>();
        panel->gemText = Make("Gems", panelObject)->AddComponent<engine::Text>();
        // The panel has a separately named field for each slot. Collecting their addresses in
        // arrays lets one loop wire all five, and the order in each array must follow the slot
        // order.
        const std::array<engine::Ref<engine::Button>*, kSlots> buttonFields = {
            &panel->optionButton1, &panel->optionButton2, &panel->optionButton3, &panel->optionButton4,
            &panel->optionButton5};
        const std::array<engine::Ref<engine::Image>*, kSlots> lockFields = {
            &panel->lockImage1, &panel->lockImage2, &panel->lockImage3, &panel->lockImage4, &panel->lockImage5};
        const std::array<engine::Ref<engine::GameObject>*, kSlots> priceFields = {
            &panel->priceGroup1, &panel->priceGroup2, &panel->priceGroup3, &panel->priceGroup4, &panel->priceGroup5};
        const std::array<engine::Ref<engine::Text>*, kSlots> priceTextFields = {
            &panel->priceText1, &panel->priceText2, &panel->priceText3, &panel->priceText4, &panel->priceText5};
        // Each assignment runs from right to left: the new component goes into the fixture's array
        // first and then into the panel's field, so both refer to the same object. The price text
        // is a child of its price group and disappears along with it.
        for (int k = 0; k < kSlots; ++k) {
            const std::string n = std::to_string(k + 1);
            *buttonFields[k] = buttons[k] = Make("Option" + n, panelObject)->AddComponent<engine::Button>();
            *lockFields[k] = locks[k] = Make("Lock" + n, panelObject)->AddComponent<engine::Image>();
            *priceFields[k] = prices[k] = Make("Price" + n, panelObject);
            *priceTextFields[k] = priceTexts[k] = Make("PriceText" + n, prices[k])->AddComponent<engine::Text>();
        }
        // The panel stays hidden until Open, so a test can store its balances and progress before
        // anything is shown.
        panelObject->SetActive(false);
        EndBuild();
        Step();
    }

    static PersistentManager& Saved() { return *PersistentManager::GetInstance(); }

    // Activating comes first, then the refresh that brings locks, prices and balances up to date
    // with the saved data.
    void Open() {
        panel->gameObject()->SetActive(true);
        panel->RefreshOptions();
    }
    // Per slot: '1' usable with its price, '0' locked without it, '?' anything mixed.
    std::string Usable() const {
        std::string s;
        for (int k = 0; k < kSlots; ++k) {
            const bool lock = locks[k]->gameObject()->activeSelf();
            const bool price = prices[k]->activeSelf();
            const bool on = buttons[k]->interactable();
            // Three separate signs must agree before a slot counts as open or locked. A button
            // that can be pressed while its lock still shows gives '?', which matches none of the
            // expected strings.
            s += on && price && !lock ? '1' : !on && !price && lock ? '0' : '?';
        }
        return s;
    }
    int PurchaseSounds() const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, so other clips that were played do
        // not count.
        for (const auto& e : recorder.Played()) n += e.clipName == "Purchase";
        return n;
    }

    test::StoreSandbox sandbox;
    // As a member it exists before SetUp runs, so it is already there when the audio objects are
    // made.
    engine::AudioRecorder recorder;
    tovrin_test::TestRunManager* manager = nullptr;
    WorldAudioManager* audio = nullptr;
    tovrin_test::RecordingLevel* level = nullptr;
    std::vector<std::string> journal;
    NotEnoughCurrencyPanel* notice = nullptr;
    EscapeCheckPointOptionsManager* panel = nullptr;
    std::array<engine::Button*, kSlots> buttons{};
    std::array<engine::Image*, kSlots> locks{};
    std::array<engine::GameObject*, kSlots> prices{};
    std::array<engine::Text*, kSlots> priceTexts{};
};

// The two balances differ so that swapped texts would be noticed. Prices are filled in even for
// locked slots, whose price groups are hidden.
TEST_F(EscapeOptionsTest, AFreshInstallShowsThePricesAndBalancesAndOnlyTheBone) {
    Saved().AddTotalKolos(1234);
    Saved().AddTotalGems(7);
    Open();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the panel freezes the game";
    EXPECT_EQ(Usable(), "00000");
    const char* expected[kSlots] = {"4", "3", "3", "5", "5"};
    for (int k = 0; k < kSlots; ++k) EXPECT_EQ(priceTexts[k]->text(), expected[k]) << "slot " << k + 1;
    EXPECT_EQ(panel->koloText->text(), "1234");
    EXPECT_EQ(panel->gemText->text(), "7");
}

// The three numbers are the stored progress of levels 1 to 3, and the string is the Usable pattern
// they should give, in slot order.
struct ProgressCase {
    int level1, level2, level3;
    const char* usable;
};

class EscapeOptionsProgressTest : public EscapeOptionsTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(EscapeOptionsProgressTest, EachPaidOptionOpensWithItsLevelsProgress) {
    const ProgressCase& c = GetParam();
    Saved().SetLevel1CheckPoint(c.level1);
    Saved().SetLevel2CheckPoint(c.level2);
    Saved().SetLevel3CheckPoint(c.level3);
    Open();
    EXPECT_EQ(Usable(), c.usable);
}

// In these rows the dash potion opens at 2 in level 1, the egg at 1 and the feather at 2 in level
// 2, the fire at 1 and the lightning at 2 in level 3. The row 0, 0, 1 opens the fire alone, so a
// later level does not wait for the earlier ones.
INSTANTIATE_TEST_SUITE_P(Progress, EscapeOptionsProgressTest,
                         testing::Values(ProgressCase{1, 0, 0, "00000"}, ProgressCase{2, 0, 0, "10000"},
                                         ProgressCase{3, 1, 0, "11000"}, ProgressCase{3, 2, 0, "11100"},
                                         ProgressCase{0, 0, 1, "00010"}, ProgressCase{3, 3, 2, "11111"}));

// The egg costs 3 and 3 gems are stored, so a balance equal to the price is enough and ends at 0.
// The balance text must follow without another refresh from the test.
TEST_F(EscapeOptionsTest, EnoughGemsBuyTheOptionAndStartTheEscapeWithIt) {
    Saved().AddTotalGems(3);
    Open();
    panel->onKoloMeterPowerupSelected(3);  // the egg
    EXPECT_EQ(Saved().GetTotalGems(), 0);
    EXPECT_EQ(panel->gemText->text(), "0");
    EXPECT_EQ(PurchaseSounds(), 1);
    const auto events = AnalyticsUtils::ResourceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].flow, AnalyticsUtils::FlowType::Sink);
    EXPECT_EQ(events[0].currency, "Gem");
    EXPECT_FLOAT_EQ(events[0].amount, 3);
    EXPECT_EQ(events[0].itemType, "Purchase");
    EXPECT_EQ(events[0].item, "EscapeEgg");
    EXPECT_EQ(journal, std::vector<std::string>{"restart escape 10"});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

// One gem short of the price of 4. Apart from the notice, the refusal must leave no trace: no
// charge, no sound, no event and no restart. Game time runs again even though the panel stays
// open.
TEST_F(EscapeOptionsTest, TooFewGemsOpenTheNoticeAndChargeNothing) {
    Saved().AddTotalGems(3);
    Open();
    panel->onKoloMeterPowerupSelected(2);  // the dash potion, 4 gems
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(notice->GetCurrency(), CurrencyKind::GEM);
    EXPECT_EQ(notice->GetCaller(), 1);
    EXPECT_EQ(Saved().GetTotalGems(), 3);
    EXPECT_EQ(PurchaseSounds(), 0);
    EXPECT_TRUE(AnalyticsUtils::ResourceEvents().empty());
    EXPECT_TRUE(journal.empty()) << "the escape does not begin";
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the choice can be made again";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Each number goes to its kind; the bone and every unknown number are free.
TEST_F(EscapeOptionsTest, OptionNumbersGiveTheirKindsAndUnknownOnesTheFreeBone) {
    // 100 gems cover all the purchases below, which cost 4 + 3 + 3 + 5 + 5 = 20, so no choice is
    // refused for lack of money.
    Saved().AddTotalGems(100);
    const struct {
        int option;
        int kind;
        int price;
    } cases[] = {{1, 8, 0}, {2, 11, 4}, {3, 10, 3}, {4, 9, 3}, {5, 6, 5}, {6, 5, 5}, {0, 8, 0}, {7, 8, 0}, {-3, 8, 0}};
    int gems = 100;
    for (const auto& c : cases) {
        // Emptied for each choice, so the comparison sees exactly one restart and not those of the
        // earlier rounds.
        journal.clear();
        panel->onKoloMeterPowerupSelected(c.option);
        gems -= c.price;
        EXPECT_EQ(journal, std::vector<std::string>{"restart escape " + std::to_string(c.kind)}) << c.option;
        EXPECT_EQ(Saved().GetTotalGems(), gems) << c.option;
    }
    // Of the nine choices five cost gems. The free ones, 1, 0, 7 and -3, restart the escape as
    // well but make no purchase sound and report no spending.
    EXPECT_EQ(PurchaseSounds(), 5);
    EXPECT_EQ(AnalyticsUtils::ResourceEvents().size(), 5u);
}

// Muting affects the sound alone: the 5 gems are still taken for the fire.
TEST_F(EscapeOptionsTest, MutedSoundEffectsBuySilently) {
    audio->SetSfxMuted(true);
    Saved().AddTotalGems(5);
    panel->onKoloMeterPowerupSelected(5);
    EXPECT_EQ(Saved().GetTotalGems(), 0);
    EXPECT_EQ(PurchaseSounds(), 0);
}

}  // namespace
}  // namespace tovrin
