/*
 * Eases a shown value toward a target, frame by frame, and redraws after each step. Update closes
 * part of the gap and calls Refresh, which turns shownValue into a fill, a height and an alpha.
 * Once the gap is small the drawing rests and just the particle flag is still written.
 */
#include "game/powerups/KoloBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tovrin {
namespace {

struct KoloBarTuning {
    double settleGap = 0.02;  // below this gap the bar stops easing (and the particles stop)
    float keepPerFrame = 0.8f;  // share of the remaining gap left after each frame
};
constexpr KoloBarTuning kTuning{};

const int kShowParticles = engine::Animator::StringToHash("showParticles");
const std::string kFill = "_Fill";

}  // namespace

void KoloBar::Start() {
    shownValue = 0;
    Refresh();
}

void KoloBar::Update() {
    engine::Animator* particles = animator.get();
    if (std::fabs(static_cast<double>(target) - static_cast<double>(shownValue)) > kTuning.settleGap) {
        // Each step keeps 0.8 of the gap: from 0 toward 10 the bar shows 2, then 3.6, then 4.88. A
        // rest of up to 0.02 stays open, so a settled shownValue need not equal target.
        shownValue = target + (shownValue - target) * kTuning.keepPerFrame;
        if (particles) particles->SetBool(kShowParticles, true);
        Refresh();
    } else if (particles) {
        particles->SetBool(kShowParticles, false);
    }
}

void KoloBar::Refresh() {
    if (engine::Image* image = fillImage.get()) {
        if (engine::Material* material = image->material()) {
            material->SetFloat(kFill, shownValue / maxValue);
        } else if (!missingMaterialLogged) {
            missingMaterialLogged = true;
            engine::Debug::LogWarning("KoloBar \"" + name() + "\": the fill image has no material; the fill is not shown");
        }
    }
    engine::RectTransform* bar = barRect.get();
    if (!bar) return;
    const engine::Rect r = bar->rect();
    float height = baseHeight;
    float alpha = 1;
    // With a threshold of 40, a maximum of 100 and heights from 20 to 60, a value of 20 gives
    // height 20 and alpha 0.5, while 70 gives height 40 and alpha 1.
    if (shownValue > growThreshold) {
        const float t = std::clamp((shownValue - growThreshold) / (maxValue - growThreshold), 0.0f, 1.0f);
        height = baseHeight + (fullHeight - baseHeight) * t;
    } else {
        alpha = shownValue / growThreshold;
    }
    for (const auto& ref : fadeImages) {
        if (engine::Image* image = ref.get()) {
            engine::Color c = image->color();
            c.a = alpha;
            image->color(c);
        }
    }
    bar->sizeDelta({r.width, height});
}

void KoloBar::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(fillImage, barRect);
    for (auto& image : fadeImages) image = map.Map(image);
    map.MapAll(animator);
}

}  // namespace tovrin
