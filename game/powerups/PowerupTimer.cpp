#include "game/powerups/PowerupTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"

namespace tovrin {
namespace {

struct CountdownTuning {
    float stepSeconds = 0.5f;  // game seconds between two fill steps
    // Each step spends a little more than its share, so the fill empties just before the
    // power-up itself ends.
    float stepShare = 0.53f;
};
constexpr CountdownTuning kCountdown{};

}  // namespace

void PowerupTimer::Start() {
    if (GameManager* manager = GameManager::instance.get()) manager->AddRunEndedListener(this);
}

// Hiding pauses a countdown; showing the widget again goes on where it stood.
void PowerupTimer::OnEnable() {
    if (!hintAnimator) hintAnimator = GetComponent<ScaffoldingAnimationManager>();
    if (!startingCountdown && progress < 1 && !countdown.IsRunning()) countdown = StartRoutine(CountdownRoutine());
}

void PowerupTimer::OnDisable() { StopRoutine(countdown); }

void PowerupTimer::OnRunEnded() {
    if (countdown.IsRunning()) {
        StopRoutine(countdown);
        progress = 1;
    }
    gameObject()->SetActive(false);
}

void PowerupTimer::RemapReferences(const engine::CloneMap& map) { map.MapAll(fillImage, hintAnimator); }

void PowerupTimer::StartCountdown(float seconds) {
    PlayHint();
    totalSeconds = seconds;
    progress = 0;
    stepPerSecond = 1 / seconds;
    // Shown here without OnEnable's resume, which would spend a first step twice.
    if (!gameObject()->activeInHierarchy()) {
        startingCountdown = true;
        gameObject()->SetActive(true);
        startingCountdown = false;
    }
    if (countdown.IsRunning()) StopRoutine(countdown);
    // Hidden with its screen (the HUD shows a moment after the run begins), the widget waits:
    // hiding holds a countdown, and showing it starts this one from full.
    if (!gameObject()->activeInHierarchy()) {
        engine::Debug::Log("PowerupTimer \"" + name() + "\": hidden with its screen; the countdown starts when it shows");
        return;
    }
    countdown = StartRoutine(CountdownRoutine());
}

void PowerupTimer::Stop() {
    if (!countdown.IsRunning()) return;
    StopRoutine(countdown);
    if (hideWhenDone) gameObject()->SetActive(false);
}

void PowerupTimer::PlayHint() {
    if (ScaffoldingAnimationManager* hint = hintAnimator.get()) {
        hint->PlayZoomInOut();
    } else if (missingHintLog.First()) {
        engine::Debug::LogWarning("PowerupTimer \"" + name() + "\": no hint animator; the countdown runs without its hint");
    }
}

engine::Routine PowerupTimer::CountdownRoutine() {
    while (progress <= 1) {
        progress += stepPerSecond * kCountdown.stepShare;
        if (engine::Image* fill = fillImage.get()) fill->fillAmount(1 - progress);
        co_await engine::WaitForSeconds{kCountdown.stepSeconds};
    }
    countdown.Clear();
    if (hideWhenDone) gameObject()->SetActive(false);
}

void PowerupTimer::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, fillImage, "no fill image: the countdown shows nothing");
    if (!hintAnimator && !GetComponent<ScaffoldingAnimationManager>()) {
        out.emplace_back("no hint animator: the countdown runs without its hint");
    }
}

}  // namespace tovrin
