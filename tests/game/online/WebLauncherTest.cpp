#include "game/online/WebLauncher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/LaunchRecorder.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::WebLauncher;

class WebLauncherTest : public SceneFixture {};

TEST_F(WebLauncherTest, HandsWebAddressesToTheOpener) {
    engine::LaunchRecorder recorder;
    WebLauncher::OpenUrl("https://store.example/apps/tovrin");
    WebLauncher::OpenUrl("HTTP://tovrin.example/");
    ASSERT_EQ(recorder.launches().size(), 2u);
    EXPECT_EQ(recorder.launches()[0], (std::vector<std::string>{"xdg-open", "https://store.example/apps/tovrin"}));
    EXPECT_EQ(recorder.launches()[1].back(), "HTTP://tovrin.example/");
}

// The contact address is only shown as text, so mail links are refused here as well.
TEST_F(WebLauncherTest, RefusesEverythingButWebAddressesWithALogLine) {
    const std::string urls[] = {"file:///etc/passwd", "javascript:alert(1)", "mailto:contact@tovrin.example",
                                "", "https://", "https://a b"};
    engine::LaunchRecorder recorder;
    for (const std::string& url : urls) {
        log.Clear();
        WebLauncher::OpenUrl(url);
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1) << url;
    }
    EXPECT_TRUE(recorder.launches().empty());
}

}  // namespace
}  // namespace tovrin_test
