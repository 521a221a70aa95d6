/*
 * Tables of hosts and addresses are checked against WebAddress, whose Refusal returns an empty
 * text for an address that may be used and a non-empty one otherwise. The answer also depends on a
 * loopback restriction set through a static call, so the tests that use Refusal set it themselves
 * first, and the one that turns it on turns it off again at its end.
 */
#include <gtest/gtest.h>

#include "engine/web/WebAddress.h"

namespace tovrin_test {
namespace {

using engine::WebAddress;

TEST(WebAddressTest, LoopbackHostsAreThisMachineOnly) {
    // The whole host has to match, not a prefix: 127.0.0.1.example.test is a name on another
    // machine. Case, a trailing dot and the brackets around ::1 make no difference.
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},   {"127.8.9.10", true},  {"localhost", true},      {"LocalHost.", true},
        {"::1", true},         {"[::1]", true},       {"128.0.0.1", false},     {"10.0.0.1", false},
        {"::2", false},        {"example.test", false}, {"localhost.example.test", false},
        {"127.0.0.1.example.test", false},            {"", false},
    };
    for (const auto& [host, loopback] : cases) EXPECT_EQ(WebAddress::IsLoopbackHost(host), loopback) << host;
}

TEST(WebAddressTest, HttpsAnywherePlainHttpOnlyHereNothingElse) {
    WebAddress::RestrictToLoopback(false);
    const std::pair<const char*, bool> cases[] = {
        {"https://example.test/ad.mp4", true},
        {"http://127.0.0.1:8080/ad", true},
        {"http://localhost/ad", true},
        {"http://[::1]:99/x", true},
        {"http://example.test/ad", false},
        {"HTTP://example.test/ad", false},
        {"ftp://127.0.0.1/file", false},
        {"file:///etc/passwd", false},
        {"https://example.test/a b", false},
        {"https://example.test/a\r\nX-Evil: 1", false},
        {"/relative/path", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(WebAddress::Refusal(url).empty(), allowed) << url;
}

TEST(WebAddressTest, RestrictedRunsReachOnlyThisMachine) {
    WebAddress::RestrictToLoopback(true);
    EXPECT_FALSE(WebAddress::Refusal("https://example.test/ad").empty());
    EXPECT_TRUE(WebAddress::Refusal("https://127.0.0.1:4443/ad").empty());
    WebAddress::RestrictToLoopback(false);
}

TEST(WebAddressTest, TheLogNamesHostAndPathButNeverTheQuery) {
    const auto a = WebAddress::Parse("https://Example.test:8443/api/scores?access_token=secret#frag");
    ASSERT_TRUE(a);
    // The port 8443, the query and the fragment are dropped, and the host is lower-cased.
    EXPECT_EQ(a->ForLog(), "example.test/api/scores");
    EXPECT_EQ(a->scheme(), "https");
}

}  // namespace
}  // namespace tovrin_test
