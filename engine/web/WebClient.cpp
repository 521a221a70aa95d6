/*
 * Carries requests from Start to Complete on one curl multi handle. Start checks headers and
 * address, Launch sets up an easy handle and lists the request in running_, and OnFrameBegin moves
 * all transfers along and passes ended ones to Finish. Finish either goes on through
 * FollowRedirect, which launches the same request again, or releases the handle and completes the
 * request. running_ holds plain pointers, so a request has to leave it through Release before it
 * is destroyed. The counters are atomics shared by the whole process.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

struct WebTuning {
    int maxRedirects = 5;
    std::size_t expectedTransfers = 32;  // room kept so sending a request rarely grows the list
};
constexpr WebTuning kTuning{};

std::atomic<long> g_openHandles{0};
std::atomic<long long> g_sent{0};
std::atomic<long long> g_failed{0};

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Millis(double seconds) { return static_cast<long>(seconds * 1000.0); }

std::string Describe(const WebRequest& r) {
    const auto address = WebAddress::Parse(r.url());
    return std::string(r.methodName()) + " " + (address ? address->ForLog() : std::string("(bad address)"));
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& r = *static_cast<WebRequest*>(user);
    const size_t n = size * count;
    // curl takes a count other than n as a write error and aborts the transfer; Finish then reads
    // overCap_ to name the real cause.
    return WebClient::AppendBody(r, data, n) ? n : 0;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    WebClient::AddHeaderLine(*static_cast<WebRequest*>(user), std::string_view(data, size * count));
    return size * count;
}

}  // namespace

std::unique_ptr<WebClient> WebClient::instance_;

WebClient& WebClient::Get() {
    Engine& engine = Engine::Current();
    // A client left from another engine is replaced; the new one is built before reset destroys
    // the old.
    if (!instance_ || instance_->engine_ != &engine) instance_.reset(new WebClient(engine));
    return *instance_;
}

WebClient* WebClient::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return (engine && instance_ && instance_->engine_ == engine) ? instance_.get() : nullptr;
}

WebClient::WebClient(Engine& engine) : engine_(&engine) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    running_.reserve(kTuning.expectedTransfers);
    engine.AddModule(this);
}

WebClient::~WebClient() {
    // Release takes the request out of running_, which ends the loop, and the easy handles must
    // leave the multi handle before curl_multi_cleanup. Marking a request done lets a routine that
    // awaits it go on.
    while (!running_.empty()) {
        WebRequest& r = *running_.back();
        Release(r);
        r.error_ = "cancelled: the engine stopped";
        r.done_ = true;
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (engine_) engine_->RemoveModule(this);
}

void WebClient::OnEngineDestroyed() {
    // Cleared first so that the destructor does not call back into the engine being destroyed.
    engine_ = nullptr;
    if (instance_.get() == this) instance_.reset();  // deletes this
}

long WebClient::openHandles() { return g_openHandles.load(); }
long long WebClient::requestsSent() { return g_sent.load(); }
long long WebClient::requestsFailed() { return g_failed.load(); }

bool WebClient::AppendBody(WebRequest& r, const char* data, std::size_t n) {
    // A piece that would pass the cap is dropped whole: with a cap of 10 and 8 bytes held, 3 more
    // are refused and the 8 stay.
    if (r.body_.size() + n > r.maxBytes_) {
        r.overCap_ = true;
        return false;
    }
    r.body_.append(data, n);
    return true;
}

void WebClient::AddHeaderLine(WebRequest& r, std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // A status line opens a new reply (after a 100 Continue or a redirect): its headers only.
    if (line.rfind("HTTP/", 0) == 0) {
        r.replyHeaders_.clear();
        return;
    }
    const auto colon = line.find(':');
    // The blank line that ends the headers has no colon and stops here. "Content-Type: text/html"
    // is stored as "Content-Type" and "text/html".
    if (colon == std::string_view::npos) return;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    r.replyHeaders_.emplace_back(std::string(line.substr(0, colon)), std::string(value));
}

void WebClient::Start(WebRequest& r) {
    // Counted before the checks, so a refused request counts as sent and, through Complete, as
    // failed.
    ++g_sent;
    r.currentUrl_ = r.url_;
    for (const auto& [name, value] : r.headers_) {
        // A line break would split one header into two, and a colon would move the point where the
        // name ends.
        if (HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            r.error_ = "a request header holds a line break or a colon in its name";
            Debug::LogWarning("Web: " + Describe(r) + " refused: " + r.error_);
            Complete(r);
            return;
        }
    }
    if (const std::string refusal = WebAddress::Refusal(r.url_); !refusal.empty()) {
        r.error_ = "refused: " + refusal;
        Debug::LogWarning("Web: " + Describe(r) + " " + r.error_);
        Complete(r);
        return;
    }
    Debug::Log("Web: " + Describe(r));
    if (!Launch(r)) Complete(r);
}

bool WebClient::Launch(WebRequest& r) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        r.error_ = "no transfer handle";
        return false;
    }
    ++g_openHandles;
    r.easy_ = easy;
    r.client_ = this;
    if (!r.errorBuffer_) r.errorBuffer_ = std::make_unique<char[]>(CURL_ERROR_SIZE);
    r.errorBuffer_[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, r.currentUrl_.c_str());
    // Lets OnFrameBegin get from a finished handle back to its request. curl keeps the bare
    // pointer, so the request must stay at its address until Release.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorBuffer_.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, each new address checked like the first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // No proxy from the environment: a request goes where its address says, nowhere else.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!r.caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, r.caFile_.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.limits_.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(r.limits_.totalSeconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, r.limits_.lowSpeedBytes);
    // curl takes whole seconds here; adding 0.5 makes 2.5 into 3 rather than 2.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(r.limits_.lowSpeedSeconds + 0.5));
    // Stops a reply whose announced length is over the cap before its body is read; AppendBody
    // catches those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes_));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);
    if (r.method_ == WebRequest::Method::POST) {
        // The size goes first: COPYPOSTFIELDS uses it to know how many bytes to copy.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.postBody_.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.postBody_.c_str());
    }
    for (const auto& [name, value] : r.headers_) {
        // "Name;" sends a header with an empty value; "Name:" would remove it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        r.headerList_ = curl_slist_append(r.headerList_, line.c_str());
    }
    if (r.headerList_) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, r.headerList_);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        r.error_ = "the transfer could not be started";
        Release(r);
        return false;
    }
    running_.push_back(&r);
    return true;
}

void WebClient::OnFrameBegin() {
    // An idle web layer costs a comparison: no call into curl, nothing allocated.
    if (running_.empty()) return;
    CURLM* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        // Finish removes the handle, after which msg is no longer valid, so the result is handed
        // over by value.
        if (owner) Finish(*static_cast<WebRequest*>(owner), msg->data.result);
    }
}

void WebClient::Finish(WebRequest& r, int curlResult) {
    CURL* easy = static_cast<CURL*>(r.easy_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.status_ = status;
    const auto result = static_cast<CURLcode>(curlResult);
    // On true the request is already running on a new handle, which the Release below would tear
    // down.
    if (result == CURLE_OK && status >= 300 && status < 400 && FollowRedirect(r)) return;
    if (result != CURLE_OK && r.error_.empty()) {
        if (r.overCap_ || result == CURLE_FILESIZE_EXCEEDED) {
            r.error_ = "the reply is larger than " + std::to_string(r.maxBytes_) + " bytes";
        } else {
            // curl does not fill the buffer for every error; Launch emptied it, so a zero first
            // byte means the generic text is used.
            r.error_ = r.errorBuffer_[0] ? std::string(r.errorBuffer_.get()) : std::string(curl_easy_strerror(result));
        }
    }
    Release(r);
    if (!r.error_.empty()) {
        Debug::Log("Web: " + Describe(r) + " failed: " + r.error_);
    } else if (status < 200 || status >= 300) {
        Debug::Log("Web: " + Describe(r) + " answered " + std::to_string(status));
    }
    Complete(r);
}

// True when the transfer goes on at the new address.
bool WebClient::FollowRedirect(WebRequest& r) {
    char* target = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(r.easy_), CURLINFO_REDIRECT_URL, &target);
    if (!target) return false;  // a 3xx without a Location is the reply
    // Counts before comparing: the fifth redirect is followed, the sixth ends the request with an
    // error.
    if (++r.redirects_ > kTuning.maxRedirects) {
        r.error_ = "more than " + std::to_string(kTuning.maxRedirects) + " redirects";
        return false;
    }
    // target belongs to the easy handle and dies with it in Release, so it is copied.
    const std::string next = target;
    if (const std::string refusal = WebAddress::Refusal(next); !refusal.empty()) {
        r.error_ = "redirect refused: " + refusal;
        Debug::LogWarning("Web: " + Describe(r) + " " + r.error_);
        return false;
    }
    // 301 to 303 turn a POST into a GET, as browsers do; 307 and 308 keep it.
    if (r.method_ == WebRequest::Method::POST && r.status_ <= 303) {
        r.method_ = WebRequest::Method::GET;
        r.postBody_.clear();
    }
    Release(r);
    r.currentUrl_ = next;
    // Drops what the redirect reply left, so that the body, its cap and the headers count for the
    // next reply alone.
    r.body_.clear();
    r.replyHeaders_.clear();
    r.status_ = 0;
    return Launch(r);
}

void WebClient::Complete(WebRequest& r) {
    r.done_ = true;
    if (!r.succeeded()) ++g_failed;
}

void WebClient::Cancel(WebRequest& r) {
    Release(r);
    // A request that is already done keeps its result and error.
    if (!r.done_) {
        r.error_ = "cancelled";
        r.done_ = true;
    }
}

// May run on a request that is already released or was never launched: the null checks and the
// erase then find nothing to do. Status, body and error are left alone for the caller to read.
void WebClient::Release(WebRequest& r) {
    if (r.easy_) {
        CURL* easy = static_cast<CURL*>(r.easy_);
        // Order matters: the handle leaves the multi handle before its cleanup, and the header
        // list is freed last because curl reads it in place rather than copying it.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
        r.easy_ = nullptr;
        --g_openHandles;
    }
    if (r.headerList_) {
        curl_slist_free_all(r.headerList_);
        r.headerList_ = nullptr;
    }
    r.client_ = nullptr;
    running_.erase(std::remove(running_.begin(), running_.end(), &r), running_.end());
}

}  // namespace engine
