/*
 * Decides from an address's text alone whether a request may go there. Refusal runs Parse, which
 * leans on curl's own URL parser, and then weighs scheme and host; an empty string means yes. No
 * name is looked up, and the loopback-only switch is one process-wide atomic that Refusal consults
 * on each check of a host off this machine.
 */
#include "engine/web/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

namespace engine {
namespace {

std::atomic<bool> g_loopbackOnly{false};

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// One URL part copied out of curl's parser; empty when the part is missing.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
    // Control characters and blanks have no business in an address; curl would reject some,
    // a server might read others as a second line.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return std::nullopt;
    }
    CURLU* parsed = curl_url();
    if (!parsed) return std::nullopt;
    // curl needs a terminated string, which a string_view does not promise; the loop above has
    // already turned away embedded NULs that would cut it short.
    const std::string text(url);
    std::optional<WebAddress> out;
    // With no flags curl neither guesses nor defaults a scheme, so "example.com/a" fails here.
    if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        WebAddress a;
        a.scheme_ = Lower(Part(parsed, CURLUPART_SCHEME));
        a.host_ = Lower(Part(parsed, CURLUPART_HOST));
        a.path_ = Part(parsed, CURLUPART_PATH);
        if ((a.scheme_ == "http" || a.scheme_ == "https") && !a.host_.empty()) out = std::move(a);
    }
    curl_url_cleanup(parsed);
    return out;
}

bool WebAddress::IsLoopbackHost(std::string_view host) {
    std::string h = Lower(host);
    // The fully qualified form "localhost." counts as "localhost".
    if (!h.empty() && h.back() == '.') h.pop_back();
    if (h == "localhost") return true;
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

std::string WebAddress::Refusal(std::string_view url) {
    const auto address = Parse(url);
    if (!address) return "not an http or https address";
    const bool loopback = address->loopback();
    if (address->scheme() != "https" && !loopback) return "plain http to " + address->host() + " (https only off this machine)";
    if (!loopback && restrictedToLoopback()) return address->host() + " is not on this machine, and this run stays on it";
    return {};
}

void WebAddress::RestrictToLoopback(bool on) { g_loopbackOnly.store(on); }
bool WebAddress::restrictedToLoopback() { return g_loopbackOnly.load(); }

}  // namespace engine
