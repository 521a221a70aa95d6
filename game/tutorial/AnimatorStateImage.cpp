/*
 * Each late update compares the animator's state with the one last shown, swaps the sprite on a
 * change, and then applies the fade or the bob. Both motions work from the colour and position
 * saved by Start, so their changes do not add up from frame to frame.
 */
#include "game/tutorial/AnimatorStateImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace tovrin {

void AnimatorStateImage::Start() {
    if (const engine::Image* drawn = image.get()) shownColor = drawn->color();
    if (const auto* box = GetComponent<engine::RectTransform>()) restAt = box->anchoredPosition();
}

void AnimatorStateImage::RemapReferences(const engine::CloneMap& map) { map.MapAll(animator, image); }

void AnimatorStateImage::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, animator, "no animator: the overlay shows nothing");
    engine::ReportUnset(out, image, "no image: the overlay shows nothing");
}

void AnimatorStateImage::LateUpdate() {
    const engine::Animator* states = animator.get();
    engine::Image* drawn = image.get();
    if (!states || !drawn) return;
    const engine::AnimatorStateInfo state = states->GetCurrentAnimatorStateInfo();
    // The name search runs only on a change of state. Restarting the clock makes the new image
    // begin its bob near the rest position.
    if (state.shortNameHash != shownState) {
        shownState = state.shortNameHash;
        shownSeconds = 0;
        const std::string& name = states->GetCurrentStateName();
        auto named = std::find_if(images.begin(), images.end(), [&](const auto& s) { return s && s->name() == name; });
        drawn->sprite(named != images.end() ? *named : nullptr);
    }
    shownSeconds += engine::Time::deltaTime();
    engine::Color c = shownColor;
    if (!drawn->sprite()) {
        // Only the copy is made transparent; shownColor keeps its alpha for the next state that
        // has an image.
        c.a = 0;
    } else if (motion == Motion::FADE) {
        c.a = shownColor.a * std::clamp(state.normalizedTime, 0.0f, 1.0f);
    } else if (auto* box = GetComponent<engine::RectTransform>()) {
        // At the default height of 12 and 2 swings a second, 0.125 seconds gives the sine of a
        // quarter turn, so the image stands 12 above its rest position.
        const float swing = bobHeight * std::sin(shownSeconds * bobPerSecond * 2 * std::numbers::pi_v<float>);
        box->anchoredPosition({restAt.x, restAt.y + swing});
    }
    drawn->color(c);
}

}  // namespace tovrin
