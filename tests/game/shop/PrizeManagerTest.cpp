/*
 * Checks the prize table, which turns a random draw into a row and an amount, and the claim, which
 * credits the wallet and reports the reward. The table tests need no scene and use the static draw
 * function or prizes built without a manager. The claim tests count writes of the settings store,
 * so that a credit and everything saved with it can be shown to share one write.
 */
#include "game/shop/PrizeManager.h"

#include <gtest/gtest.h>

#include <atomic>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/settings/PlayerPrefs.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/online/AnalyticsUtils.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::AnalyticsUtils;
using tovrin::PersistentManager;
using tovrin::PrizeManager;
using tovrin::SharedPreferences;
using Prize = PrizeManager::Prize;
using Kind = PrizeManager::PrizeKind;

// Both amount tables are indexed by the zero-based row that GetRow returns.
constexpr std::array<int, Prize::kRows> kKoloByRow{100, 250, 500, 1000, 2000, 5000, 10000, 50000, 100000};
constexpr std::array<int, Prize::kRows> kGemsByRow{1, 2, 3, 4, 5, 6, 10, 25, 50};

TEST(PrizeTableTest, EachDrawLandsOnItsRowAndTheLastRowIsNeverDrawn) {
    // The cases sit on both sides of each boundary: 314 is the last draw of row 1 and 315 the
    // first of row 2. The highest draw, 999, is the only one that reaches row 8.
    const struct {
        int r;
        int row;  // 1-based, as the table is read
    } cases[] = {{0, 1},   {314, 1}, {315, 2}, {618, 2}, {619, 3}, {818, 3}, {819, 4},
                 {918, 4}, {919, 5}, {968, 5}, {969, 6}, {988, 6}, {989, 7}, {998, 7}, {999, 8}};
    for (const auto& c : cases) EXPECT_EQ(Prize::DrawRow(c.r) + 1, c.row) << "r = " << c.r;

    // Running through every possible draw gives the exact odds without randomness. The counts add
    // up to 1000, so the first row has 315 chances in 1000, the eighth has 1 and the ninth none.
    std::array<int, Prize::kRows> perRow{};
    for (int r = 0; r < Prize::kDrawRange; ++r) ++perRow[static_cast<std::size_t>(Prize::DrawRow(r))];
    EXPECT_EQ(perRow, (std::array<int, Prize::kRows>{315, 304, 200, 100, 50, 20, 10, 1, 0}));
}

TEST(PrizeTableTest, ANewPrizeTakesTheAmountOfItsDrawnRowInItsCurrency) {
    // A fixed seed makes the 200 draws repeat from run to run.
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const Prize kolo(Kind::KOLO, nullptr);
        const Prize gem(Kind::GEM, nullptr);
        EXPECT_EQ(kolo.GetAmount(), kKoloByRow[static_cast<std::size_t>(kolo.GetRow())]);
        EXPECT_EQ(gem.GetAmount(), kGemsByRow[static_cast<std::size_t>(gem.GetRow())]);
        EXPECT_LT(kolo.GetRow(), Prize::kRows - 1);
    }
    // A kind that is neither Kolo nor gem is worth 0, whatever row it drew.
    const Prize other(static_cast<Kind>(5), nullptr);
    EXPECT_EQ(other.GetAmount(), 0);
}

class PrizeClaimTest : public SceneFixture {
protected:
    PrizeClaimTest() {
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        prizes = Make("PrizeScreen")->AddComponent<PrizeManager>();
        EndBuild();
        Step();
        // Events and settings left by the scene set-up are cleared or written out first, and the
        // counter is reset before the guard goes in. Otherwise a late set-up write could be
        // counted as part of a claim.
        AnalyticsUtils::Clear();
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Flush();
        writes = 0;
        // The guard captures nothing, so the counter it raises has to be static.
        engine::PlayerPrefs::SetSaveGuard([] {
            ++writes;
            return true;
        });
    }
    // The guard is registered globally and would outlive the fixture, so it is removed here.
    ~PrizeClaimTest() override { engine::PlayerPrefs::SetSaveGuard(nullptr); }

    // Counted on the settings writer; each check first waits for it with Flush.
    static inline std::atomic<int> writes = 0;
    tovrin::test::StoreSandbox sandbox;
    PrizeManager* prizes = nullptr;
};

TEST_F(PrizeClaimTest, AKoloPrizeRaisesTheWalletInOneSaveAndReportsTheReward) {
    const int before = SharedPreferences::GetTotalKolos();
    Prize prize = prizes->CreateKoloPrize();
    // The set amount replaces the randomly drawn one, which makes the expected credit exact.
    prize.SetAmount(500);
    prize.Claim();
    engine::PlayerPrefs::Flush();

    EXPECT_EQ(SharedPreferences::GetTotalKolos(), before + 500);
    EXPECT_EQ(writes, 1);
    const auto events = AnalyticsUtils::ResourceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].flow, AnalyticsUtils::FlowType::Source);
    EXPECT_EQ(events[0].currency, "Kolo");
    EXPECT_FLOAT_EQ(events[0].amount, 500.0f);
    EXPECT_EQ(events[0].itemType, "Reward");
    EXPECT_EQ(events[0].item, "PrizeBox");
}

TEST_F(PrizeClaimTest, AGemPrizeGivenAnAmountCreditsThatAmountWhateverItsRow) {
    const int before = SharedPreferences::GetTotalGems();
    engine::Random::InitState(3);
    Prize prize = prizes->CreateGemPrize();
    // No row of the gem table is worth 20, so a credit of 20 can only come from SetAmount.
    prize.SetAmount(20);
    prize.Claim();
    EXPECT_EQ(SharedPreferences::GetTotalGems(), before + 20);
    EXPECT_EQ(AnalyticsUtils::ResourceEvents().at(0).currency, "Gem");
}

// The mark and the credit share one write; dying before the claim keeps neither.
TEST_F(PrizeClaimTest, AOnceOnlyMarkIsWrittenInTheSameSaveAsItsCredit) {
    const int before = SharedPreferences::GetTotalGems();
    Prize login = prizes->CreateGemPrize();
    login.SetAmount(20);
    login.SetOnceOnly({PrizeManager::OnceOnly::Mark::FACEBOOK_LOGIN});
    Prize share = prizes->CreateGemPrize();
    share.SetAmount(2);
    // The share mark carries a day number, 17, which is read back below as the last day shared.
    share.SetOnceOnly({PrizeManager::OnceOnly::Mark::FACEBOOK_SHARE_DAY, 17});

    login.Claim();
    engine::PlayerPrefs::Flush();
    EXPECT_EQ(writes, 1);
    share.Claim();
    engine::PlayerPrefs::Flush();
    EXPECT_EQ(writes, 2);

    // The relaunch comes before the reads so that they show what was saved. The gems rise by 20 +
    // 2 = 22 over both claims.
    sandbox.Relaunch();
    EXPECT_EQ(SharedPreferences::GetTotalGems(), before + 22);
    EXPECT_TRUE(SharedPreferences::GetRewardFacebookLogin());
    EXPECT_EQ(SharedPreferences::GetLastDayFacebookShared(), 17);
}

}  // namespace
}  // namespace tovrin_test
