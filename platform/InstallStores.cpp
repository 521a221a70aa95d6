/*
 * Brings up the game's stored data in order: the folder lock, the settings, the credentials, the
 * keys file, then the secret for protected values. The lock's status picks the path: Busy and
 * Unusable return before any store is opened, while ReadOnly opens settings and keys for reading
 * and does not open the credential store. The remaining paths meet again to install the secret and
 * compare its id with the one kept in the settings.
 */
#include "platform/InstallStores.h"

#include <openssl/crypto.h>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/UnsavedProgress.h"
#include "platform/CredentialStore.h"
#include "platform/DataFolderLock.h"
#include "platform/ProtectedPrefs.h"
#include "platform/SecretKeysFile.h"

namespace tovrin::platform {

StoresStatus InstallStores(const std::filesystem::path& dataDir) {
    StoresStatus status;
    // Drops any secret from an earlier call, so the early returns below leave no key installed.
    ProtectedPrefs::RemoveSecretKeys();
    const auto lock = DataFolderLock::Acquire(dataDir);
    if (lock.status == DataFolderLock::Status::Busy) {
        status.folder = StoresStatus::Folder::Busy;
        return status;
    }
    if (lock.status == DataFolderLock::Status::Unusable) {
        engine::Debug::LogError("InstallStores: " + lock.reason + "; nothing is stored this session");
        engine::UnsavedProgress::Report(lock.reason);
        status.folder = StoresStatus::Folder::Unusable;
        return status;
    }
    std::optional<std::vector<std::string>> keys;
    if (lock.status == DataFolderLock::Status::ReadOnly) {
        // Its progress is shown as stored and this session's is not kept; info only, since the
        // quit line says so once.
        engine::Debug::Log("InstallStores: " + lock.reason + "; its stored progress is shown and nothing is stored");
        engine::UnsavedProgress::Report(lock.reason);
        status.folder = StoresStatus::Folder::ReadOnly;
        engine::PlayerPrefs::OpenReadOnly(dataDir);
        keys = SecretKeysFile::LoadReadOnly(dataDir);
    } else {
        status.folder = StoresStatus::Folder::Locked;
        engine::PlayerPrefs::Open(dataDir);
        engine::PlayerPrefs::SetSaveGuard(&DataFolderLock::StillHeld);
        CredentialStore::Open(dataDir);
        keys = SecretKeysFile::Load(dataDir);
    }
    // Signing a value overwrites this entry with the installed key's id, so it is read before
    // anything can be signed.
    const std::string storedKeyId = engine::PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry);
    status.protectedWritable = keys && ProtectedPrefs::InstallSecretKeys(*keys);
    if (keys) {
        // InstallSecretKeys kept its own copy of the first key, so the strings read from the file
        // are wiped here.
        for (auto& key : *keys) OPENSSL_cleanse(key.data(), key.size());
    }
    // With no stored id there is no earlier key to compare, so a first run is not taken for a key
    // change.
    if (status.protectedWritable && !storedKeyId.empty() && storedKeyId != ProtectedPrefs::KeyId()) {
        // Refusing to write would lose every later session's progress; reading the values as
        // defaults would lose the earlier ones. The file as found stays for whoever wants to check.
        status.keyChanged = true;
        const auto copy = engine::PlayerPrefs::KeepCopyOfFile(".unverified");
        // Must follow InstallSecretKeys, which switches adopting off, and the copy above, since a
        // check that adopts a value signs it anew.
        ProtectedPrefs::AdoptStoredValues();
        engine::Debug::LogWarning(
            "InstallStores: the protected settings were signed with another key than the one in use (its "
            "keys file is missing, damaged or from another install); they are taken as stored and signed "
            "with the current key at the next save" +
            (copy ? "; the settings as found are kept as '" + copy->filename().string() + "'" : std::string()));
    }
    return status;
}

void CloseStores() {
    engine::PlayerPrefs::Close();
    CredentialStore::Close();
}

}  // namespace tovrin::platform
