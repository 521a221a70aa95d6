#pragma once
// A text any code can write to while developing: SetText shows its argument on the text of
// the DebugUIText that started last; with none started (or it is gone) nothing happens.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class DebugUIText : public engine::Component {
public:
    void Start() override;
    static void SetText(std::string_view text);

    static inline engine::Ref<engine::Text> debugText;
};

}  // namespace tovrin
