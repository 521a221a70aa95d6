/*
 * Checks how the shop panel shows five power-up kinds as locked or unlocked from the stored level
 * checkpoints, and that the hint on a newly unlocked kind plays once. The panel is built switched
 * off; a test stores progress, calls Open, and later calls Reopen to make the panel look at the
 * progress again. Unlocked and Hints reduce the scene to five-digit strings in one kind order.
 * What was already hinted is remembered in PlayerPrefs under one key per kind, so it outlasts the
 * closing of the panel.
 */
#include "game/powerups/UnlockSpecialPowerup.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace {

using tovrin::UnlockSpecialPowerup;

// The key table, the slot table and the digits of Unlocked and Hints all follow this order.
constexpr int kKinds = 5;  // bone, dash potion, feather, fire, lightning
constexpr const char* kHint = "BobbingSmallAndColorChange";
// A stored 1 under a key means that the hint of that kind has been played.
const std::array<const char*, kKinds> kHintKeys = {
    "ScaffoldingFirstShopBoneUnlock", "ScaffoldingFirstShopDashPotionUnlock", "ScaffoldingFirstShopFeatherUnlock",
    "ScaffoldingFirstShopFireUnlock", "ScaffoldingFirstShopLightningUnlock"};

// No transition uses the trigger, so once set it stays set until Hints resets it. A transition on
// it could consume the trigger before a test gets to look.
std::shared_ptr<const engine::AnimatorController> HintStates() {
    auto c = std::make_shared<engine::AnimatorController>("ShopHint");
    c->AddTrigger(kHint);
    c->AddState("Idle", 1.0f, true);
    return c;
}

// The shop panel with everything it switches; it stays off until a test opens it.
class UnlockSpecialPowerupTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        Make("PersistentManager")->AddComponent<tovrin::PersistentManager>();
        auto* canvas = Make("Shop");
        canvas->AddComponent<engine::Canvas>();
        auto* panelObject = Make("SpecialPowerups", canvas);
        panel = panelObject->AddComponent<UnlockSpecialPowerup>();
        // Points at the panel's four references for one kind, so that a single loop can fill all
        // twenty of them.
        struct Slots {
            engine::Ref<engine::Button>* button;
            engine::Ref<engine::GameObject>* content;
            engine::Ref<engine::Image>* lock;
            engine::Ref<engine::Button>* second;
        };
        const Slots slots[kKinds] = {
            {&panel->boneButton, &panel->boneUnlockedObject, &panel->boneLockImage, &panel->boneSecondButton},
            {&panel->dashPotionButton, &panel->dashPotionUnlockedObject, &panel->dashPotionLockImage,
             &panel->dashPotionSecondButton},
            {&panel->featherButton, &panel->featherUnlockedObject, &panel->featherLockImage,
             &panel->featherSecondButton},
            {&panel->fireButton, &panel->fireUnlockedObject, &panel->fireLockImage, &panel->fireSecondButton},
            {&panel->lightningButton, &panel->lightningUnlockedObject, &panel->lightningLockImage,
             &panel->lightningSecondButton}};
        // Every object is stored twice, in the panel's reference and in the fixture's array at the
        // same index, so the tests can inspect exactly what the panel switches.
        for (int i = 0; i < kKinds; ++i) {
            const std::string n = std::to_string(i);
            auto* buttonObject = Make("Button" + n, panelObject);
            buttonObject->AddComponent<engine::Image>();
            buttons[i] = buttonObject->AddComponent<engine::Button>();
            buttonObject->AddComponent<engine::Animator>(HintStates());
            buttonObject->AddComponent<tovrin::ScaffoldingAnimationManager>();
            *slots[i].button = buttons[i];
            contents[i] = Make("Unlocked" + n, panelObject);
            *slots[i].content = contents[i];
            locks[i] = Make("Lock" + n, panelObject)->AddComponent<engine::Image>();
            *slots[i].lock = locks[i];
            seconds[i] = Make("Second" + n, panelObject)->AddComponent<engine::Button>();
            *slots[i].second = seconds[i];
        }
        panel->levelTwoButton = levelTwo = Make("LevelTwo", panelObject)->AddComponent<engine::Button>();
        panel->unlockedText = text = Make("UnlockedText", panelObject)->AddComponent<engine::Text>();
        // Switched off before EndBuild, so the first Step passes without an opening and the test
        // decides what progress the first one finds.
        panelObject->SetActive(false);
        EndBuild();
        Step();
    }

    static tovrin::PersistentManager& Saved() { return *tovrin::PersistentManager::GetInstance(); }
    // The extra frame gives the panel time to react before the test looks at it.
    void Open() {
        panel->gameObject()->SetActive(true);
        Step();
    }
    // The panel must go off first, since switching on an object that is already on would not count
    // as a new opening.
    void Reopen() {
        panel->gameObject()->SetActive(false);
        Open();
    }
    // Per kind, '1' where the hint was played since the last look; the look clears them.
    std::string Hints() {
        // Looking changes the state: a second call with no opening in between gives "00000". Each
        // call therefore covers just the openings since the previous one.
        std::string s;
        for (auto* b : buttons) {
            auto* animator = b->GetComponent<engine::Animator>();
            s += animator->IsTriggerSet(kHint) ? '1' : '0';
            animator->ResetTrigger(kHint);
        }
        return s;
    }
    // Per kind, '1' where everything shows it unlocked and '0' where everything shows it
    // locked; '?' for a mixed look.
    std::string Unlocked() const {
        // Four signs have to agree for a digit: the button's interactability, the content, the
        // lock image and the second button. An interactable button with its lock still up gives
        // '?', which matches none of the expected strings.
        std::string s;
        for (int i = 0; i < kKinds; ++i) {
            const bool on = buttons[i]->interactable() && contents[i]->activeSelf() && !locks[i]->gameObject()->activeSelf() &&
                            seconds[i]->gameObject()->activeSelf();
            const bool off = !buttons[i]->interactable() && !contents[i]->activeSelf() &&
                             locks[i]->gameObject()->activeSelf() && !seconds[i]->gameObject()->activeSelf();
            s += on ? '1' : off ? '0' : '?';
        }
        return s;
    }

    tovrin::test::StoreSandbox sandbox;
    UnlockSpecialPowerup* panel = nullptr;
    std::array<engine::Button*, kKinds> buttons{};
    std::array<engine::GameObject*, kKinds> contents{};
    std::array<engine::Image*, kKinds> locks{};
    std::array<engine::Button*, kKinds> seconds{};
    engine::Button* levelTwo = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(UnlockSpecialPowerupTest, ANewPlayerSeesFiveLocksAndNoHint) {
    Open();
    EXPECT_EQ(Unlocked(), "00000");
    EXPECT_EQ(Hints(), "00000");
    EXPECT_FALSE(levelTwo->gameObject()->activeSelf());
    EXPECT_FALSE(text->gameObject()->activeSelf());
    // The keys must be absent, not merely zero: opening the panel on a locked kind writes nothing
    // that could later suppress its hint.
    for (const char* key : kHintKeys) EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

// Each hint plays on the first opening that finds its kind unlocked, and never again.
TEST_F(UnlockSpecialPowerupTest, EachKindsHintPlaysOnceWhenItIsFirstFoundUnlocked) {
    Saved().SetLevel1CheckPoint(1);
    Open();
    EXPECT_EQ(Unlocked(), "10000");
    EXPECT_EQ(Hints(), "10000");
    // The flag is written during the opening that plays the hint, which is why the Reopen below
    // stays quiet.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kHintKeys[0]), 1);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Reopen();
    EXPECT_EQ(Hints(), "00000");

    // Raising level 1 from 1 to 2 adds the dash potion, and level 3 at 2 adds fire and lightning
    // together. Four kinds are now unlocked, but the bone had its hint before, so "11011" unlocked
    // gives "01011" hinted.
    Saved().SetLevel1CheckPoint(2);
    Saved().SetLevel3CheckPoint(2);
    Reopen();
    EXPECT_EQ(Unlocked(), "11011");
    EXPECT_EQ(Hints(), "01011");
    Reopen();
    EXPECT_EQ(Hints(), "00000");
}

TEST_F(UnlockSpecialPowerupTest, AHintFlagHoldingAnythingButOneCountsAsUnset) {
    // With 2 stored, a test for "not zero" would take the hint as played. The panel compares with
    // 1, so it plays the hint and overwrites the 2.
    engine::PlayerPrefs::SetInt(kHintKeys[0], 2);
    Saved().SetLevel1CheckPoint(1);
    Open();
    EXPECT_EQ(Hints(), "10000");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kHintKeys[0]), 1);
}

TEST_F(UnlockSpecialPowerupTest, LevelTwoStartedShowsItsButtonBeforeTheFeatherUnlocks) {
    // Checkpoint 1 is enough for the level two button, while the feather needs 2. The unlocked
    // text stays off at both values, as it depends on the bone, which comes from level 1.
    Saved().SetLevel2CheckPoint(1);
    Open();
    EXPECT_TRUE(levelTwo->gameObject()->activeSelf());
    EXPECT_EQ(Unlocked(), "00000");
    EXPECT_FALSE(text->gameObject()->activeSelf()) << "the text waits for the bone";
    Saved().SetLevel2CheckPoint(2);
    Reopen();
    EXPECT_EQ(Unlocked(), "00100");
    EXPECT_EQ(Hints(), "00100");
}

}  // namespace
