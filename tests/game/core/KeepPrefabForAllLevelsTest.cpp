/*
 * Checks that KeepPrefabForAllLevels creates one secure-keys object which survives scene loads,
 * and that it warns when it has no template. The registered "Level" scene builds a new keeper on
 * each load, so repeated loads would reveal a second copy.
 */
#include "game/core/KeepPrefabForAllLevels.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/SecureKeysManager.h"
#include "game/core/Tags.h"
#include "platform/ProtectedPrefs.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class KeepPrefabForAllLevelsTest : public tovrin_test::SceneFixture {
protected:
    KeepPrefabForAllLevelsTest() {
        platform::ProtectedPrefs::InstallSecretKeys({"installed-at-start-up"});
        secureKeysTemplate = engine::GameObject::CreateTemplate("SecureKeysTemplate");
        secureKeysTemplate->AddComponent<SecureKeysManager>();
        // Placed away from the origin so that the test can tell a reset position from one copied
        // off the template.
        secureKeysTemplate->transform()->position({4, 5, 6});
        // Scene loads must not destroy the template, since the keeper of each later scene is given
        // the same pointer.
        engine::DontDestroyOnLoad(secureKeysTemplate);
        engine::SceneManager::Register("Level", [this] {
            auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<KeepPrefabForAllLevels>();
            keeper->secureKeysTemplate = secureKeysTemplate;
        });
    }
    // The registered scene builder captures this fixture, so it must be dropped before the fixture
    // goes.
    ~KeepPrefabForAllLevelsTest() override {
        engine::SceneManager::ClearRegistry();
        platform::ProtectedPrefs::ResetForTests();
    }

    static int CountNamed(const char* name) {
        int count = 0;
        engine::Engine::Current().ForEachObject([&](engine::GameObject& g) { count += g.name() == name ? 1 : 0; });
        return count;
    }

    engine::GameObject* secureKeysTemplate = nullptr;
};

TEST_F(KeepPrefabForAllLevelsTest, MakesOneSecureKeysObjectAtTheOriginThatOutlivesSceneLoads) {
    engineInstance->LoadSceneNow("Level");
    Step();
    engine::GameObject* keys = engine::GameObject::Find(objects::kSecureKeysManager);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->transform()->position(), engine::Vector3::zero());
    EXPECT_EQ(keys->scene(), &engineInstance->persistentScene());

    engineInstance->LoadSceneNow("Level");
    engineInstance->LoadSceneNow("Level");
    Step();
    // Three keepers have run by now; the count and the unchanged pointer show that the later two
    // made nothing.
    EXPECT_EQ(CountNamed("SecureKeysManager"), 1);
    EXPECT_EQ(engine::GameObject::Find(objects::kSecureKeysManager), keys);
}

TEST_F(KeepPrefabForAllLevelsTest, WithoutATemplateItWarnsAndMakesNothing) {
    BeginBuild();
    Make("Keeper")->AddComponent<KeepPrefabForAllLevels>();
    EndBuild();
    EXPECT_EQ(engine::GameObject::Find(objects::kSecureKeysManager), nullptr);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace tovrin
