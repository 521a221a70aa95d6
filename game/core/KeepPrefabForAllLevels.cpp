/*
 * Creates the shared object at most once per Awake, and only when a lookup by name fails.
 */
#include "game/core/KeepPrefabForAllLevels.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/SecureKeysManager.h"

namespace tovrin {

void KeepPrefabForAllLevels::Awake() {
    if (engine::GameObject::Find(SecureKeysManager::kObjectName)) return;
    if (!secureKeysTemplate) {
        engine::Debug::LogWarning("KeepPrefabForAllLevels: no template for the secure-keys object");
        return;
    }
    engine::GameObject* keys = engine::Instantiate(secureKeysTemplate.get(), engine::Vector3::zero(),
                                                   engine::Quaternion::identity());
    // The lookup above goes by name, so without this a later Awake could miss the object and make
    // another.
    keys->name(SecureKeysManager::kObjectName);
    engine::DontDestroyOnLoad(keys);
}

}  // namespace tovrin
