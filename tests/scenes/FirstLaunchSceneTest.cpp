// The first launch in the real game scene, pressed through its panels: what each answer stores
// and sends, the intro, and the flag that ends it for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/menus/LanguageSelector.h"
#include "game/online/AnalyticsUtils.h"
#include "platform/AnalyticsService.h"
#include "platform/Localization.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::scenes {
namespace {

class FirstLaunchSceneTest : public tovrin_test::SceneFixture {
protected:
    FirstLaunchSceneTest() {
        AnalyticsUtils::Clear();
        platform::AnalyticsService::Shutdown();
        engine::Application::persistentDataPath(stores.Dir().string());
    }
    ~FirstLaunchSceneTest() override {
        platform::AnalyticsService::Shutdown();
        AnalyticsUtils::Clear();
        platform::Localization::SetCurrentLanguage("English");
    }

    void Launch() {
        engine::Random::InitState(7);
        RegisterGameScenes();
        engineInstance->LoadSceneNow(kFullGameScene);
        Step();
    }
    static bool Shown(std::string_view name) {
        const engine::GameObject* g = engine::GameObject::Find(name);
        return g && g->activeInHierarchy();
    }
    void Press(std::string_view name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        ASSERT_TRUE(g->GetComponent<engine::Button>()->Click()) << name;
        Step();
    }
    engine::Toggle* Square(std::string_view row) {
        engine::GameObject* g = engine::GameObject::Find(row);
        return g ? g->GetComponentInChildren<engine::Toggle>() : nullptr;
    }
    // Through consent and language to the gender step.
    void ToGender(bool consent) {
        Launch();
        ASSERT_TRUE(Shown(objects::kConsentPanel));
        Press(consent ? objects::kConsentYesButton : objects::kConsentNoButton);
        ASSERT_TRUE(Shown(objects::kLanguagePanel));
        Press(objects::kLanguageToggles[0]);
        Press(objects::kLanguageContinueButton);
        ASSERT_TRUE(Shown(objects::kGenderPanel));
    }
    // Reads the stores as the next launch will: what was saved, not what is in memory.
    int StoredInt(const char* key) {
        stores.Relaunch();
        return engine::PlayerPrefs::GetInt(key, -1);
    }

    test::StoreSandbox stores;
};

TEST_F(FirstLaunchSceneTest, ConsentYesStoresTheFlagAndStartsTheServiceNoStoresNothing) {
    Launch();
    Press(objects::kConsentNoButton);
    EXPECT_FALSE(SharedPreferences::GetGameAnalyticsPermissionGranted());
    EXPECT_FALSE(platform::AnalyticsService::IsInitialized());
    EXPECT_FALSE(Shown(objects::kConsentPanel));
    EXPECT_TRUE(Shown(objects::kLanguagePanel));

    stores.Relaunch();
    Launch();
    Press(objects::kConsentYesButton);
    EXPECT_TRUE(SharedPreferences::GetGameAnalyticsPermissionGranted());
    EXPECT_TRUE(platform::AnalyticsService::IsInitialized());
}

// Continue with the female toggle off is male: stored 2 and sent; skip stores and sends nothing.
TEST_F(FirstLaunchSceneTest, TheGenderStepStoresAndSendsMaleOnContinueAndNothingOnSkip) {
    ToGender(true);
    const long long sentBefore = AnalyticsUtils::SentCount();
    Press(objects::kGenderContinueButton);
    EXPECT_EQ(SharedPreferences::GetGender(), 2);
    EXPECT_EQ(AnalyticsUtils::SentCount(), sentBefore + 1);
    EXPECT_EQ(StoredInt("Gender"), 2);

    std::filesystem::remove(stores.Dir() / "settings.json");
    std::filesystem::remove(stores.Dir() / "settings.json.bak");
    stores.Relaunch();
    ToGender(true);
    const long long sentThen = AnalyticsUtils::SentCount();
    Press(objects::kGenderSkipButton);
    EXPECT_EQ(SharedPreferences::GetGender(), 0);
    EXPECT_EQ(AnalyticsUtils::SentCount(), sentThen);
}

// The intro plays after the gender step; its end stores the flag on disk and removes the
// panels; a launch that ends before then asks again from the consent panel.
TEST_F(FirstLaunchSceneTest, TheIntrosEndStoresTheFlagAndALaunchEndedBeforeStartsAgain) {
    ToGender(false);
    Press(objects::kGenderSkipButton);
    EXPECT_EQ(StoredInt("GameOpeningFirstTime"), -1) << "stored before the intro ended";
    Launch();
    EXPECT_TRUE(Shown(objects::kConsentPanel)) << "a launch ended during the intro asks again";

    ToGender(false);
    Press(objects::kGenderSkipButton);
    StepSeconds(2);
    EXPECT_EQ(engine::GameObject::Find(objects::kFirstOpeningPanel), nullptr);
    EXPECT_EQ(StoredInt("GameOpeningFirstTime"), 1);
    Launch();
    EXPECT_FALSE(Shown(objects::kFirstOpeningPanel));
    EXPECT_FALSE(Shown(objects::kConsentPanel));
}

// A choice stores its index and reports it, one language on at a time; the scene built next
// shows the stored language, and a stored index past the table changes nothing.
TEST_F(FirstLaunchSceneTest, ALanguageChoiceIsStoredAndSentAndTheNextSceneShowsIt) {
    AnalyticsUtils::SetConsent(true);
    Launch();
    Press(objects::kConsentYesButton);
    Press(objects::kLanguageToggles[2]);
    EXPECT_EQ(SharedPreferences::GetLanguageSelection(), 2);
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "English") << "the choice itself switches nothing";
    Press(objects::kLanguageToggles[1]);
    EXPECT_EQ(SharedPreferences::GetLanguageSelection(), 1);
    EXPECT_TRUE(Square(objects::kLanguageToggles[1])->isOn());
    EXPECT_FALSE(Square(objects::kLanguageToggles[2])->isOn()) << "one language on at a time";
    EXPECT_EQ(AnalyticsUtils::SentCount(), 2);

    // Continue builds the scene again in the new language and goes on at the gender step.
    Press(objects::kLanguageContinueButton);
    Step();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "Amharic");
    EXPECT_TRUE(Shown(objects::kGenderPanel));
    EXPECT_FALSE(Shown(objects::kConsentPanel));

    SharedPreferences::SetLanguageSelection(7);
    Launch();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "Amharic") << "an index past the table changes nothing";
}

}  // namespace
}  // namespace tovrin::scenes
