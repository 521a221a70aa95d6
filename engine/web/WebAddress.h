#pragma once
// Which addresses the game may talk to: https anywhere, plain http only to this machine.
// Every request and every redirect is checked here before a connection is opened.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class WebAddress {
public:
    // Null when the text is no absolute http or https URL.
    static std::optional<WebAddress> Parse(std::string_view url);
    // 127.0.0.0/8, ::1 (with or without brackets) and "localhost".
    static bool IsLoopbackHost(std::string_view host);
    // Empty when the game may request this address, else why not (for the log).
    static std::string Refusal(std::string_view url);
    // Refusals also turn away every host but this machine's; tests and automatic runs set it.
    static void RestrictToLoopback(bool on);
    static bool restrictedToLoopback();

    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; }
    // The path without the query, so the log never shows what a query carries.
    const std::string& path() const { return path_; }
    bool loopback() const { return IsLoopbackHost(host_); }
    // "host/path", how the log names a request.
    std::string ForLog() const { return host_ + path_; }

private:
    std::string scheme_;
    std::string host_;
    std::string path_;
};

}  // namespace engine
