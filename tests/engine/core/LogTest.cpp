#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace outer::inner {
class Sprinkler : public Component {};
}  // namespace outer::inner

namespace {

class LogTest : public tovrin_test::SceneFixture {};

// The class's own name (no namespaces) and the object's name open the line, at its level.
TEST_F(LogTest, ComponentLinesNameTheClassAndTheObject) {
    auto* sprinkler = Make("Garden tap")->AddComponent<outer::inner::Sprinkler>();
    Debug::WarnFor(*sprinkler, "no water");
    Debug::ErrorFor(*sprinkler, "pipe burst");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Sprinkler on \"Garden tap\": no water");
    EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[1].text, "Sprinkler on \"Garden tap\": pipe burst");
}

TEST(LogOnceTest, LetsTheFirstComplaintThroughUntilReset) {
    LogOnce once;
    EXPECT_TRUE(once.First());
    EXPECT_FALSE(once.First());
    EXPECT_FALSE(once.First());
    once.Reset();
    EXPECT_TRUE(once.First());
    EXPECT_FALSE(once.First());
}

}  // namespace
}  // namespace engine
