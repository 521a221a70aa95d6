#pragma once
// What the window draws as held down. Presses themselves happen in the engine
// (engine/ui/UiInput), from the same touches the game reads; this only asks it.
#include "engine/core/GameObject.h"
#include "engine/ui/UiInput.h"

namespace tovrin::frontend {

class UiPointer {
public:
    // Held down with the pointer still over it: drawn in its pressed colour.
    bool ShowsPressed(const engine::GameObject* object) const {
        const engine::UiInput* ui = engine::UiInput::TryGet();
        return ui && ui->pointer().ShowsPressed(object);
    }
};

}  // namespace tovrin::frontend
