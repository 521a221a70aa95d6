/*
 * Holds what a request asks for and what came back, while WebClient does the transfer;
 * SendWebRequest hands the object over, and client_ stays set as long as a transfer runs.
 */
#include "engine/web/WebRequest.h"

#include <strings.h>

#include "engine/web/WebClient.h"

namespace engine {

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest(Method::GET, std::move(url)));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = std::unique_ptr<WebRequest>(new WebRequest(Method::POST, std::move(url)));
    request->postBody_ = form.Encoded();
    return request;
}

WebRequest::WebRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    // curl holds pointers to this object, so a running transfer must end before the members go.
    if (client_) client_->Cancel(*this);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    headers_.emplace_back(std::move(name), std::move(value));
}

WaitUntil<WebRequest::Done> WebRequest::SendWebRequest() {
    // A second call starts nothing and waits for the same reply.
    if (!sent_) {
        sent_ = true;
        WebClient::Get().Start(*this);
    }
    return WaitUntil<Done>(Done{this});
}

std::optional<std::string_view> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : replyHeaders_) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), key.size()) == 0) return value;
    }
    return std::nullopt;
}

}  // namespace engine
