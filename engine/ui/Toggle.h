#pragma once
// An on/off control. Setting isOn, from a press or from code, tells the value-changed
// listeners when the value changes, as Unity's does; SetIsOnWithoutNotify does not.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    void isOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    // A press: flips isOn when the toggle takes presses; false when it does not.
    bool Click();

    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void RemapReferences(const CloneMap& map) override { onValueChanged_.RemapTargets(map); }

private:
    bool isOn_ = false;
    UIEvent<bool> onValueChanged_;
};

}  // namespace engine
