/*
 * Guards the font size: a value below 1 is logged and raised to 1, not refused.
 */
#include "engine/ui/Text.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void Text::fontSize(int size) {
    if (size < 1) {
        Debug::LogWarning("Text '" + name() + "': font size " + std::to_string(size) + " is too small; 1 used");
        size = 1;
    }
    fontSize_ = size;
}

}  // namespace engine
