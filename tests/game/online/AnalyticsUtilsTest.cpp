#include "game/online/AnalyticsUtils.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace tovrin
