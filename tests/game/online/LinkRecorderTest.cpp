#include "game/online/LinkRecorder.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/online/WebLauncher.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::LinkRecorder;

class LinkRecorderTest : public SceneFixture {
protected:
    void TearDown() override { engine::Application::SetLauncher({}); }
};

TEST_F(LinkRecorderTest, RecordsTheHostOnlyAndCountsEachLink) {
    LinkRecorder::Install();
    tovrin::WebLauncher::OpenUrl("https://player:secret@store.example:8443/apps/tovrin?ref=me#top");
    tovrin::WebLauncher::OpenUrl("https://tovrin.example/privacy");
    EXPECT_EQ(LinkRecorder::Count(), 2);
    EXPECT_TRUE(log.Contains("link recorded: store.example"));
    EXPECT_TRUE(log.Contains("link recorded: tovrin.example"));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(log.Contains("ref=me"));
    LinkRecorder::Install();
    EXPECT_EQ(LinkRecorder::Count(), 0) << "each launch counts from nothing";
}

TEST_F(LinkRecorderTest, FindsTheHostOfAnAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.com", "example.com"},
        {"http://example.com/a/b", "example.com"},
        {"https://u@example.com:80?x", "example.com"},
        {"https://[::1]:8080/", "[::1]"},
        {"mailto:someone@example.com", "mailto"},
    };
    for (auto [url, host] : cases) EXPECT_EQ(LinkRecorder::HostOf(url), host) << url;
}

}  // namespace
}  // namespace tovrin_test
