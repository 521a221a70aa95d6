/*
 * Plays named clips by moving a time value in each state; no pose is computed here. Start may
 * begin the default clip, Update hands the scaled frame time to Advance, and Advance moves the
 * enabled states and applies their wrap mode at either end. Play enables one state and rewinds the
 * others, but callers can also enable states through the references they hold, so Advance and
 * isPlaying go through the whole list.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void Rewind(AnimationState& s) {
    s.enabled(false);
    s.time(0);
}

}  // namespace

AnimationState& Animation::AddClip(std::string name, float length, WrapMode wrapMode) {
    if (!std::isfinite(length) || length < 0) {
        Debug::LogWarning("Animation: clip \"" + name + "\" has length " + std::to_string(length) + "; using 0");
        length = 0;
    }
    if (AnimationState* old = Find(name)) {
        // The assignment resets time and the enabled flag, so replacing a clip that plays stops
        // it; the speed alone is carried over.
        const float speed = old->speed();
        *old = AnimationState(std::move(name), length, wrapMode);
        old->speed(speed);
        return *old;
    }
    return states_.emplace_back(std::move(name), length, wrapMode);
}

AnimationState* Animation::Find(std::string_view name) {
    for (AnimationState& s : states_) {
        if (s.name() == name) return &s;
    }
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    return const_cast<Animation*>(this)->Find(name);
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = Find(name)) return *s;
    Debug::LogError("Animation: no clip \"" + std::string(name) + "\"" +
                    (gameObject() ? " on \"" + gameObject()->name() + "\"" : std::string()));
    // Rebuilt on each miss, so whatever a caller wrote to the detached state last time is gone.
    // All misses share this one object.
    missing_ = AnimationState("", 0, WrapMode::Once);
    return missing_;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (!target) {
        Debug::LogWarning("Animation: cannot play unknown clip \"" + std::string(name) + "\"");
        return false;
    }
    for (AnimationState& s : states_) {
        if (&s != target) Rewind(s);
    }
    // At time 0 a backward clip would count as past its end in the first Advance, so it has to
    // start from its length.
    if (!target->enabled() && target->speed() < 0 && target->time() <= 0) target->time(target->length());
    target->enabled(true);
    return true;
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        Debug::LogWarning("Animation: Play() without a default clip");
        return false;
    }
    return Play(defaultClip_);
}

bool Animation::CrossFade(std::string_view name, float /*fadeLength*/) { return Play(name); }

void Animation::Stop() {
    for (AnimationState& s : states_) Rewind(s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) Rewind(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled();
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_) {
        if (s.enabled()) return true;
    }
    return false;
}

void Animation::Advance(float seconds) {
    for (AnimationState& s : states_) {
        if (!s.enabled()) continue;
        const float length = s.length();
        float t = s.time() + seconds * s.speed();
        const bool pastEnd = s.speed() >= 0 ? t >= length : t <= 0;
        if (pastEnd) {
            switch (s.wrapMode()) {
                // The continue moves on to the next state and skips s.time(t), which would
                // overwrite the rewound 0.
                case WrapMode::Once: Rewind(s); continue;
                // With length 2, a time of 4.5 wraps to 0.5, and -0.5 from backward play wraps to
                // 1.5, because floor rounds down below zero too.
                case WrapMode::Loop: t = length > 0 ? t - std::floor(t / length) * length : 0; break;
                case WrapMode::ClampForever: t = s.speed() >= 0 ? length : 0; break;
            }
        }
        s.time(t);
    }
}

void Animation::Start() {
    if (playAutomatically_ && !defaultClip_.empty()) Play(defaultClip_);
}

void Animation::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
