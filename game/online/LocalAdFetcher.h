#pragma once
// Asks the house-ad server which ad to show: one GET to adServerUrl, whose JSON reply names
// the ad's address. The listener gets that address, or "" when the request failed or the
// reply is not a usable ad. Nothing is cached or retried; each FetchAd is its own request.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace tovrin {

class LocalAdFetcher : public engine::Component {
public:
    class AdUrlCallback {
    public:
        virtual ~AdUrlCallback() = default;
        virtual void OnAdUrl(const std::string& url) = 0;
    };

    // Scene value, filled from the online settings; empty leaves house ads off.
    std::string adServerUrl;

    void FetchAd(AdUrlCallback* listener);
    engine::Routine FetchRoutine(engine::Ref<AdUrlCallback> listener);

    // The ad's address in a reply, or "" with why not in `why`.
    static std::string AdUrlOf(const std::string& replyText, std::string& why);

private:
    engine::LogOnce noAddressLog;
};

}  // namespace tovrin
