/*
 * Puts a SecureKeysManager into a scene, runs one step and checks which secret ProtectedPrefs
 * holds afterwards and what was logged. Expected secrets are compared by key id, which a helper
 * obtains by briefly installing the key itself.
 */
#include "game/core/SecureKeysManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/ProtectedPrefs.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

using platform::ProtectedPrefs;

class SecureKeysManagerTest : public tovrin_test::SceneFixture {
protected:
    // The installed secret is static state shared by the whole process, so it is reset on both
    // sides of a test; otherwise a key would leak into the next one.
    SecureKeysManagerTest() { ProtectedPrefs::ResetForTests(); }
    ~SecureKeysManagerTest() override { ProtectedPrefs::ResetForTests(); }

    engine::GameObject* CreateWithKeys(std::vector<std::string> keys) {
        BeginBuild();
        auto* object = Make(SecureKeysManager::kObjectName);
        object->AddComponent<SecureKeysManager>()->secretKeys = std::move(keys);
        EndBuild();
        Step();
        return object;
    }
    // Leaves no keys installed, so call it before installing the keys a test depends on. Called
    // after InstallSecretKeys in the start-up test, it would remove that key.
    static std::string KeyIdOf(const std::string& key) {
        ProtectedPrefs::InstallSecretKeys({key});
        std::string id = ProtectedPrefs::KeyId();
        ProtectedPrefs::RemoveSecretKeys();
        return id;
    }
};

TEST_F(SecureKeysManagerTest, InstallsItsKeysWhenNoneAreInstalledAndRemovesItself) {
    const std::string expected = KeyIdOf("scene-key");
    engine::GameObject* object = CreateWithKeys({"scene-key", "spare"});
    EXPECT_EQ(ProtectedPrefs::KeyId(), expected);
    EXPECT_EQ(object->GetComponent<SecureKeysManager>(), nullptr);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(SecureKeysManagerTest, NeverReplacesTheKeysInstalledAtStartUp) {
    const std::string startUp = KeyIdOf("start-up-key");
    ProtectedPrefs::InstallSecretKeys({"start-up-key"});
    CreateWithKeys({"scene-key"});
    EXPECT_EQ(ProtectedPrefs::KeyId(), startUp);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}

TEST_F(SecureKeysManagerTest, AnEmptyObjectOnlyReportsThatNoKeysAreInstalled) {
    engine::GameObject* object = CreateWithKeys({});
    EXPECT_FALSE(ProtectedPrefs::HasSecret());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_EQ(object->GetComponent<SecureKeysManager>(), nullptr);
}

}  // namespace
}  // namespace tovrin
