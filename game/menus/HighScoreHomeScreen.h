#pragma once
// The start screen's high-score counter, grouped ("n0"), read from the stored value: one whose
// check fails reads as 0.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class HighScoreHomeScreen : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // When unset, the text of its own object is taken and kept.
    engine::Ref<engine::Text> text;
};

}  // namespace tovrin
