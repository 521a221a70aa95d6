/*
 * Asks the linked fetcher for an ad when the component starts and passes itself as the callback,
 * so an address that arrives is logged by OnAdUrl; without a fetcher it warns instead.
 */
#include "game/diagnostics/AdExample.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tovrin {

void AdExample::RemapReferences(const engine::CloneMap& map) { map.MapAll(adFetcher); }

void AdExample::Start() {
    if (LocalAdFetcher* fetcher = adFetcher.get()) {
        fetcher->FetchAd(this);
    } else {
        engine::Debug::WarnFor(*this, "has no ad fetcher; asks for no ad");
    }
}

void AdExample::OnAdUrl(const std::string& url) {
    engine::Debug::Log(engine::Debug::PrefixFor(*this) + "received ad url \"" + url + "\"");
}

}  // namespace tovrin
