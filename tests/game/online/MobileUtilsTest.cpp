#include "game/online/MobileUtils.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"

namespace tovrin_test {
namespace {

using engine::NetworkReachability;
using tovrin::MobileUtils;

class MobileUtilsTest : public testing::Test {
protected:
    void TearDown() override { engine::Application::ClearReachabilityOverride(); }
};

TEST_F(MobileUtilsTest, AnswersFromTheReportedReachability) {
    struct Case {
        NetworkReachability reachability;
        bool reachable;
        bool carrier;
        bool notCarrier;
    };
    const Case cases[] = {
        {NetworkReachability::NotReachable, false, false, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, true, false},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true, false, true},
    };
    for (const Case& c : cases) {
        engine::Application::internetReachability(c.reachability);
        SCOPED_TRACE(static_cast<int>(c.reachability));
        EXPECT_EQ(MobileUtils::IsInternetReachable(), c.reachable);
        EXPECT_EQ(MobileUtils::IsOnCarrierData(), c.carrier);
        EXPECT_EQ(MobileUtils::IsNotOnCarrierData(), c.notCarrier);
    }
}

}  // namespace
}  // namespace tovrin_test
