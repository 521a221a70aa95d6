// test-servers: the local score, Graph, ad and file servers the tests use, to play against by
// hand. Writes an online config naming their addresses (every one on 127.0.0.1), then runs
// until interrupted or for --seconds.
//
//   test-servers --config online-test.json [--fault ad "GET /ad" hang] [--seconds 60]
//   tovrin --network online --online-config online-test.json
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/servers/TestWebServer.h"

namespace {

// A signal handler may portably do little more than write a flag of this type. The main loop polls
// it.
volatile std::sig_atomic_t g_stop = 0;
void OnStop(int) { g_stop = 1; }

// Returns the exit status 2, so that main can print the problem and leave in one statement.
int Usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "test-servers: " << problem << "\n";
    std::cerr << "Usage: test-servers --config FILE [--fault SERVER ROUTE FAULT]... [--seconds S]\n"
                 "  SERVER: score, graph, ad or file; ROUTE: \"GET /ad\" or * for every route\n"
                 "  FAULT: status N, delay S, hang, drip, reset, malformed [cut|shape|types], huge, no-x-auth\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using tovrin_test::TestWebServer;
    using tovrin_test::WebFault;
    std::string configPath;
    // A negative value means no time limit.
    double seconds = -1;
    struct FaultArg {
        std::string server, route;
        WebFault fault;
    };
    std::vector<FaultArg> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--config" && i + 1 < argc) {
            configPath = argv[++i];
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--fault" && i + 3 < argc) {
            FaultArg f{argv[i + 1], argv[i + 2], {}};
            const auto parsed = WebFault::Parse(argv[i + 3]);
            if (!parsed) return Usage(std::string("not a fault: '") + argv[i + 3] + "'");
            f.fault = *parsed;
            faults.push_back(f);
            i += 3;
        } else {
            return Usage("unknown or incomplete option '" + arg + "'");
        }
    }
    if (configPath.empty()) return Usage("--config is needed");

    // Each server is already listening once it is constructed, on a free port of its own, so the
    // addresses used below are final.
    std::map<std::string, std::unique_ptr<TestWebServer>> servers;
    servers["score"] = std::make_unique<TestWebServer>(TestWebServer::Kind::SCORE);
    servers["graph"] = std::make_unique<TestWebServer>(TestWebServer::Kind::GRAPH);
    servers["ad"] = std::make_unique<TestWebServer>(TestWebServer::Kind::AD);
    servers["file"] = std::make_unique<TestWebServer>(TestWebServer::Kind::FILE);
    const std::string video = servers["file"]->Url("/ghj.mp4");
    // Replaces the preset's reply, whose video address is on the ad server itself, with one on the
    // file server, which has that route. The nested pairs become a JSON object because each starts
    // with a string.
    servers["ad"]->SetReply("GET /ad", {200, nlohmann::json{{"id", 1}, {"ad_url", video}}.dump(), "application/json", {}});
    for (const auto& f : faults) {
        auto found = servers.find(f.server);
        // Server names are checked only here, once the map exists. Returning destroys the map,
        // which stops the servers already running.
        if (found == servers.end()) return Usage("no server named '" + f.server + "'");
        if (f.route == "*") {
            found->second->SetFaultEverywhere(f.fault);
        } else {
            found->second->SetFault(f.route, f.fault);
        }
    }

    const nlohmann::json config = {
        {"scoreServerUrl", servers["score"]->Url("/api/")},
        {"graphBaseUrl", servers["graph"]->Url("/")},
        {"shareLinkUrl", servers["file"]->Url("/share")},
        {"adServerUrl", servers["ad"]->Url("/ad")},
        {"houseVideoUrl", video},
        {"desktopAccessToken", "test-facebook-token"},
    };
    {
        std::ofstream out(configPath);
        out << config.dump(2) << "\n";
        if (!out) {
            std::cerr << "test-servers: cannot write " << configPath << "\n";
            return 1;
        }
    }
    for (const auto& [name, server] : servers) std::cout << name << " " << server->origin() << "\n";
    std::cout << "config " << configPath << "\nready" << std::endl;

    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Without a limit, end lies a second in the past, so the sign of seconds is tested before the
    // clock. The short sleep means that a signal or the end of the time is noticed within about 50
    // ms.
    while (!g_stop && (seconds < 0 || std::chrono::steady_clock::now() < end)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The map is sorted by name, so the counts come out as ad, file, graph, score. Stop also
    // releases replies that are still hanging, so a "hang" fault does not keep the program from
    // ending.
    for (const auto& [name, server] : servers) {
        std::cout << name << " received " << server->requestCount() << " requests\n";
        server->Stop();
    }
    return 0;
}
