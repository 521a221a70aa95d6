/*
 * Keeps the value consistent with its range and rounding. Changes to the value, a bound or the
 * whole-number mode end in Set, which clamps, compares, stores and then notifies. The new value is
 * in place before listeners run, so they can read it back.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

float Slider::Clamped(float v) const {
    float c = Mathf::Clamp(v, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(c) : c;
}

void Slider::Set(float v, bool notify) {
    // NaN equals nothing, itself included, so it would defeat the equality test below. Infinities
    // may pass: clamping brings them to an end of the range.
    if (std::isnan(v)) {
        Debug::LogWarning("Slider '" + name() + "': value is not a number; kept at " + std::to_string(value_));
        return;
    }
    float c = Clamped(v);
    if (c == value_) return;
    value_ = c;
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::minValue(float v) {
    if (!std::isfinite(v)) {
        Debug::LogWarning("Slider '" + name() + "': minimum is not a finite number; kept");
        return;
    }
    minValue_ = v;
    // Fits the old value to the new range: with value 0.2 in 0 to 1, a minimum of 0.5 moves it to
    // 0.5 and notifies.
    Set(value_, true);
}

void Slider::maxValue(float v) {
    if (!std::isfinite(v)) {
        Debug::LogWarning("Slider '" + name() + "': maximum is not a finite number; kept");
        return;
    }
    maxValue_ = v;
    Set(value_, true);
}

void Slider::wholeNumbers(bool on) {
    if (wholeNumbers_ == on) return;
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::normalizedValue(float t) {
    if (std::isnan(t)) {
        Debug::LogWarning("Slider '" + name() + "': normalised value is not a number; kept");
        return;
    }
    // Rounding still applies: in a whole-number range of 0 to 10, 0.26 gives 2.6, stored as 3.
    Set(Mathf::Lerp(minValue_, maxValue_, t), true);
}

}  // namespace engine
