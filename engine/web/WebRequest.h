#pragma once
// One web request: GET or POST with headers and a form, its reply buffered up to a size cap.
// Sent through the engine's WebClient, polled once per frame, awaited by a routine:
//   auto request = WebRequest::Get(url);
//   co_await request->SendWebRequest();
// Destroying a request that is still under way cancels it.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/web/WebForm.h"

struct curl_slist;

namespace engine {

class WebClient;

class WebRequest {
public:
    enum class Method { GET, POST };
    // What a reply may take; a longer one is cut off with an error.
    static constexpr std::size_t kDefaultMaxBytes = 4u * 1024 * 1024;

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, const WebForm& form);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // A name or value holding a line break is refused when the request is sent.
    void SetRequestHeader(std::string name, std::string value);
    void SetMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
    // Certificates are always checked; this names the authority to check them against
    // instead of the system's (a test authority).
    void SetCertificateAuthorityFile(std::string path) { caFile_ = std::move(path); }
    // Connect and total limits, and the abort when fewer than lowSpeedBytes a second arrive
    // for lowSpeedSeconds.
    struct Limits {
        double connectSeconds = 5;
        double totalSeconds = 20;
        long lowSpeedBytes = 16;
        double lowSpeedSeconds = 10;
    };
    void SetLimits(const Limits& limits) { limits_ = limits; }

    struct Done {
        const WebRequest* request;
        bool operator()() const { return request->isDone(); }
    };
    // Starts the request (once) and gives what a routine awaits until it is done.
    WaitUntil<Done> SendWebRequest();

    Method method() const { return method_; }
    const char* methodName() const { return method_ == Method::GET ? "GET" : "POST"; }
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // The HTTP status of the last reply, 0 when none came.
    long responseCode() const { return status_; }
    // Empty unless the transfer failed (refused address, connection, time-out, size cap, ...).
    const std::string& error() const { return error_; }
    // No transport error and a 2xx status.
    bool succeeded() const { return done_ && error_.empty() && status_ >= 200 && status_ < 300; }
    const std::string& text() const { return body_; }
    // A reply header's value, the name matched in any case.
    std::optional<std::string_view> GetResponseHeader(std::string_view name) const;

private:
    friend class WebClient;
    WebRequest(Method method, std::string url);

    Method method_;
    std::string url_;
    std::string currentUrl_;  // after redirects
    std::string postBody_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::size_t maxBytes_ = kDefaultMaxBytes;
    std::string caFile_;
    Limits limits_;

    bool sent_ = false;
    bool done_ = false;
    bool overCap_ = false;
    int redirects_ = 0;
    long status_ = 0;
    std::string error_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> replyHeaders_;

    // Held while the transfer runs; WebClient makes and releases them.
    WebClient* client_ = nullptr;
    void* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::unique_ptr<char[]> errorBuffer_;
};

}  // namespace engine
