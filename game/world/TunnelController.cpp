/*
 * Plays a timed trip through a tunnel: a flash, a switch from the main camera to the tunnel's, a
 * second flash, then the underground scenery toggled and the main camera restored. EnterTunnel
 * starts one routine per trip, using the references Start has filled. Trips may overlap, so
 * runningTransitions counts those begun and inTunnel those past their first wait; the last to
 * leave puts the cameras back.
 */
#include "game/world/TunnelController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/TunnelWarp.h"

namespace tovrin {

engine::Ref<TunnelController> TunnelController::instance;

std::shared_ptr<const engine::AnimatorController> TunnelController::TunnelStates() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Tunnel");
        c->AddTrigger("TriggerFlashLight");
        c->AddState("Dark", 1.0f, true);
        // Shares kCueSeconds with the routine's waits, so the flash and the camera switch stay in
        // step if it changes.
        c->AddState("Flash", kCueSeconds, false);
        c->AddAnyStateTransition("Flash").If("TriggerFlashLight");
        c->AddTransition("Flash", "Dark").ExitTime(1.0f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The first controller wins; once its object is gone the instance reads empty, so the
// controller of a scene loaded again takes the place.
void TunnelController::Awake() {
    if (instance.get()) return;
    instance = this;
    if (engine::GameObject* scenery = undergroundScenery.get()) scenery->SetActive(false);
}

void TunnelController::OnDestroy() {
    // A controller that lost the place in Awake must not clear the winner's entry when it goes.
    if (instance.get() == this) instance.reset();
}

void TunnelController::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(undergroundScenery);
    tunnelWarp.reset();
    tunnelCamera.reset();
    tunnelInstance.reset();
    tunnelAnimator.reset();
    mainCamera.reset();
}

void TunnelController::Start() {
    tunnelWarp = GetComponent<TunnelWarp>();
    if (engine::GameObject* source = tunnelTemplate.get()) {
        TunnelWarp* warp = tunnelWarp.get();
        // The warp is looked up before this because its tunnelRoot becomes the parent; without a
        // warp the tunnel gets none.
        tunnelInstance = engine::Instantiate(source, warp ? warp->tunnelRoot.get() : nullptr);
        tunnelAnimator = tunnelInstance.get()->GetComponent<engine::Animator>();
    }
    tunnelCamera = GetComponentInChildren<engine::Camera>();
}

void TunnelController::Flash() {
    if (engine::Animator* animator = tunnelAnimator.get()) animator->SetTrigger(kFlashLight);
}

void TunnelController::EnterTunnel(float duration) {
    Flash();
    if (TunnelWarp* warp = tunnelWarp.get()) warp->SetWarping(true);
    // From the first transition on the tunnel stays drawn.
    if (auto* look = GetComponentInChildren<engine::MeshRenderer>()) look->enabled(true);
    // Counted before the routine's first wait, so an earlier trip that ends during that wait sees
    // this one coming.
    ++runningTransitions;
    StartRoutine(TransitionRoutine(duration));
}

engine::Routine TunnelController::TransitionRoutine(float duration) {
    // The three waits are the cue, duration minus the cue, and the cue again. If the cue were 1, a
    // duration of 5 would wait 1 + 4 + 1 = 6 seconds, 5 of them inside the tunnel.
    const float middleWait = duration - kCueSeconds;
    co_await engine::WaitForSeconds{kCueSeconds};

    // A transition that starts while another shows the tunnel finds the main camera off;
    // the one it keeps is the camera from before the first.
    if (inTunnel++ == 0) mainCamera = engine::Camera::main();
    if (engine::Camera* main = mainCamera.get()) main->enabled(false);
    if (engine::Camera* camera = tunnelCamera.get()) camera->enabled(true);
    if (TunnelWarp* warp = tunnelWarp.get()) warp->ShowMarker();

    co_await engine::WaitForSeconds{middleWait};
    Flash();
    co_await engine::WaitForSeconds{duration - middleWait};

    // A toggle: Awake hid the scenery, so the first trip shows it and the next one hides it.
    if (engine::GameObject* scenery = undergroundScenery.get()) scenery->SetActive(!scenery->activeSelf());
    --runningTransitions;
    if (--inTunnel > 0) co_return;
    if (engine::Camera* main = mainCamera.get()) main->enabled(true);
    if (TunnelWarp* warp = tunnelWarp.get()) {
        warp->HideMarker();
        // A trip still in its first wait is in this count but not in inTunnel; the main camera
        // returns meanwhile, yet the warp stays on for it.
        if (runningTransitions == 0) warp->SetWarping(false);
    }
    if (engine::Camera* camera = tunnelCamera.get()) camera->enabled(false);
}

void TunnelController::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, tunnelTemplate, "no tunnel template: the egg dive shows no tunnel");
    engine::ReportUnset(out, undergroundScenery, "no underground scenery: the dive lands in an empty world");
    engine::ReportUnset(out, tunnelWarp, "no tunnel warp: the tunnel does not bend");
    engine::ReportUnset(out, tunnelCamera, "no tunnel camera: the tunnel is never seen");
}

}  // namespace tovrin
