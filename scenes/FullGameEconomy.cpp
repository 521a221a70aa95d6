/*
 * Builds the pick-up sounds, the particle burst on the runner and the meter on the HUD. The three
 * parts don't depend on one another, but the meter needs the screen's HUD panel and is left out
 * without it. Within the meter, one animator serves both the meter's object and the bar below it,
 * and the level driver gets a reference to the finished meter.
 */
#include "scenes/FullGameEconomy.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/hud/EnergyBarAnimationManager.h"
#include "game/hud/GUIManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/KoloBar.h"
#include "game/powerups/KoloConsumeEffect.h"
#include "game/powerups/KoloMeter.h"
#include "scenes/ScreenParts.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;

// The meter's animations: the energy pulse, the full meter's bobbing hint and the bar's
// particles while it moves.
std::shared_ptr<const engine::AnimatorController> MeterController() {
    // Created on first use and shared from then on, so a rebuilt scene reuses the same states.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("KoloMeter");
        c->AddTrigger("EnergyBarAnimate");
        c->AddTrigger("BobbingAnimation");
        c->AddBool("showParticles");
        c->AddState("Idle", 1.0f, true);
        c->AddState("Pulse", 0.4f);
        c->AddState("Bobbing", 0.6f);
        // Both animations start from Idle and return to it once they have played through. No
        // transition joins Pulse and Bobbing directly, so one has to finish before the other can
        // start.
        c->AddTransition("Idle", "Pulse").If("EnergyBarAnimate");
        c->AddTransition("Pulse", "Idle").ExitTime(1);
        c->AddTransition("Idle", "Bobbing").If("BobbingAnimation");
        c->AddTransition("Bobbing", "Idle").ExitTime(1);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void BuildSounds(const FullGameValues::Economy& values, const EconomyHooks& hooks) {
    // Both clips get the same length from a single value.
    hooks.audio->koloClip = engine::AudioClip::Create("KoloPickup", values.pickupClipSeconds);
    hooks.audio->gemClip = engine::AudioClip::Create("GemPickup", values.pickupClipSeconds);
}

void BuildConsumeEffect(const FullGameValues::Economy& values, GameObject* runner) {
    GameObject* effect = GameObject::Create("KoloConsumeEffect", runner);
    auto* burst = effect->AddComponent<engine::ParticleSystem>();
    // A single burst that waits to be started. Duration and lifetime are equal, so with 0.5
    // seconds a particle born at the very end is gone after about 1 second.
    burst->main().loop(false);
    burst->main().playOnAwake(false);
    burst->main().duration(values.burstSeconds);
    burst->main().startLifetime(values.burstSeconds);
    effect->AddComponent<KoloConsumeEffect>();
}

// The meter's object holds the meter, its energy pulse and its hint; the bar is a child
// that grows up from the meter's lower edge.
void BuildMeter(const FullGameValues::Economy& values, const EconomyHooks& hooks) {
    GameObject* hud = hooks.screen ? hooks.screen->hudPanel.get() : nullptr;
    // Without a screen or HUD the meter is skipped silently, while the sounds and the burst are
    // still there.
    if (!hud) return;
    GameObject* meterObject = GameObject::Create("KoloMeter", hud);
    Box(meterObject, values.meter);
    auto* backing = meterObject->AddComponent<engine::Image>();
    backing->color(values.meterBacking);
    backing->raycastTarget(false);
    // Has to be added before the bar is set up, because the bar looks this animator up on the
    // meter's object.
    meterObject->AddComponent<engine::Animator>(MeterController());
    meterObject->AddComponent<EnergyBarAnimationManager>();
    auto* meter = meterObject->AddComponent<KoloMeter>();
    meter->koloIncrement = values.koloIncrement;
    meter->hintAnimation = meterObject->AddComponent<ScaffoldingAnimationManager>();

    GameObject* barObject = GameObject::Create("KoloBar", meterObject);
    // The bar is as wide as the meter and starts at its base height; the same base height is given
    // to the bar component below, so the two agree from the start.
    auto* barRect = Box(barObject, {0, 0, values.meter.width, values.barBaseHeight});
    auto* fill = barObject->AddComponent<engine::Image>();
    fill->color(values.barFill);
    fill->raycastTarget(false);
    fill->material(engine::Material::Create("KoloBarFill", "UI/Fill"));
    auto* bar = barObject->AddComponent<KoloBar>();
    bar->fillImage = fill;
    bar->barRect = barRect;
    // The image listed for fading is the meter's backing, not the bar's own fill.
    bar->fadeImages.emplace_back(backing);
    bar->animator = meterObject->GetComponent<engine::Animator>();
    bar->baseHeight = values.barBaseHeight;
    bar->fullHeight = values.barFullHeight;
    bar->growThreshold = values.barGrowThreshold;
    meter->koloBar = bar;
    // The driver is optional here: without one, the meter is still built, but no driver refers to
    // it.
    if (auto* driver = hooks.runManager->GetComponent<Level1GameManager>()) driver->koloMeter = meter;
}

}  // namespace

void BuildKoloEconomy(const FullGameValues::Economy& values, const EconomyHooks& hooks) {
    BuildSounds(values, hooks);
    BuildConsumeEffect(values, hooks.runner);
    BuildMeter(values, hooks);
}

}  // namespace tovrin::scenes
