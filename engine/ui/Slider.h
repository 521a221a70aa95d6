#pragma once
// A value between a minimum and a maximum, optionally whole numbers. The value is always
// kept inside the range, also when the range moves; every change of it, from code or
// from a drag, tells the value-changed listeners.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue() const { return minValue_; }
    void minValue(float v);
    float maxValue() const { return maxValue_; }
    void maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool on);

    float value() const { return value_; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;
    void normalizedValue(float t);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void RemapReferences(const CloneMap& map) override { onValueChanged_.RemapTargets(map); }

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
