#pragma once
// A high-score counter of the menus in plain digits; it prefers the saved-progress model's
// value, which may be newer than the stored one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class HighScoreDisplayManager : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    engine::Ref<engine::Text> text;
};

}  // namespace tovrin
