/*
 * Builds the scene in SetUp and leaves pointers to its parts for the tests, which act through the
 * run manager or the parts and read back values, journal entries and recorded sounds. The saved
 * progress is built first, then the rest in a second build that a derived fixture extends through
 * BuildMore. One step follows before the journal registers itself, which puts it behind listeners
 * that registered during the build or that step. No level is started here; tests that need one
 * call StartLevel themselves.
 */
#pragma once
// The Kolo economy's scene: the real run manager and power-up manager on a sandboxed saved
// progress, a level with a checkpoint, the runner with two overlapping colliders, the pick-up
// sounds, the Kolo meter with its bar, energy animation and hint, and a journal of the
// Kolo, Kolo-stack and meter-full events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/WorldAudioManager.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/hud/EnergyBarAnimationManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/KoloBar.h"
#include "game/powerups/KoloMeter.h"
#include "game/powerups/PowerUp.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "game/world/Mover.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/AudioRig.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/RecordingPowerUps.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {

// Events in the order they came, with the meter's value as each was told.
class EconomyJournal : public engine::Component,
                       public tovrin::IKoloCollectedListener,
                       public tovrin::IKoloStackCollectedListener,
                       public tovrin::IKoloMeterFullListener {
public:
    void OnKoloCollected() override { events.push_back("kolo"); }
    // The amount is part of the entry, so a stack of 25 reads "stack 25".
    void OnKoloStackCollected(int amount) override { events.push_back("stack " + std::to_string(amount)); }
    void OnKoloMeterFull() override { events.push_back("full"); }
    // Matches whole entries only: Count("stack") is 0 even after a "stack 25".
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : events) n += e == what ? 1 : 0;
        return n;
    }
    std::vector<std::string> events;
};

// A checkpoint of some kind other than the egg's.
class OtherCheckPoint : public tovrin::CheckPoint {
public:
    // Nothing happens on Begin, and the other overrides return inherited fields as they stand.
    // Tests use the class for its type, to tell it from an egg checkpoint.
    void Begin() override {}
    tovrin::DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }
};

// The meter, bar and hint animators share this one controller, so it declares the parameters of
// all three: EnergyBarAnimate is read on the meter, showParticles on the bar and BobbingAnimation
// on the hint. It is built on the first call and is const from then on.
inline std::shared_ptr<const engine::AnimatorController> MeterController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Meter");
        c->AddTrigger("EnergyBarAnimate");
        c->AddTrigger("BobbingAnimation");
        c->AddBool("showParticles");
        c->AddState("Idle", 1.0f, true);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

class KoloScene : public SceneFixture {
protected:
    static constexpr float kRunSpeed = 30;

    // Fixtures that override SetUp call this one first, since the pointers below are null until
    // Build has run.
    void SetUp() override { Build(); }

    void Build() {
        BeginBuild();
        // The saved progress gets a build of its own, completed before the game objects that work
        // on it are made.
        Make("PersistentManager")->AddComponent<tovrin::PersistentManager>();
        EndBuild();
        BeginBuild();
        auto* controller = Make("GameController");
        controller->tag(std::string(tovrin::tags::kGameController));
        driver = controller->AddComponent<tovrin::Level1GameManager>();
        powerUps = controller->AddComponent<RecordingPowerUps>();
        level = controller->AddComponent<RecordingLevel>();
        driver->mLevels.push_back(level);
        driver->runSpeed = kRunSpeed;

        runner = Make("Tovrin");
        runner->tag(std::string(tovrin::tags::kTovrin));
        runner->AddComponent<engine::Rigidbody>()->isKinematic(true);
        body = runner->AddComponent<engine::BoxCollider>(engine::Vector3{6, 8, 6}, engine::Vector3{0, 4, 0});
        auto* head = Make("TovrinHead", runner);
        // Body and head carry the same tag, so a contact with either one counts as the runner.
        // That is what lets a single pick-up be touched twice in one step.
        head->tag(std::string(tovrin::tags::kTovrin));
        // The body's box is centred at height 4 and the head's at height 6, so a coin of radius 2
        // at height 5 over the runner reaches both.
        headCollider = head->AddComponent<engine::BoxCollider>(engine::Vector3{4, 4, 4}, engine::Vector3{0, 6, 0});
        headCollider->isTrigger(true);
        driver->player = runner;

        auto* audioObject = Make("Audio");
        audio = audioObject->AddComponent<tovrin::WorldAudioManager>();
        tovrin_test::AddAudioRig();
        // These names come back in the strings that Clips() returns, so a rename here changes the
        // expected sounds in the tests.
        audio->koloClip = engine::AudioClip::Create("KoloClip", 0.2f);
        audio->gemClip = engine::AudioClip::Create("GemClip", 0.2f);

        auto* canvas = Make("Hud");
        canvas->AddComponent<engine::Canvas>();
        auto* meterObject = Make("KoloMeter", canvas);
        meterObject->AddComponent<engine::RectTransform>();
        meterAnimator = meterObject->AddComponent<engine::Animator>(MeterController());
        energyAnimation = meterObject->AddComponent<tovrin::EnergyBarAnimationManager>();
        meter = meterObject->AddComponent<tovrin::KoloMeter>();
        auto* barObject = Make("KoloBar", meterObject);
        barRect = barObject->AddComponent<engine::RectTransform>();
        // The width of 30 must survive every redraw; the height of 40 equals the bar's base height
        // set below.
        barRect->sizeDelta({30, 40});
        fill = barObject->AddComponent<engine::Image>();
        fill->material(engine::Material::Create("KoloBarFill"));
        barAnimator = barObject->AddComponent<engine::Animator>(MeterController());
        bar = barObject->AddComponent<tovrin::KoloBar>();
        bar->fillImage = fill;
        bar->barRect = barRect;
        bar->animator = barAnimator;
        // Between 20 and 100 points the bar grows by 160, which is 2 units of height for each
        // point: 60 points give 40 + 2 * 40 = 120. The expected heights in the bar tests follow
        // from these three values.
        bar->baseHeight = 40;
        bar->fullHeight = 200;
        bar->growThreshold = 20;
        for (int i = 0; i < 2; ++i) {
            auto* fade = Make("Fade", barObject)->AddComponent<engine::Image>();
            // The three colour channels differ, and the bar tests compare green with 0.4 after a
            // redraw that may change only the alpha.
            fade->color({0.2f, 0.4f, 0.6f, 1});
            bar->fadeImages.emplace_back(fade);
        }
        meter->koloBar = bar;
        auto* hintObject = Make("Hint", canvas);
        hintAnimator = hintObject->AddComponent<engine::Animator>(MeterController());
        meter->hintAnimation = hintObject->AddComponent<tovrin::ScaffoldingAnimationManager>();
        driver->koloMeter = meter;

        journal = Make("Journal")->AddComponent<EconomyJournal>();
        // Runs before EndBuild, so a derived fixture's objects belong to the same build, and after
        // the runner exists, so they can be attached to it.
        BuildMore();
        EndBuild();
        // The step comes before the journal registers, so the meter is already in the
        // Kolo-collected list. With the journal ahead of it, the last "kolo" would be written
        // before "full" and the order check in the meter tests would fail.
        Step();
        driver->AddKoloCollectedListener(journal);
        driver->AddKoloMeterListener(journal);
        driver->AddKoloStackCollectedListener(journal);
    }

    // Inside the build: a test's own objects.
    virtual void BuildMore() {}

    // A coin of `kind` on the track at `at`, carried by its own mover, started.
    tovrin::Kolo* PlaceCoin(const engine::Vector3& at, tovrin::CurrencyKind kind = tovrin::CurrencyKind::KOLO,
                            std::string_view tag = tovrin::tags::kKolo) {
        auto* object = Make("Coin");
        object->tag(std::string(tag));
        object->transform()->position(at);
        object->AddComponent<engine::SphereCollider>(2.0f)->isTrigger(true);
        // The mover may carry the coin during the step below, so a test that needs an exact place
        // sets the position again afterwards.
        object->AddComponent<tovrin::Mover>()->startIfRunning = true;
        auto* coin = object->AddComponent<tovrin::Kolo>();
        // The kind is set before the coin's first step, so it does not run a frame as the wrong
        // currency.
        coin->kind = kind;
        Step();
        return coin;
    }

    // The game seconds on the frame grid after `start`.
    void StepTo(double start, double seconds) {
        while (engine::Time::time() < start + seconds - 1e-6) Step();
    }

    // Valid only after Build has made the PersistentManager, as the instance is dereferenced
    // without a check.
    static tovrin::PersistentManager& Saved() { return *tovrin::PersistentManager::GetInstance(); }

    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        // Keeps the first three characters of the volume, cut and not rounded: 0.5 is written as
        // "0.500000" and becomes "0.5", and 0.59 would become "0.5" too.
        for (const auto& e : sounds.Played()) out.push_back(e.clipName + " " + std::to_string(e.volume).substr(0, 3));
        return out;
    }

    // Constructed with the fixture and so before SetUp, which means the sandbox is in place when
    // the PersistentManager is made.
    tovrin::test::StoreSandbox sandbox;
    tovrin::Level1GameManager* driver = nullptr;
    RecordingPowerUps* powerUps = nullptr;
    RecordingLevel* level = nullptr;
    engine::GameObject* runner = nullptr;
    engine::BoxCollider* body = nullptr;
    engine::BoxCollider* headCollider = nullptr;
    tovrin::WorldAudioManager* audio = nullptr;
    engine::Animator* meterAnimator = nullptr;
    tovrin::EnergyBarAnimationManager* energyAnimation = nullptr;
    tovrin::KoloMeter* meter = nullptr;
    engine::RectTransform* barRect = nullptr;
    engine::Image* fill = nullptr;
    engine::Animator* barAnimator = nullptr;
    tovrin::KoloBar* bar = nullptr;
    engine::Animator* hintAnimator = nullptr;
    EconomyJournal* journal = nullptr;
    // Records from the fixture's construction on; a test that cares about one pick-up clears it
    // just before.
    engine::AudioRecorder sounds;
};

}  // namespace tovrin_test
