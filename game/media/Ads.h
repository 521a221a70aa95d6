#pragma once
// The rewarded video ads. No ads service is wired in yet: a show reports the result the scene
// (or a test) scripted for it, a moment later and from its own routine, as the service's
// result callback would.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace tovrin {

class Ads : public engine::Component {
public:
    // What the ads service reports for a show.
    enum ShowResult : int { FAILED = 0, SKIPPED = 1, FINISHED = 2 };

    Ads() = default;
    // A copy keeps the scene values and has shown nothing.
    Ads(const Ads& other) : Component(other), scriptedResult(other.scriptedResult), resultDelay(other.resultDelay) {}

    // The first Ads created in the scene.
    static Ads* Instance() { return instance.get(); }

    void Awake() override;

    // Shows the rewarded placement; the action runs on a Finished result. It stays kept and
    // runs again on a later Finished result until another call replaces it.
    void ShowAdsWithCallBack(std::function<void()> action);
    // The service's result callback.
    void OnAdResult(int result);

    int ShowsRequested() const { return showsRequested; }

    // Scene values.
    // What the stand-in service reports for every show (a ShowResult value).
    int scriptedResult = FINISHED;
    // Real seconds from a show to its result; 0 reports at the next frame.
    float resultDelay = 0;

private:
    engine::Routine ReportResult(int result);

    std::function<void()> rewardAction;
    engine::RoutineHandle pendingResult;
    int showsRequested = 0;
    static engine::Ref<Ads> instance;
};

}  // namespace tovrin
