#include "game/online/LocalAdFetcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/diagnostics/AdExample.h"
#include "tests/support/WebFixture.h"
#include "tests/support/servers/TestWebServer.h"

namespace tovrin_test {
namespace {

using tovrin::LocalAdFetcher;

class Listener : public engine::Component, public LocalAdFetcher::AdUrlCallback {
public:
    std::vector<std::string> urls;
    void OnAdUrl(const std::string& url) override { urls.push_back(url); }
};

class LocalAdFetcherTest : public WebFixture {
protected:
    LocalAdFetcherTest() {
        fetcher = Make("AdFetcher")->AddComponent<LocalAdFetcher>();
        fetcher->adServerUrl = server.Url("/ad");
        listener = Make("Listener")->AddComponent<Listener>();
        Step();
    }
    std::string FetchOnce() {
        listener->urls.clear();
        fetcher->FetchAd(listener);
        EXPECT_TRUE(StepUntil([&] { return !listener->urls.empty(); }));
        return listener->urls.empty() ? "(none)" : listener->urls.front();
    }

    TestWebServer server{TestWebServer::Kind::AD};
    LocalAdFetcher* fetcher = nullptr;
    Listener* listener = nullptr;
};

TEST_F(LocalAdFetcherTest, OnlyAUsableAdReplyGivesAnAddress) {
    struct Case {
        int status;
        const char* body;
        const char* fault;
        const char* expected;
    };
    const Case cases[] = {
        {200, R"({"id":1,"ad_url":"https://example.test/ad.mp4"})", "none", "https://example.test/ad.mp4"},
        {200, R"({"id":"x7","ad_url":"http://127.0.0.1:9/house.mp4"})", "none", "http://127.0.0.1:9/house.mp4"},
        {200, R"({"ad_url":"https://example.test/ad.mp4"})", "none", ""},
        {200, R"({"id":1,"ad_url":"https://example.test/ad.mp4"})", "status 500", ""},
        {200, R"({"id":1,"ad_url":"http://example.test/ad.mp4"})", "none", ""},
        {200, R"({"id":1,"ad_url":"https://example.test/ad.mp4"})", "reset", ""},
        {200, R"({"id":1,"ad_url":"https://example.test/ad.mp4"})", "malformed cut", ""},
        {200, R"({"id":1,"ad_url":"https://example.test/ad.mp4"})", "malformed types", ""},
        {200, R"({"id":1,"ad_url":""})", "none", ""},
        {200, R"({"id":1})", "none", ""},
        {200, R"(["id","ad_url"])", "none", ""},
        {200, R"(the text holds "id" and ad_url but is no JSON)", "none", ""},
    };
    for (const Case& c : cases) {
        server.SetReply("GET /ad", {c.status, c.body, "application/json", {}});
        server.SetFault("GET /ad", *WebFault::Parse(c.fault));
        EXPECT_EQ(FetchOnce(), c.expected) << c.body << " with " << c.fault;
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/ad");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    EXPECT_TRUE(log.Contains("LocalAdFetcher on \"AdFetcher\": house ad at https://example.test/ad.mp4"));
    EXPECT_TRUE(log.Contains("no house ad: the reply has no id"));
}

TEST_F(LocalAdFetcherTest, TwoFetchesAreTwoRequestsAnsweredInTheOrderTheyComplete) {
    server.SetReply("GET /ad", {200, R"({"id":1,"ad_url":"https://example.test/slow.mp4"})", "application/json", {}});
    server.SetFault("GET /ad", *WebFault::Parse("delay 0.5"));
    fetcher->FetchAd(listener);
    ASSERT_TRUE(StepUntil([&] { return server.requestCount() == 1; }));
    server.SetReply("GET /ad", {200, R"({"id":2,"ad_url":"https://example.test/quick.mp4"})", "application/json", {}});
    server.SetFault("GET /ad", WebFault{});
    fetcher->FetchAd(listener);
    ASSERT_TRUE(StepUntil([&] { return listener->urls.size() == 2; }));
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(listener->urls, (std::vector<std::string>{"https://example.test/quick.mp4", "https://example.test/slow.mp4"}));
}

TEST_F(LocalAdFetcherTest, WithoutAnAddressHouseAdsAreOffAndSaySoOnce) {
    fetcher->adServerUrl.clear();
    EXPECT_EQ(FetchOnce(), "");
    EXPECT_EQ(FetchOnce(), "");
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(log.Count("no ad server address; house ads are off"), 1);
}

TEST_F(LocalAdFetcherTest, AListenerGoneBeforeTheReplyIsNotCalled) {
    server.SetFault("GET /ad", *WebFault::Parse("delay 0.2"));
    fetcher->FetchAd(listener);
    engine::Destroy(listener->gameObject());
    Step();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("house ad at"); }));
    Step(2);
}

TEST_F(LocalAdFetcherTest, TheDemonstrationLogsTheAddressItIsGiven) {
    BeginBuild();
    Make("Demo")->AddComponent<tovrin::AdExample>()->adFetcher = fetcher;
    EndBuild();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("AdExample on \"Demo\": received ad url"); }));
    EXPECT_TRUE(log.Contains("received ad url \"" + server.Url("/ghj.mp4") + "\""));
}

}  // namespace
}  // namespace tovrin_test
