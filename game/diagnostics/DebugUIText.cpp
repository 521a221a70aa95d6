/*
 * Start keeps the text on its own object in a static reference, and SetText writes through it
 * while it is set.
 */
#include "game/diagnostics/DebugUIText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace tovrin {

void DebugUIText::Start() { debugText = GetComponent<engine::Text>(); }

void DebugUIText::SetText(std::string_view text) {
    if (engine::Text* t = debugText.get()) t->text(text);
}

}  // namespace tovrin
