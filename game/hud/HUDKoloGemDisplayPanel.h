#pragma once
// The gem balance on a panel, grouped ("1,234"), as it stands when the panel opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class HUDKoloGemDisplayPanel : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // References the scene sets.
    engine::Ref<engine::Text> gemBalanceText;

private:
    std::string numberBuffer;
};

}  // namespace tovrin
