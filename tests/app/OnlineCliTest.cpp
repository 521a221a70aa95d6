// The executable with online settings: automatic runs refuse a config that leaves this
// machine, and the Diagnostics scene fetches its house ad from a local server.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/GameOnFolder.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/servers/TestWebServer.h"

namespace tovrin_test {
namespace {

namespace fs = std::filesystem;

struct Launch {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Leaves the exit code to the caller, since a refusal is the expected result in one test. The
// folder must exist, because the shell opens the output files in it before the game starts; each
// call overwrites the files of the one before.
Launch RunGame(const fs::path& folder, const std::string& options) {
    const fs::path out = folder / "out.txt", err = folder / "err.txt";
    const std::string command = std::string(TOVRIN_EXECUTABLE) + " --headless --data-dir " + (folder / "data").string() +
                                " " + options + " >" + out.string() + " 2>" + err.string();
    Launch l;
    const int status = std::system(command.c_str());
    l.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    l.out = engine::test::ReadBytes(out);
    l.err = engine::test::ReadBytes(err);
    return l;
}

// Gives the last line that is not empty, without its newline. For "a\nbc\n" the end is at 3 and
// the newline before it at 1, so two characters from position 2 are returned: "bc".
std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start == std::string::npos ? 0 : start + 1));
}

// A plain socket listening on 127.0.0.1: whatever connects to it would be seen.
class Listener {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. The
    // socket does not block, so asking whether someone connected returns at once when nobody did.
    Listener() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // From here on the system accepts connections into a queue by itself, so one made while
        // the game ran is still found after the game has ended.
        listen(fd_, 8);
        // Has to hold the size of the address before the call, which reads it as the room
        // available.
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { close(fd_); }
    int port() const { return port_; }
    // Takes one waiting connection off the queue and closes it, so a second call reports the next
    // connection, not the same one.
    bool SomeoneConnected() const {
        const int c = accept(fd_, nullptr, nullptr);
        if (c >= 0) close(c);
        return c >= 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(OnlineCli, AutomaticRunsRefuseAConfigThatLeavesThisMachine) {
    engine::test::TempFolder folder;
    Listener socket;
    const std::string local = "http://127.0.0.1:" + std::to_string(socket.port());
    // A private network address counts as leaving this machine just as a public name or an IPv6
    // address does. The ad address stays local each time, so one setting pointing away must be
    // enough to refuse the whole config.
    for (const char* away : {"https://example.com/api/", "http://10.0.0.1/api/", "https://[2001:db8::1]/api/"}) {
        const nlohmann::json config = {{"scoreServerUrl", away}, {"adServerUrl", local + "/ad"}};
        engine::test::WriteBytes(folder.Path() / "c.json", config.dump());
        const Launch l = RunGame(folder.Path(), "--autoplay --seconds 2 --online-config " + (folder.Path() / "c.json").string());
        EXPECT_EQ(l.exitCode, 2) << away;
        EXPECT_EQ(std::count(l.err.begin(), l.err.end(), '\n'), 1) << l.err;
        // The single line must name the setting at fault, which is not the local one beside it.
        EXPECT_NE(l.err.find("scoreServerUrl"), std::string::npos) << l.err;
        // Not even a summary or a greeting is printed, as the refusal comes before any play.
        EXPECT_EQ(l.out, "");
    }
    // Asked after all three launches: the local ad server must not have been contacted either.
    EXPECT_FALSE(socket.SomeoneConnected());
}

TEST(OnlineCli, TheDiagnosticsSceneFetchesItsAdFromTheLocalServer) {
    engine::test::TempFolder folder;
    TestWebServer ads(TestWebServer::Kind::AD);
    // The score server is left out, which the last check of this test expects to find noted in the
    // log.
    const nlohmann::json config = {{"adServerUrl", ads.Url("/ad")}};
    engine::test::WriteBytes(folder.Path() / "c.json", config.dump());
    // Headless frames take microseconds: a long run gives the local reply room to arrive.
    const Launch l = RunGame(folder.Path(), "--scene Diagnostics --network online --seconds 600 --summary-json --online-config " +
                                            (folder.Path() / "c.json").string());
    ASSERT_EQ(l.exitCode, 0) << l.err;
    const auto summary = nlohmann::json::parse(LastLine(l.out), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << l.out;
    EXPECT_EQ(summary["web"]["requests"], 1);
    EXPECT_EQ(summary["web"]["failed"], 0);
    EXPECT_TRUE(summary.contains("worstFrameMs"));
    // The game's own count of requests and the server's must agree, so a request that was counted
    // but never sent would fail.
    EXPECT_EQ(ads.requestCount(), 1u);
    const std::string logText = engine::test::ReadBytes(folder.Path() / "data" / "tovrin.log");
    // Shows that the reply was read and its video address taken from it, not merely that a request
    // went out.
    EXPECT_NE(logText.find("received ad url \"" + ads.Url("/ghj.mp4") + "\""), std::string::npos) << logText;
    EXPECT_NE(logText.find("Online: no scoreServerUrl set"), std::string::npos);
}

TEST(OnlineCli, AnOnlineAutoplaySummaryIsTheOfflineOneWithWebAndWorstFrameAdded) {
    engine::test::TempFolder folder;
    TestWebServer ads(TestWebServer::Kind::AD);
    engine::test::WriteBytes(folder.Path() / "c.json", nlohmann::json{{"adServerUrl", ads.Url("/ad")}}.dump());
    const std::string play = "--autoplay --seconds 20 --seed 5 --summary-json";
    auto summary = [&](const std::string& extra) {
        // Both launches must start from a fresh folder; progress saved by the offline one would
        // otherwise change the online one and break the comparison.
        fs::remove_all(folder.Path() / "data");
        const Launch l = RunGame(folder.Path(), play + extra);
        EXPECT_EQ(l.exitCode, 0) << l.err;
        auto j = nlohmann::json::parse(LastLine(l.out), nullptr, false);
        // An empty object in place of unreadable output keeps the lookups and erasing below from
        // throwing, so the test fails by its checks instead.
        return j.is_object() ? j : nlohmann::json::object();
    };
    nlohmann::json offline = summary("");
    nlohmann::json online = summary(" --network online --online-config " + (folder.Path() / "c.json").string());
    EXPECT_FALSE(offline.contains("web"));
    EXPECT_FALSE(offline.contains("worstFrameMs"));
    ASSERT_TRUE(online.contains("web"));
    EXPECT_TRUE(online["worstFrameMs"].is_number());
    // The two times are measured on the real clock and the web part exists only online. Erasing a
    // key that is absent does nothing, so the same steps work for both summaries.
    for (auto* j : {&offline, &online}) {
        j->erase("wallSeconds");
        j->erase("worstFrameMs");
        j->erase("web");
    }
    EXPECT_EQ(online, offline);
    // Equality alone would also hold for two summaries left empty by the erasing.
    EXPECT_GT(offline.value("frames", 0), 0);
}

}  // namespace
}  // namespace tovrin_test
