#pragma once
// What controls share: whether they take presses. A control on an inactive object, or
// a disabled one, takes none either.
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void interactable(bool on) { interactable_ = on; }
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

private:
    bool interactable_ = true;
};

}  // namespace engine
