#pragma once
// The shop panel's list of the five special power-ups: each kind shows as unlocked (its
// button pressable, its content and second button shown) or locked (its lock image), by
// campaign progress. The first time a kind is found unlocked its button plays a one-time
// hint, which a stored flag keeps from ever playing again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tovrin {

class UnlockSpecialPowerup : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Bone, dash potion, feather, fire, lightning, then the level-two button.
    void Refresh();
    void RefreshBone();
    void RefreshDashPotion();
    void RefreshFeather();
    void RefreshFire();
    void RefreshLightning();
    void RefreshLevelTwoButton();

    // References the scene sets; any may be unset.
    engine::Ref<engine::Button> boneButton;
    engine::Ref<engine::GameObject> boneUnlockedObject;
    engine::Ref<engine::Image> boneLockImage;
    engine::Ref<engine::Button> dashPotionButton;
    engine::Ref<engine::GameObject> dashPotionUnlockedObject;
    engine::Ref<engine::Image> dashPotionLockImage;
    engine::Ref<engine::Button> featherButton;
    engine::Ref<engine::GameObject> featherUnlockedObject;
    engine::Ref<engine::Image> featherLockImage;
    engine::Ref<engine::Button> fireButton;
    engine::Ref<engine::GameObject> fireUnlockedObject;
    engine::Ref<engine::Image> fireLockImage;
    engine::Ref<engine::Button> lightningButton;
    engine::Ref<engine::GameObject> lightningUnlockedObject;
    engine::Ref<engine::Image> lightningLockImage;
    engine::Ref<engine::Button> boneSecondButton;
    engine::Ref<engine::Button> fireSecondButton;
    engine::Ref<engine::Button> dashPotionSecondButton;
    engine::Ref<engine::Button> featherSecondButton;
    engine::Ref<engine::Button> lightningSecondButton;
    engine::Ref<engine::Button> levelTwoButton;
    engine::Ref<engine::Text> unlockedText;

    // Results of the last refresh.
    bool boneUnlocked = false;
    bool dashPotionUnlocked = false;
    bool featherUnlocked = false;
    bool fireUnlocked = false;
    bool lightningUnlocked = false;
    bool levelTwoStarted = false;
    // From the first refresh that finds the bone unlocked on.
    bool unlockedTextShown = false;

private:
    struct Kind;
    void RefreshKind(const Kind& kind);
};

}  // namespace tovrin
