/*
 * Reads campaign progress from PersistentManager and switches the buttons, content objects and
 * lock images of five power-up kinds to match. Start and OnEnable both run Refresh, which calls
 * one short method for each kind; that method fills a Kind with pointers and hands it to
 * RefreshKind, where the shared logic sits. Without saved data the kinds show as locked.
 */
#include "game/powerups/UnlockSpecialPowerup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"

namespace tovrin {

// Describes one kind by pointers: the progress test and hint functions to call, and the panel
// members that hold its state and widgets. The callers fill it by position, so a new field needs
// its value at the same place in all five calls. Swapping two fields of one type, such as button
// and secondButton, would still compile.
struct UnlockSpecialPowerup::Kind {
    bool (PersistentManager::*unlockedWhen)() const;
    bool (*hintPlayed)();
    void (*markHintPlayed)();
    bool UnlockSpecialPowerup::*unlocked;
    engine::Ref<engine::Button> UnlockSpecialPowerup::*button;
    engine::Ref<engine::GameObject> UnlockSpecialPowerup::*unlockedObject;
    engine::Ref<engine::Image> UnlockSpecialPowerup::*lockImage;
    engine::Ref<engine::Button> UnlockSpecialPowerup::*secondButton;
};

namespace {

using U = UnlockSpecialPowerup;

// Switches the whole object the component sits on, and passes over null so that unset scene
// references need no check by the caller.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void UnlockSpecialPowerup::Start() { Refresh(); }
void UnlockSpecialPowerup::OnEnable() { Refresh(); }

void UnlockSpecialPowerup::Refresh() {
    RefreshBone();
    RefreshDashPotion();
    RefreshFeather();
    RefreshFire();
    RefreshLightning();
    RefreshLevelTwoButton();
}

void UnlockSpecialPowerup::RefreshKind(const Kind& kind) {
    const PersistentManager* saved = PersistentManager::GetInstance();
    // Missing saved data ends the test early and counts as locked, so the member pointer is not
    // called on null.
    const bool unlocked = saved && (saved->*kind.unlockedWhen)();
    this->*kind.unlocked = unlocked;
    engine::Button* button = (this->*kind.button).get();
    if (unlocked && !kind.hintPlayed()) {
        if (ScaffoldingAnimationManager* hint = button ? button->GetComponent<ScaffoldingAnimationManager>() : nullptr) {
            hint->PlayBobbingSmallAndColorChange();
        }
        // Start and OnEnable both refresh, so the flag is set in this same pass; otherwise the
        // next refresh would play the hint again.
        kind.markHintPlayed();
    }
    // A locked kind's main button is not hidden here, just made unpressable, while its second
    // button disappears altogether.
    if (button) button->interactable(unlocked);
    if (engine::GameObject* content = (this->*kind.unlockedObject).get()) content->SetActive(unlocked);
    Show((this->*kind.lockImage).get(), !unlocked);
    Show((this->*kind.secondButton).get(), unlocked);
}

void UnlockSpecialPowerup::RefreshBone() {
    RefreshKind({&PersistentManager::Level1CheckPointAbove0, &SharedPreferences::GetScaffoldingFirstShopBoneUnlock,
                 &SharedPreferences::SetScaffoldingFirstShopBoneUnlock, &U::boneUnlocked, &U::boneButton,
                 &U::boneUnlockedObject, &U::boneLockImage, &U::boneSecondButton});
    // Needs the boneUnlocked that RefreshKind has just written. Once set, the flag stays set, so
    // the text remains even if a later refresh finds the bone locked.
    if (!unlockedTextShown && boneUnlocked) unlockedTextShown = true;
    Show(unlockedText.get(), unlockedTextShown);
}

void UnlockSpecialPowerup::RefreshDashPotion() {
    RefreshKind({&PersistentManager::Level1CheckPointAbove1,
                 &SharedPreferences::GetScaffoldingFirstShopDashPotionUnlock,
                 &SharedPreferences::SetScaffoldingFirstShopDashPotionUnlock, &U::dashPotionUnlocked,
                 &U::dashPotionButton, &U::dashPotionUnlockedObject, &U::dashPotionLockImage,
                 &U::dashPotionSecondButton});
}

void UnlockSpecialPowerup::RefreshFeather() {
    RefreshKind({&PersistentManager::Level2CheckPointAbove1, &SharedPreferences::GetScaffoldingFirstShopFeatherUnlock,
                 &SharedPreferences::SetScaffoldingFirstShopFeatherUnlock, &U::featherUnlocked, &U::featherButton,
                 &U::featherUnlockedObject, &U::featherLockImage, &U::featherSecondButton});
}

void UnlockSpecialPowerup::RefreshFire() {
    RefreshKind({&PersistentManager::Level3CheckPointAbove0, &SharedPreferences::GetScaffoldingFirstShopFireUnlock,
                 &SharedPreferences::SetScaffoldingFirstShopFireUnlock, &U::fireUnlocked, &U::fireButton,
                 &U::fireUnlockedObject, &U::fireLockImage, &U::fireSecondButton});
}

void UnlockSpecialPowerup::RefreshLightning() {
    RefreshKind({&PersistentManager::Level3CheckPointAbove1,
                 &SharedPreferences::GetScaffoldingFirstShopLightningUnlock,
                 &SharedPreferences::SetScaffoldingFirstShopLightningUnlock, &U::lightningUnlocked,
                 &U::lightningButton, &U::lightningUnlockedObject, &U::lightningLockImage,
                 &U::lightningSecondButton});
}

void UnlockSpecialPowerup::RefreshLevelTwoButton() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    levelTwoStarted = saved && saved->Level2CheckPointAbove0();
    Show(levelTwoButton.get(), levelTwoStarted);
}

void UnlockSpecialPowerup::RemapReferences(const engine::CloneMap& map) {
    // The references are grouped by type because one such list can hold a single pointer type. A
    // new reference must join the fitting list, or a clone would keep pointing at the original's
    // object.
    for (auto* r : {&boneButton, &dashPotionButton, &featherButton, &fireButton, &lightningButton, &boneSecondButton,
                    &fireSecondButton, &dashPotionSecondButton, &featherSecondButton, &lightningSecondButton,
                    &levelTwoButton}) {
        *r = map.Map(*r);
    }
    for (auto* r : {&boneUnlockedObject, &dashPotionUnlockedObject, &featherUnlockedObject, &fireUnlockedObject,
                    &lightningUnlockedObject}) {
        *r = map.Map(*r);
    }
    for (auto* r : {&boneLockImage, &dashPotionLockImage, &featherLockImage, &fireLockImage, &lightningLockImage}) {
        *r = map.Map(*r);
    }
    unlockedText = map.Map(unlockedText);
}

}  // namespace tovrin
