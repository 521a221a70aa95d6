/*
 * Stores the new state before telling listeners; a click takes the same path as code.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::isOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged_.Invoke(on);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    isOn(!isOn_);
    return true;
}

}  // namespace engine
