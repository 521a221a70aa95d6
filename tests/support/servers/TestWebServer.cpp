/*
 * Answers canned replies on a loopback port and spoils them on demand. The constructor binds the
 * port, loads a preset and starts the listening thread. Each request then goes through Handle,
 * which records it and picks a reply and a fault under the mutex, and on to Answer, which sends
 * them without holding it. Tests may change replies and faults while worker threads read them, so
 * these, the request log and the stop flag share that one mutex. Slow replies wait in Nap, which
 * lets Stop wake them before it joins the thread.
 */
#include "tests/support/servers/TestWebServer.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tests/support/servers/TestCertificateAuthority.h"

namespace tovrin_test {
namespace {

struct ServerTuning {
    int workerThreads = 64;               // room for every hanging and dripping reply a test opens
    std::size_t hugeBytes = 20u * 1024 * 1024;
    std::size_t hugeChunk = 64u * 1024;
    std::size_t fileBytes = 256u * 1024;  // the file server's house video
    double dripInterval = 1.0;            // seconds per byte
    time_t readTimeoutSeconds = 2;
};
constexpr ServerTuning kTuning{};

// Gives 0 to 15 for a hex digit of either case, so 'b' is 11, and -1 for other characters, which
// Decode uses to reject an escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes form and query text: "a+b%2F" becomes "a b/", as 2 * 16 + 15 is 47, the code of '/'. A
// percent sign without two hex digits after it is kept as it stands, so "100%" comes through
// unchanged.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits at '&', then at the first '=' of each pair, and decodes only afterwards, so an escaped
// "%26" or "%3D" stays inside its value. "a=1&b&a=2" gives a = "2" and b = "": a repeated name
// keeps its last value, and a name without '=' gets an empty one.
std::map<std::string, std::string> DecodePairs(std::string_view text) {
    std::map<std::string, std::string> out;
    while (!text.empty()) {
        const auto amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        const auto eq = pair.find('=');
        if (!pair.empty()) out[Decode(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return out;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Strings become numbers, numbers and booleans strings, recursively.
nlohmann::json WrongTypes(const nlohmann::json& j) {
    if (j.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [k, v] : j.items()) out[k] = WrongTypes(v);
        return out;
    }
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& v : j) out.push_back(WrongTypes(v));
        return out;
    }
    // Text becomes 7 whatever it said, while dump() keeps a number's digits: 5400 turns into
    // "5400". Null passes through unchanged.
    if (j.is_string()) return 7;
    if (j.is_number() || j.is_boolean()) return j.dump();
    return j;
}

// A body that is not JSON has no shape or types to alter, so it is cut in half whichever variant
// was asked for. The non-throwing parse reports that case as a discarded value.
std::string Malform(const std::string& body, WebFault::Malformed how) {
    if (how == WebFault::Malformed::CUT) return body.substr(0, body.size() / 2);
    const auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) return body.substr(0, body.size() / 2);
    if (how == WebFault::Malformed::SHAPE) return parsed.is_array() ? std::string("{\"Items\":{}}") : std::string("[]");
    return WrongTypes(parsed).dump();
}

std::string FakeVideo(std::size_t bytes) {
    // The explicit length is needed because the text starts with zero bytes, at which a plain C
    // string would end. The literal is in two pieces because the 'f' would otherwise be read as a
    // further hex digit of the escape.
    std::string out("\0\0\0\x18" "ftypmp42", 12);
    out.reserve(bytes);
    // The filler depends only on the position, so each call with the same size gives the same
    // bytes. A size below 12 still yields the 12-byte header.
    for (std::size_t i = out.size(); i < bytes; ++i) out += static_cast<char>((i * 31) & 0xff);
    return out;
}

}  // namespace

TestWebServer::TestWebServer(Kind kind, const TestCertificateAuthority* tls) : tls_(tls != nullptr) {
    if (tls) {
        server_ = std::make_unique<httplib::SSLServer>(tls->serverCertificate(), tls->serverKey());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    if (!server_->is_valid()) throw std::runtime_error("test server: not valid");
    server_->new_task_queue = [] { return new httplib::ThreadPool(kTuning.workerThreads); };
    // One request per connection, so a client that keeps its connection open does not hold a
    // worker thread between requests.
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(kTuning.readTimeoutSeconds, 0);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
    // Comes after the bind, since the ad preset puts the port into its reply, and before the
    // thread starts, so that the first request already finds its routes.
    LoadPreset(kind);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the loop runs would be missed, and the thread never end.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stopping here ends the thread before the members its handlers use are destroyed. Destroying a
// thread that is still joinable would end the process.
TestWebServer::~TestWebServer() { Stop(); }

std::string TestWebServer::origin() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void TestWebServer::LoadPreset(Kind kind) {
    switch (kind) {
    case Kind::PLAIN:
        break;
    case Kind::SCORE:
        // The login reply alone carries the x-auth header, which is what the NO_X_AUTH fault
        // leaves out.
        SetReply("POST /api/users/login", {200, "{}", "application/json", {{"x-auth", kServerToken}}});
        SetReply("POST /api/scores", {200, "{}", "application/json", {}});
        SetReply("GET /api/scores",
                 {200,
                  R"([{"_id":"a1","facebook_id":"1002","name":"Kebede Alemu","score":5400},)"
                  R"({"_id":"a2","facebook_id":"1003","name":"Hana Tesfaye","score":3100}])",
                  "application/json",
                  {}});
        break;
    case Kind::GRAPH: {
        SetReply("GET /me", {200, R"({"first_name":"Almaz","id":"1001"})", "application/json", {}});
        SetReply("GET /me/friends", {200, R"({"data":[{"id":"1002","name":"Kebede Alemu"}]})", "application/json", {}});
        // Eight bytes of PNG signature and a one-pixel image: enough to be a picture.
        static const unsigned char kPng[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
            0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53,
            0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
            0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
            0x44, 0xae, 0x42, 0x60, 0x82};
        const std::string png(reinterpret_cast<const char*>(kPng), sizeof kPng);
        // The star stands for the id part of the path, so "GET /1002/picture" gets this same
        // image.
        SetReply("GET */picture", {200, png, "image/png", {}});
        break;
    }
    case Kind::AD:
        // The address is on this server's own port, where the preset has no such route. A caller
        // with a file server replaces the reply, as tools/test-servers does.
        SetReply("GET /ad", {200, R"({"id":1,"ad_url":")" + Url("/ghj.mp4") + R"("})", "application/json", {}});
        break;
    case Kind::FILE:
        SetReply("GET /ghj.mp4", {200, FakeVideo(kTuning.fileBytes), "video/mp4", {}});
        break;
    }
}

// Replaces an earlier reply for the route. Handle copies the reply it picks, so a request already
// being answered keeps the old one.
void TestWebServer::SetReply(const std::string& route, CannedReply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[route] = std::move(reply);
}

void TestWebServer::SetFault(const std::string& route, WebFault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_[route] = fault;
}

void TestWebServer::SetFaultEverywhere(WebFault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faultEverywhere_ = fault;
}

// Returns a copy, so the caller can walk through it while new requests are being recorded.
std::vector<RecordedRequest> TestWebServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t TestWebServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

// May be called again, as the destructor does after an explicit stop. The flag is never cleared,
// so a stopped server cannot be started again.
void TestWebServer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
    }
    // The lock is released by now, because a woken Nap must take it to see the flag. Joining with
    // the lock held, or before the wake-up, would wait on handlers that cannot finish.
    wake_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

bool TestWebServer::Nap(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The wait gives up the mutex while it sleeps, so other requests go on. The predicate guards
    // against spurious wake-ups and returns at once if the server is already stopping.
    wake_.wait_until(lock, until, [this] { return stopping_; });
    return !stopping_;
}

void TestWebServer::Handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest record;
    record.method = req.method;
    record.path = req.path;
    for (const auto& [name, value] : req.headers) record.headers[Lower(name)] = value;
    // The path comes without its query, so the query is taken from the raw target.
    if (const auto q = req.target.find('?'); q != std::string::npos) record.query = DecodePairs(req.target.substr(q + 1));
    // A prefix test, so a header that goes on with "; charset=utf-8" still counts as a form.
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) record.form = DecodePairs(req.body);
    record.body = req.body;

    const std::string route = req.method + " " + req.path;
    CannedReply reply{404, R"({"error":"no such route"})", "application/json", {}};
    WebFault fault;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the answer is sent, so a request that hangs or is cut off is counted
        // too.
        requests_.push_back(std::move(record));
        auto found = replies_.find(route);
        // An exact route wins over a pattern. Among patterns the first in key order that fits is
        // taken, and with none the 404 above stays.
        if (found == replies_.end()) {
            for (const auto& [key, value] : replies_) {
                const auto star = key.find('*');
                if (star == std::string::npos) continue;
                const std::string head = key.substr(0, star), tail = key.substr(star + 1);
                if (route.size() >= head.size() + tail.size() && route.rfind(head, 0) == 0 &&
                    route.compare(route.size() - tail.size(), tail.size(), tail) == 0) {
                    found = replies_.find(key);
                    break;
                }
            }
        }
        if (found != replies_.end()) reply = found->second;
        // The route's own fault comes before the general one. Setting NONE on a route therefore
        // exempts it from a fault set everywhere.
        if (auto f = faults_.find(route); f != faults_.end()) {
            fault = f->second;
        } else if (faultEverywhere_) {
            fault = *faultEverywhere_;
        }
    }
    // Called after the lock's scope has closed: Nap locks the same mutex, which is not recursive,
    // and a slow reply would otherwise block the other requests.
    Answer(reply, fault, res);
}

void TestWebServer::Answer(const CannedReply& reply, const WebFault& fault, httplib::Response& res) {
    using K = WebFault::Kind;
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        if (fault.kind == K::NO_X_AUTH && Lower(name) == "x-auth") continue;
        res.set_header(name, value);
    }
    switch (fault.kind) {
    case K::NONE:
    case K::NO_X_AUTH:
        res.set_content(reply.body, reply.contentType);
        return;
    case K::STATUS_CODE:
        res.status = fault.status;
        res.set_content(R"({"error":"test fault"})", "application/json");
        return;
    case K::DELAY:
        if (!Nap(fault.seconds)) {
            res.status = 503;
            return;
        }
        res.set_content(reply.body, reply.contentType);
        return;
    case K::HANG:
        // Each hour-long nap is followed by another, so only Stop ends the loop.
        while (Nap(3600)) {
        }
        res.status = 503;
        return;
    case K::MALFORMED:
        res.set_content(Malform(reply.body, fault.malformed), reply.contentType);
        return;
    case K::DRIP: {
        // The provider runs after Answer has returned, so the body and the count of bytes sent
        // live in shared pointers that it holds.
        auto body = std::make_shared<std::string>(reply.body);
        auto sent = std::make_shared<std::size_t>(0);
        res.set_chunked_content_provider(reply.contentType, [this, body, sent](std::size_t, httplib::DataSink& sink) {
            if (*sent >= body->size()) {
                sink.done();
                return true;
            }
            // The first byte goes out at once and each later one after a pause, so a 3-byte body
            // takes about 2 seconds. Returning false abandons the reply when the server stops.
            if (*sent > 0 && !Nap(kTuning.dripInterval)) return false;
            if (!sink.write(body->data() + *sent, 1)) return false;
            ++*sent;
            return true;
        });
        return;
    }
    case K::RESET: {
        // An empty body could not be cut in half, so a 14-byte one stands in, of which 7 bytes are
        // sent.
        auto body = std::make_shared<std::string>(reply.body.empty() ? std::string("{\"reset\":true}") : reply.body);
        res.set_content_provider(body->size(), reply.contentType,
                                 [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     const std::size_t half = body->size() / 2;
                                     if (offset < half) sink.write(body->data() + offset, half - offset);
                                     return false;  // closes the connection mid-body
                                 });
        return;
    }
    case K::HUGE:
        res.set_content_provider(kTuning.hugeBytes, reply.contentType,
                                 [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     static const std::string chunk(kTuning.hugeChunk, ' ');
                                     (void)offset;
                                     // Limited to what is left of the announced length, so the
                                     // last write cannot run past it. In full 64 KB pieces, the 20
                                     // MB take 320 writes.
                                     return sink.write(chunk.data(), std::min(length, chunk.size()));
                                 });
        return;
    }
}

}  // namespace tovrin_test
