/*
 * Provides the scene in which the power-up manager's tests run, along with the helpers that move
 * time and read results. SetUp calls Build, which creates the objects, connects them to the
 * manager's fields, runs one frame and then registers the journal with the run manager. A test
 * switches power-ups on the manager, moves the game clock with StepTo, and reads the journal, the
 * widgets or the panel's counter. The object pointers are filled in by Build and are null before
 * it.
 */
#pragma once
// A run manager's object with the real power-up manager, its eight countdown widgets,
// effects, magnet trigger and lightning breaker, on a sandboxed saved progress; and a
// journal of the shield, magnet and dash events.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/PersistentManager.h"
#include "game/powerups/LightningPower.h"
#include "game/powerups/Magnet.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/PowerupTimer.h"
#include "game/powerups/SpecialPowerupsManager.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "game/world/TunnelController.h"
#include "tests/support/TestRunManager.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"
#include "game/core/Tags.h"

namespace tovrin_test {

struct StateEvent {
    std::string what;  // "shield", "magnet" or "dash"
    bool on;
    double gameTime;
};

// Keeps events in the order they arrive. Build registers it after the first frame, so
// notifications sent while the scene starts are not recorded.
class StateJournal : public engine::Component,
                     public tovrin::IShieldStateListener,
                     public tovrin::IMagnetStateListener,
                     public tovrin::IDashStateListener {
public:
    void OnShieldStateChanged(bool on) override { Record("shield", on); }
    void OnMagnetStateChanged(bool on) override { Record("magnet", on); }
    void OnDashStateChanged(bool on) override { Record("dash", on); }
    // Returns a copy of the matching events, so a result held by a test does not grow or become
    // invalid when more events arrive.
    std::vector<StateEvent> Of(const std::string& what) const {
        std::vector<StateEvent> out;
        for (const StateEvent& e : events) {
            if (e.what == what) out.push_back(e);
        }
        return out;
    }
    std::vector<StateEvent> events;

private:
    void Record(const char* what, bool on) { events.push_back({what, on, engine::Time::time()}); }
};

// Counts the refresh requests and does not call the base method, so the panel needs no text
// objects in this scene.
class RefreshCounter : public tovrin::SpecialPowerupsManager {
public:
    void refreshTexts() override { ++refreshes; }
    int refreshes = 0;
};

inline std::shared_ptr<const engine::AnimatorController> HintController() {
    // Built on the first call and then shared by all eight widgets. The trigger name must match
    // the one HintPlayed looks up.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Hint");
        c->AddTrigger("ZoomInOut");
        c->AddState("Idle", 1.0f, true);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

class PowerUpScene : public tovrin_test::SceneFixture {
protected:
    // A frame covers 0.05 game seconds at normal speed and 0.1 at double speed, so times given in
    // tenths fall on a frame in both. StepTo's small tolerance keeps rounding in the summed frames
    // from costing one frame too many.
    static constexpr double kFrame = 0.05;

    // The timers' order in `timers`.
    enum Timer : int { MAGNET, SHIELD, EGG, BONE, DASH, FEATHER, FIRE, LIGHTNING, TIMER_COUNT };

    void SetUp() override { Build(); }

    // Inside a build: more objects for a test's own needs.
    virtual void BuildMore() {}

    void Build() {
        SetFrameLength(kFrame);
        BeginBuild();
        Make("PersistentManager")->AddComponent<tovrin::PersistentManager>();
        auto* controller = Make("GameController");
        controller->tag(std::string(tovrin::tags::kGameController));
        runManager = controller->AddComponent<TestRunManager>();
        powerUps = controller->AddComponent<tovrin::PowerUpManager>();
        journal = Make("Journal")->AddComponent<StateJournal>();
        tunnel = Make("Tunnel")->AddComponent<tovrin::TunnelController>();
        panel = Make("SpecialPowerups")->AddComponent<RefreshCounter>();
        powerUps->specialPowerupsPanel = panel;

        auto* runner = Make("Tovrin");
        runner->tag(std::string(tovrin::tags::kTovrin));
        runManager->player = runner;
        auto* magnetObject = Make("Magnet", runner);
        powerUps->magnetTrigger = magnetObject->AddComponent<tovrin::Magnet>();
        // The magnet trigger, the breaker, the effects and the widgets all start inactive, so a
        // test that finds one active knows that something switched it on.
        magnetObject->SetActive(false);
        auto* breakerObject = Make("LightningBreaker", runner);
        powerUps->lightningBreaker = breakerObject->AddComponent<tovrin::LightningPower>();
        breakerObject->SetActive(false);
        // The loop takes the addresses of the fixture's own pointers, so each new object is stored
        // in its field before it is handed to the manager below.
        for (auto* effect : {&shieldEffect, &magnetEffect, &dashEffect}) {
            *effect = Make("Effect", runner);
            (*effect)->SetActive(false);
        }
        powerUps->shieldEffect = shieldEffect;
        powerUps->magnetEffect = magnetEffect;
        powerUps->dashEffect = dashEffect;

        auto* hud = Make("Hud");
        hud->AddComponent<engine::Canvas>();
        // The order must match the Timer enum. If two entries were swapped, TimerOf(EGG), for
        // example, would return the widget of another power-up.
        engine::Ref<tovrin::PowerupTimer>* slots[TIMER_COUNT] = {
            &powerUps->magnetTimer, &powerUps->shieldTimer, &powerUps->eggTimer,     &powerUps->boneTimer,
            &powerUps->dashTimer,   &powerUps->featherTimer, &powerUps->fireTimer, &powerUps->lightningTimer};
        for (int i = 0; i < TIMER_COUNT; ++i) {
            auto* widget = Make("Timer" + std::to_string(i), hud);
            auto* fill = widget->AddComponent<engine::Image>();
            fill->type(engine::Image::Type::Filled);
            widget->AddComponent<engine::Animator>(HintController());
            widget->AddComponent<tovrin::ScaffoldingAnimationManager>();
            auto* timer = widget->AddComponent<tovrin::PowerupTimer>();
            timer->fillImage = fill;
            // With this set, a stopped timer also hides its widget, which the spent-shield test
            // checks.
            timer->hideWhenDone = true;
            timers[static_cast<std::size_t>(i)] = timer;
            *slots[i] = timer;
            widget->SetActive(false);
        }
        BuildMore();
        EndBuild();
        Step();
        runManager->AddShieldStateListener(journal);
        runManager->AddMagnetStateListener(journal);
        runManager->AddDashStateListener(journal);
    }

    // Dereferences the shared instance without a check, so it may be called only once Build has
    // created the PersistentManager.
    static tovrin::PersistentManager& Saved() { return *tovrin::PersistentManager::GetInstance(); }

    // Steps on the frame grid until `seconds` of game time after `start`.
    void StepTo(double start, double seconds) {
        while (engine::Time::time() < start + seconds - 1e-6) Step();
    }

    // Whether the widget's hint was played since the last look; the look clears it.
    bool HintPlayed(Timer t) {
        auto* animator = timers[static_cast<std::size_t>(t)]->GetComponent<engine::Animator>();
        const bool played = animator->IsTriggerSet("ZoomInOut");
        animator->ResetTrigger("ZoomInOut");
        return played;
    }
    tovrin::PowerupTimer& TimerOf(Timer t) { return *timers[static_cast<std::size_t>(t)]; }

    // As a member it is constructed before SetUp runs, so the saved progress that Build sets up
    // already uses the sandboxed store.
    tovrin::test::StoreSandbox sandbox;
    TestRunManager* runManager = nullptr;
    tovrin::PowerUpManager* powerUps = nullptr;
    StateJournal* journal = nullptr;
    tovrin::TunnelController* tunnel = nullptr;
    RefreshCounter* panel = nullptr;
    engine::GameObject* shieldEffect = nullptr;
    engine::GameObject* magnetEffect = nullptr;
    engine::GameObject* dashEffect = nullptr;
    std::array<tovrin::PowerupTimer*, TIMER_COUNT> timers{};
};

}  // namespace tovrin_test
