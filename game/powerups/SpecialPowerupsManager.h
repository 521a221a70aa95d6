#pragma once
// The in-run widgets and counts of the five stored special power-ups. At start it shows
// the widgets of the kinds campaign progress has unlocked; the counts are written at every
// enable and whenever refreshTexts is asked (the power-up manager asks when a pick-up
// adds to the stock); a run end hides all five.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class Text;
}

namespace tovrin {

class PowerupTimer;

class SpecialPowerupsManager : public engine::Component, public IRunEndedListener {
public:
    void Start() override;
    void OnEnable() override;
    void OnRunEnded() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Each present count text gets its kind's stored stock; virtual so tests can count calls.
    virtual void refreshTexts();

    // References the scene sets.
    engine::Ref<PowerupTimer> boneWidget;
    engine::Ref<engine::Text> boneCountText;
    engine::Ref<PowerupTimer> dashPotionWidget;
    engine::Ref<engine::Text> dashPotionCountText;
    engine::Ref<PowerupTimer> featherWidget;
    engine::Ref<engine::Text> featherCountText;
    engine::Ref<PowerupTimer> fireWidget;
    engine::Ref<engine::Text> fireCountText;
    engine::Ref<PowerupTimer> lightningWidget;
    engine::Ref<engine::Text> lightningCountText;

private:
    struct Slot {
        engine::Ref<PowerupTimer>* widget;
        engine::Ref<engine::Text>* count;
    };
    // Bone, dash potion, feather, fire, lightning.
    std::array<Slot, 5> Slots();
    bool missingLogged_ = false;
};

}  // namespace tovrin
