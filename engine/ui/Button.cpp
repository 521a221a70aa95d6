/*
 * Passes a press to the listeners only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

}  // namespace engine
