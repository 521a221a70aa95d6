#pragma once
// A real HTTP (or HTTPS) server on 127.0.0.1 at a free port, run in a thread of its own, that
// answers canned replies per route, records every request and misbehaves per route on
// request. Presets stand in for the score server, the Graph server, the ad server and the
// file server. Routes are "METHOD /path"; "GET */picture" matches any path ending so.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/servers/WebFault.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tovrin_test {

class TestCertificateAuthority;

struct CannedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> form;  // an x-www-form-urlencoded body's fields
    std::string body;
};

class TestWebServer {
public:
    enum class Kind { PLAIN, SCORE, GRAPH, AD, FILE };
    static constexpr const char* kServerToken = "test-server-token";

    // With an authority, the server speaks TLS with a certificate it signed for 127.0.0.1.
    explicit TestWebServer(Kind kind = Kind::PLAIN, const TestCertificateAuthority* tls = nullptr);
    ~TestWebServer();
    TestWebServer(const TestWebServer&) = delete;
    TestWebServer& operator=(const TestWebServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (https with an authority), no slash at the end.
    std::string origin() const;
    std::string Url(const std::string& path) const { return origin() + path; }

    void SetReply(const std::string& route, CannedReply reply);
    void SetFault(const std::string& route, WebFault fault);
    // Every route at once (tools/test-servers' "--fault NAME * ...").
    void SetFaultEverywhere(WebFault fault);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // Releases hanging and dripping replies and stops the thread; the destructor does it too.
    void Stop();

private:
    void Handle(const httplib::Request& req, httplib::Response& res);
    void Answer(const CannedReply& reply, const WebFault& fault, httplib::Response& res);
    // Sleeps up to this long; false when the server is stopping.
    bool Nap(double seconds);
    void LoadPreset(Kind kind);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, CannedReply> replies_;
    std::map<std::string, WebFault> faults_;
    std::optional<WebFault> faultEverywhere_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace tovrin_test
