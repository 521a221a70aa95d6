#include "game/media/Ads.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace tovrin {
namespace {

constexpr const char* kRewardedPlacement = "rewardedVideo";

}  // namespace

engine::Ref<Ads> Ads::instance;

void Ads::Awake() {
    // A second Ads in the scene starts its own service but does not take over.
    if (!instance) instance = this;
}

void Ads::ShowAdsWithCallBack(std::function<void()> action) {
    ++showsRequested;
    // One show at a time: a second request replaces the one still waiting for its result.
    StopRoutine(pendingResult);
    pendingResult = StartRoutine(ReportResult(scriptedResult));
    rewardAction = std::move(action);
}

engine::Routine Ads::ReportResult(int result) {
    co_await engine::WaitForSecondsRealtime{resultDelay};
    OnAdResult(result);
}

void Ads::OnAdResult(int result) {
    switch (result) {
        case FINISHED:
            if (rewardAction) rewardAction();
            break;
        case SKIPPED:
            engine::Debug::Log(std::string("Ads: the ") + kRewardedPlacement + " video was skipped; no reward");
            break;
        case FAILED:
            engine::Debug::Log(std::string("Ads: the ") + kRewardedPlacement + " video failed; no reward");
            break;
        default:
            break;
    }
}

}  // namespace tovrin
