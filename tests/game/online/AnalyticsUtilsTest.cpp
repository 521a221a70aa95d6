#include "game/online/AnalyticsUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/ui/Toggle.h"
#include "game/core/SharedPreferences.h"
#include "game/online/AnalyticsConsentManager.h"
#include "platform/AnalyticsService.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class AnalyticsUtilsTest : public testing::Test {
protected:
    void SetUp() override { AnalyticsUtils::Clear(); }
    void TearDown() override { AnalyticsUtils::Clear(); }
};

TEST_F(AnalyticsUtilsTest, EventsAreKeptInTheOrderTheyCame) {
    AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Sink, AnalyticsUtils::kGem, 2, AnalyticsUtils::kPurchase,
                                     "SaveMe");
    AnalyticsUtils::NewProgressionEvent(AnalyticsUtils::ProgressionStatus::Start, "Level1", "LebomboCheckPoint");
    AnalyticsUtils::NewProgressionEvent(AnalyticsUtils::ProgressionStatus::Complete, "Level1", "LebomboCheckPoint");
    EXPECT_EQ(AnalyticsUtils::EventCount(), 3);
    const auto resources = AnalyticsUtils::ResourceEvents();
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0].flow, AnalyticsUtils::FlowType::Sink);
    EXPECT_EQ(resources[0].currency, "Gem");
    EXPECT_EQ(resources[0].itemType, "Purchase");
    EXPECT_EQ(resources[0].item, "SaveMe");
    const auto progressions = AnalyticsUtils::ProgressionEvents();
    ASSERT_EQ(progressions.size(), 2u);
    EXPECT_EQ(progressions[0].status, AnalyticsUtils::ProgressionStatus::Start);
    EXPECT_EQ(progressions[1].status, AnalyticsUtils::ProgressionStatus::Complete);
    EXPECT_EQ(progressions[1].progression02, "LebomboCheckPoint");
    EXPECT_EQ(progressions[1].progression03, "");
}

// A long session keeps only the latest events, so memory stays bounded; the count keeps all.
TEST_F(AnalyticsUtilsTest, ALongSessionKeepsTheLatestEventsAndCountsThemAll) {
    const int total = static_cast<int>(AnalyticsUtils::kKeptEvents) + 10;
    for (int i = 0; i < total; ++i) {
        AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Source, AnalyticsUtils::kKolo,
                                         static_cast<float>(i), AnalyticsUtils::kCollection, AnalyticsUtils::kGamePlay);
    }
    EXPECT_EQ(AnalyticsUtils::EventCount(), total);
    const auto kept = AnalyticsUtils::ResourceEvents();
    ASSERT_EQ(kept.size(), AnalyticsUtils::kKeptEvents);
    EXPECT_FLOAT_EQ(kept.front().amount, 10.0f);
    EXPECT_FLOAT_EQ(kept.back().amount, static_cast<float>(total - 1));
}

// Consent is asked at every send: events reach the file only while it is given, and the
// record counts them all either way.
class AnalyticsConsentTest : public tovrin_test::SceneFixture {
protected:
    AnalyticsConsentTest() {
        AnalyticsUtils::Clear();
        platform::AnalyticsService::Shutdown();
        engine::Application::persistentDataPath(stores.Dir().string());
    }
    ~AnalyticsConsentTest() override {
        platform::AnalyticsService::Shutdown();
        AnalyticsUtils::Clear();
    }
    static void Kolo() {
        AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Source, AnalyticsUtils::kKolo, 1,
                                         AnalyticsUtils::kCollection, AnalyticsUtils::kGamePlay);
    }
    int FileLines() const {
        std::istringstream in(engine::test::ReadBytes(stores.Dir() / platform::AnalyticsService::kFileName));
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }
    engine::Toggle* ConsentToggle() {
        BeginBuild();
        engine::GameObject* g = Make("AnalyticsConsent");
        auto* toggle = g->AddComponent<engine::Toggle>();
        g->AddComponent<AnalyticsConsentManager>();
        EndBuild();
        Step();
        return toggle;
    }

    test::StoreSandbox stores;
};

TEST_F(AnalyticsConsentTest, WithoutConsentNothingIsSentAndEverythingIsCounted) {
    BeginBuild();
    Make("AnalyticsUtils")->AddComponent<AnalyticsUtils>();
    EndBuild();
    Step();
    Kolo();
    AnalyticsUtils::NewDesignEvent("LanguageSelected", 0);
    AnalyticsUtils::SetGender(AnalyticsUtils::Gender::Male);
    EXPECT_EQ(AnalyticsUtils::EventCount(), 2);
    EXPECT_EQ(AnalyticsUtils::SentCount(), 0);
    EXPECT_FALSE(platform::AnalyticsService::IsInitialized()) << "the scene started the service without consent";
    EXPECT_FALSE(std::filesystem::exists(stores.Dir() / platform::AnalyticsService::kFileName));
}

TEST_F(AnalyticsConsentTest, ATogglerSwitchedOnThenOffStopsSendingAtOnce) {
    engine::Toggle* toggle = ConsentToggle();
    EXPECT_FALSE(toggle->isOn());
    toggle->Click();
    EXPECT_TRUE(SharedPreferences::GetGameAnalyticsPermissionGranted());
    Kolo();
    AnalyticsUtils::SetGender(AnalyticsUtils::Gender::Female);
    EXPECT_EQ(AnalyticsUtils::SentCount(), 2);
    toggle->Click();
    EXPECT_FALSE(SharedPreferences::GetGameAnalyticsPermissionGranted());
    Kolo();
    EXPECT_EQ(AnalyticsUtils::EventCount(), 2);
    EXPECT_EQ(AnalyticsUtils::SentCount(), 2);
    EXPECT_EQ(FileLines(), 2);
}

// Given once, consent starts the service at every later scene start, and the toggle shows it.
TEST_F(AnalyticsConsentTest, StoredConsentStartsTheServiceAtTheNextSceneStartAndShowsOnTheToggle) {
    AnalyticsUtils::SetConsent(true);
    platform::AnalyticsService::Shutdown();
    AnalyticsUtils::Clear();
    BeginBuild();
    Make("AnalyticsUtils")->AddComponent<AnalyticsUtils>();
    EndBuild();
    Step();
    EXPECT_TRUE(platform::AnalyticsService::IsInitialized());
    EXPECT_TRUE(ConsentToggle()->isOn());
    Kolo();
    EXPECT_EQ(AnalyticsUtils::SentCount(), 1);
}

}  // namespace
}  // namespace tovrin
