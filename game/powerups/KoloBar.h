#pragma once
// Draws the Kolo meter: the meter only sets the value the bar eases toward. The easing
// counts rendered frames, so the bar still settles while the game is paused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
}  // namespace engine

namespace tovrin {

class KoloBar : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void SetTarget(float value) { target = value; }
    // Draws shownValue: the fill fraction, the bar's height and the fade images' alpha.
    void Refresh();

    // References the scene sets.
    engine::Ref<engine::Image> fillImage;  // its material's "_Fill" takes the fill fraction
    engine::Ref<engine::RectTransform> barRect;
    std::vector<engine::Ref<engine::Image>> fadeImages;
    engine::Ref<engine::Animator> animator;  // has the bool "showParticles"

    // Scene values.
    float fullHeight = 0;     // bar height at maxValue
    float baseHeight = 0;     // bar height up to growThreshold
    float growThreshold = 0;  // value from which the bar grows

    // State.
    float target = 0;
    float shownValue = 0;
    float maxValue = 100;

private:
    bool missingMaterialLogged = false;
};

}  // namespace tovrin
