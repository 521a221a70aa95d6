#include "game/core/SecureKeysManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/ProtectedPrefs.h"

namespace tovrin {

void SecureKeysManager::Awake() {
    using platform::ProtectedPrefs;
    if (!secretKeys.empty()) {
        // Keys installed at start-up are the ones the stored values were written with; never replace them.
        if (ProtectedPrefs::HasSecret()) {
            engine::Debug::LogWarning("SecureKeysManager: secret keys already installed; the object's keys are ignored");
        } else {
            ProtectedPrefs::InstallSecretKeys(secretKeys);
        }
    }
    if (!ProtectedPrefs::HasSecret()) {
        engine::Debug::LogError("SecureKeysManager: no secret keys installed; protected settings are neither checked "
                                "nor written");
    }
    secretKeys.clear();
    engine::Destroy(this);
}

}  // namespace tovrin
