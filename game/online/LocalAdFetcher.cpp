/*
 * Asks a house-ad server for one ad and passes the listener an address, or an empty text when
 * there is none. The routine waits for the reply, AdUrlOf judges its text, and each path ends in
 * the same OnAdUrl call.
 */
#include "game/online/LocalAdFetcher.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"

namespace tovrin {

// The listener is wrapped in a Ref because the answer arrives after a wait; the routine checks it
// again before calling.
void LocalAdFetcher::FetchAd(AdUrlCallback* listener) { StartRoutine(FetchRoutine(engine::Ref<AdUrlCallback>(listener))); }

std::string LocalAdFetcher::AdUrlOf(const std::string& replyText, std::string& why) {
    const nlohmann::json reply = nlohmann::json::parse(replyText, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        why = "the reply is not a JSON object";
        return {};
    }
    const auto id = reply.find("id");
    if (id == reply.end() || id->is_null()) {
        why = "the reply has no id";
        return {};
    }
    const auto adUrl = reply.find("ad_url");
    if (adUrl == reply.end() || !adUrl->is_string() || adUrl->get<std::string>().empty()) {
        why = "the reply has no ad_url text";
        return {};
    }
    const std::string url = adUrl->get<std::string>();
    const auto address = engine::WebAddress::Parse(url);
    // An address on this machine passes with another scheme, so a local server can be used without
    // https.
    if (!address || (address->scheme() != "https" && !address->loopback())) {
        why = "the ad_url is not an https address";
        return {};
    }
    return url;
}

engine::Routine LocalAdFetcher::FetchRoutine(engine::Ref<AdUrlCallback> listener) {
    std::string found;
    if (adServerUrl.empty()) {
        if (noAddressLog.First()) engine::Debug::Log(engine::Debug::PrefixFor(*this) + "no ad server address; house ads are off");
    } else {
        auto request = engine::WebRequest::Get(adServerUrl);
        request->SetRequestHeader("Content-Type", "application/json");
        co_await request->SendWebRequest();
        std::string why;
        if (!request->error().empty()) {
            why = "the request failed";
        } else if (!request->succeeded()) {
            why = "the server answered " + std::to_string(request->responseCode());
        } else {
            found = AdUrlOf(request->text(), why);
        }
        if (found.empty()) {
            engine::Debug::Log(engine::Debug::PrefixFor(*this) + "no house ad: " + why);
        } else {
            engine::Debug::Log(engine::Debug::PrefixFor(*this) + "house ad at " + found);
        }
    }
    // Reached with the empty text as well, so a listener that waits for an answer is not left
    // hanging.
    if (AdUrlCallback* l = listener.get()) l->OnAdUrl(found);
}

}  // namespace tovrin
