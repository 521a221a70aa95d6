#pragma once
// A fresh data folder with the engine's settings, the protected store and the credential store
// open on it, and a way to die and relaunch without saving.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/SettingsFile.h"
#include "platform/CredentialStore.h"
#include "platform/DataFolderLock.h"
#include "platform/ProtectedPrefs.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/SaveAndFlush.h"

namespace tovrin::test {

inline const std::string kTestSecret = "test-secret-0123456789abcdef";

class StoreSandbox {
public:
    explicit StoreSandbox(bool withSecret = true) {
        engine::Debug::SetStderrEnabled(false);
        Launch(withSecret);
    }
    ~StoreSandbox() {
        Forget();
        engine::Debug::SetStderrEnabled(true);
    }
    StoreSandbox(const StoreSandbox&) = delete;
    StoreSandbox& operator=(const StoreSandbox&) = delete;

    // The process dies (nothing unsaved survives) and the game starts again on the same folder.
    void Relaunch(bool withSecret = true, const std::string& secret = kTestSecret) {
        Forget();
        Launch(withSecret, secret);
    }

    const std::filesystem::path& Dir() const { return folder_.Path(); }
    std::filesystem::path SettingsPath() const { return Dir() / "settings.json"; }
    std::filesystem::path CredentialsPath() const { return Dir() / platform::CredentialStore::kFileName; }
    std::string SettingsBytes() const { return engine::test::ReadBytes(SettingsPath()); }

    // Changes settings.json by hand, as someone outside the game would; takes effect at the next launch.
    template <class F>
    void EditSettingsFile(F&& edit) {
        ::tovrin_test::SaveAndFlush();
        const bool exists = std::filesystem::exists(SettingsPath());
        auto json = nlohmann::json::parse(exists ? SettingsBytes() : engine::SettingsFile::Serialize({}));
        edit(json);
        engine::test::WriteBytes(SettingsPath(), json.dump());
    }

    engine::LogCapture log;

private:
    void Launch(bool withSecret, const std::string& secret = kTestSecret) {
        engine::PlayerPrefs::Open(Dir());
        platform::CredentialStore::Open(Dir());
        if (withSecret) platform::ProtectedPrefs::InstallSecretKeys({secret});
    }
    static void Forget() {
        engine::PlayerPrefs::ResetForTests();
        platform::CredentialStore::ResetForTests();
        platform::ProtectedPrefs::ResetForTests();
        // A test that opened the stores the game's way leaves no lock on a folder about to go.
        platform::DataFolderLock::Release();
    }

    engine::test::TempFolder folder_;
};

}  // namespace tovrin::test
