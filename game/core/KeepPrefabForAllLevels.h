#pragma once
// Makes sure one "SecureKeysManager" object exists for the whole program: when the scene has
// none, it makes one from its template at the origin and keeps it across scene loads.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class KeepPrefabForAllLevels : public engine::Component {
public:
    engine::Ref<engine::GameObject> secureKeysTemplate;  // scene value

    void Awake() override;
};

}  // namespace tovrin
