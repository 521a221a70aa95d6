#pragma once
// The HUD widget that shows how much of one power-up is left: a filled image that runs
// from full to empty in half-second steps of game time. It times itself once started.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class Image;
}

namespace tovrin {

class ScaffoldingAnimationManager;

class PowerupTimer : public engine::Component, public IRunEndedListener {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Stops the countdown for good and hides the widget.
    void OnRunEnded() override;
    void ReportConfiguration(std::vector<std::string>& out) const override;
    void RemapReferences(const engine::CloneMap& map) override;

    // From full: plays the hint, shows the widget, and (re)starts the one countdown.
    void StartCountdown(float seconds);
    // Leaves the fill where it stands; hides the widget when hideWhenDone is set.
    void Stop();
    void PlayHint();

    bool IsCounting() const { return countdown.IsRunning(); }

    // Scene values.
    engine::Ref<engine::Image> fillImage;
    bool hideWhenDone = false;
    engine::Ref<ScaffoldingAnimationManager> hintAnimator;  // else the one on the widget

    // State.
    float totalSeconds = 0;
    float progress = 1;  // spent part; over once above 1
    float stepPerSecond = 0;

private:
    engine::Routine CountdownRoutine();

    engine::RoutineHandle countdown;
    engine::LogOnce missingHintLog;
    bool startingCountdown = false;
};

}  // namespace tovrin
