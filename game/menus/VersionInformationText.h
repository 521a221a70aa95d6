#pragma once
// The menu's version and contact text: the version, an empty line, then the contact address
// and the social page, both product settings.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class VersionInformationText : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // When unset, the text of its own object.
    engine::Ref<engine::Text> text;
    std::string mContactAddress;
    std::string mSocialPage;
};

}  // namespace tovrin
