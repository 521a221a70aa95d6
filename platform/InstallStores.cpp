#include "platform/InstallStores.h"

#include <openssl/crypto.h>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/CredentialStore.h"
#include "platform/ProtectedPrefs.h"
#include "platform/SecretKeysFile.h"

namespace tovrin::platform {

bool InstallStores(const std::filesystem::path& dataDir) {
    ProtectedPrefs::RemoveSecretKeys();
    engine::PlayerPrefs::Open(dataDir);
    CredentialStore::Open(dataDir);
    const std::string storedKeyId = engine::PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry);
    auto keys = SecretKeysFile::Load(dataDir, !storedKeyId.empty());
    bool installed = keys && ProtectedPrefs::InstallSecretKeys(*keys);
    if (keys) {
        for (auto& key : *keys) OPENSSL_cleanse(key.data(), key.size());
    }
    if (installed && !storedKeyId.empty() && storedKeyId != ProtectedPrefs::KeyId()) {
        // These keys would make every stored value read as its default and the next write replace it.
        ProtectedPrefs::RemoveSecretKeys();
        installed = false;
        engine::Debug::LogError(
            "InstallStores: the secret keys are not those the protected settings were written with; "
            "protected settings are neither checked nor written");
    }
    return installed;
}

void CloseStores() {
    engine::PlayerPrefs::Close();
    CredentialStore::Close();
}

}  // namespace tovrin::platform
