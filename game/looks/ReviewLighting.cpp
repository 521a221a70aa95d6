/*
 * Alternates the scene between two lighting looks, starting with day and changing settings only
 * when the phase flips.
 */
#include "game/looks/ReviewLighting.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace tovrin {

void ReviewLighting::Start() {
    startedAt_ = static_cast<float>(engine::Time::time());
    Apply(false);
}

void ReviewLighting::Update() {
    if (secondsEach <= 0) return;
    const float passed = static_cast<float>(engine::Time::time()) - startedAt_;
    // Even periods are day: with 4 s each, 5 s gives floor(1.25) = 1, night, and 9 s gives 2, day.
    const bool night = static_cast<long>(std::floor(passed / secondsEach)) % 2 == 1;
    if (night != night_) Apply(night);
}

void ReviewLighting::Apply(bool showNight) {
    night_ = showNight;
    const Look& look = showNight ? night : day;
    engine::RenderSettings::ambientLight(look.ambient);
    engine::RenderSettings::sunColor(look.sun);
    if (engine::Camera* c = view.get()) c->backgroundColor(look.sky);
}

}  // namespace tovrin
