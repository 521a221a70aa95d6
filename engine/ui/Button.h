#pragma once
// A pressable control. Click is what a press on it does: the window calls it for a
// pointer release over the button, game code for the back key, tests directly.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
public:
    // Calls the click listeners in order; false (and nothing called) when the button
    // does not take presses.
    bool Click();

    UIEvent<>& onClick() { return onClick_; }

    void RemapReferences(const CloneMap& map) override { onClick_.RemapTargets(map); }

private:
    UIEvent<> onClick_;
};

}  // namespace engine
