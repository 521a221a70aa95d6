#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A sink that keeps the ordinary lines only, as the game's log file does.
class PlainSink : public ILogSink {
public:
    void Write(LogLevel level, std::string_view line) override { lines.push_back({level, std::string(line)}); }
    std::vector<LogCapture::Line> lines;
};

// Debug lines reach only the sinks that take them; with none, tracing code can skip building them.
TEST(LogDebugTest, DebugLinesGoOnlyWhereTheyAreTaken) {
    Debug::SetStderrEnabled(false);
    PlainSink plain;
    Debug::AddSink(&plain);
    EXPECT_FALSE(Debug::DebugEnabled());
    Debug::LogDebug("step 1");
    {
        LogCapture capture;
        EXPECT_TRUE(Debug::DebugEnabled());
        Debug::LogDebug("step 2");
        Debug::Log("done");
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Debug);
        EXPECT_EQ(capture.lines()[0].text, "step 2");
        EXPECT_EQ(capture.CountAt(LogLevel::Info), 1);
    }
    EXPECT_FALSE(Debug::DebugEnabled());
    Debug::RemoveSink(&plain);
    ASSERT_EQ(plain.lines.size(), 1u);
    EXPECT_EQ(plain.lines[0].text, "done");
    Debug::SetStderrEnabled(true);
}

// A sink that, on its first line, takes another sink out and puts a third in.
struct RewiringSink : ILogSink {
    ILogSink* drop = nullptr;
    ILogSink* add = nullptr;
    std::vector<std::string> got;
    void Write(LogLevel, std::string_view line) override {
        got.emplace_back(line);
        if (drop) Debug::RemoveSink(std::exchange(drop, nullptr));
        if (add) Debug::AddSink(std::exchange(add, nullptr));
    }
};

// Sinks added or removed while a line goes out take effect from the next line; nothing is
// written to a sink after its removal.
TEST(LogSinkTest, SinksChangedWhileWritingTakeEffectFromTheNextLine) {
    Debug::SetStderrEnabled(false);
    RewiringSink first, dropped, added;
    first.drop = &dropped;
    first.add = &added;
    Debug::AddSink(&first);
    Debug::AddSink(&dropped);
    Debug::Log("one");
    Debug::Log("two");
    Debug::RemoveSink(&first);
    Debug::RemoveSink(&added);
    Debug::Log("three");
    Debug::SetStderrEnabled(true);
    EXPECT_EQ(first.got, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(dropped.got.empty());
    EXPECT_EQ(added.got, (std::vector<std::string>{"two"}));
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
