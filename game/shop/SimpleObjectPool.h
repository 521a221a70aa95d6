#pragma once
// A pool of copies of one template: hands out an idle copy or makes a new one, and takes back
// only the copies it made (any other object handed to it is destroyed).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class SimpleObjectPool : public engine::Component {
public:
    // An inactive copy, or null without a template; the caller places and shows it.
    engine::GameObject* GetObject();
    void ReturnObject(engine::GameObject* object);

    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Scene value.
    engine::Ref<engine::GameObject> prefab;

    int PooledCount() const { return static_cast<int>(idle.size()); }

private:
    std::vector<engine::Ref<engine::GameObject>> idle;
};

}  // namespace tovrin
