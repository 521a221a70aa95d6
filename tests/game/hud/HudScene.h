/*
 * Builds the in-run screen by hand and lets a test drive it with key presses and frames. The
 * fixture's constructor makes the saved progress and registers BuildScene under a name; Load asks
 * the engine for that name, which runs the builder, and then steps one frame. Starts, frame count
 * and quit count sit in function-local statics, so they outlive the scene's objects. The fixture's
 * raw pointers are different: they are null before the first Load and set again by each build.
 */
#pragma once
// A small game scene around the in-run screen: a run manager that records the starts it is
// asked for, the pauser behind the pause button, the count tick, and every panel and widget
// the screen manager drives. The saved progress is made once, outside the scene, so it lives
// across reloads as in the game.
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GamePauser.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/hud/TextNumberCountAnimator.h"
#include "game/levels/Level1GameManager.h"
#include "game/media/VideoPlayerManager.h"
#include "game/player/SimpleTouchAreaButton.h"
#include "game/powerups/PowerUpManager.h"
#include "game/shop/OpenPrize.h"
#include "game/world/DayNightManager.h"
#include "platform/Localization.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::test {

// The level driver with its starts recorded instead of played: no levels, worlds or pools.
class RecordingDriver : public Level1GameManager {
public:
    // The defaulted equality lets a test compare an entry with a literal: {1, false, 1} is level
    // 1, not a free run, asked for in the scene's first frame.
    struct Start {
        int number;
        bool freeRun;
        long long frame;  // frames since the scene was loaded, 1 for its first
        bool operator==(const Start&) const = default;
    };
    // One list for all driver objects, so the new driver made by a reload appends to what the old
    // one recorded. The fixture's constructor empties it between tests.
    static std::vector<Start>& starts() {
        static std::vector<Start> s;
        return s;
    }
    // Returned by reference so that FrameCounter can reset and raise it. A start recorded before
    // the scene's first Update carries 0.
    static long long& sceneFrames() {
        static long long f = 0;
        return f;
    }

    // Both starts differ only in the flag passed on, and neither calls the base class, so no level
    // is played.
    void StartLevel(int n) override { Record(n, false); }
    void StartFreeRunner(int n) override { Record(n, true); }
    // Puts the run in a state directly, without an entry in the list of starts.
    void EnterState(RunState state) { SetRunState(state); }

private:
    // The entry is stored before the state changes, so code that reacts to STARTING can already
    // find it. The flag goes on the saved progress, which a reload does not rebuild, and is
    // skipped when there is no PersistentManager.
    void Record(int n, bool freeRun) {
        starts().push_back({n, freeRun, sceneFrames()});
        SetRunState(STARTING);
        if (PersistentManager* saved = PersistentManager::GetInstance()) saved->levelStarted = true;
    }
};

// Counts the scene's frames from its load, for "in its first frame".
class FrameCounter : public engine::Component {
public:
    // A reload makes a new counter, whose Awake puts the shared count back to 0; the first Update
    // then makes it 1 again instead of going on from the old scene.
    void Awake() override { RecordingDriver::sceneFrames() = 0; }
    void Update() override { ++RecordingDriver::sceneFrames(); }
};

// The count is static, so quits add up over reloads within one test; the fixture's constructor
// sets it back to 0.
class QuitCounter : public engine::Component, public IRunQuitListener {
public:
    static int& told() {
        static int n = 0;
        return n;
    }
    void OnRunQuit() override { ++told(); }
};

class HudSceneTest : public tovrin_test::SceneFixture {
protected:
    static constexpr const char* kScene = "HudScene";

    // Statics survive from one test to the next in the same process, so the language, the starts
    // and the quit count are reset before anything is built.
    HudSceneTest() {
        platform::Localization::Reset();
        RecordingDriver::starts().clear();
        QuitCounter::told() = 0;
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        EndBuild();
        engine::InputSystem::Get().AddSource(input);
        // Registering only stores the builder; no scene object exists until Load. The lambda holds
        // this, so the destructor must clear the registry before the fixture is gone.
        engine::SceneManager::Register(kScene, [this] { BuildScene(); });
    }
    ~HudSceneTest() override {
        engine::SceneManager::ClearRegistry();
        platform::Localization::Reset();
    }

    // Loads the scene and runs its first frame.
    void Load() {
        // A second call in the same test is a reload: the builder runs anew, while a pointer the
        // test copied out earlier still refers to the previous build.
        engineInstance->LoadSceneNow(kScene);
        Step();
    }

    // Objects that start hidden get their components while still active and are switched off
    // afterwards.
    void BuildScene() {
        // First, so it counts the frame before the screen manager's update runs in it.
        Make("FrameCounter")->AddComponent<FrameCounter>();
        engine::GameObject* controller = Make("GameController");
        controller->tag(tags::kGameController);
        driver = controller->AddComponent<RecordingDriver>();
        controller->AddComponent<PowerUpManager>();
        controller->AddComponent<DayNightManager>();
        auto* pauser = controller->AddComponent<GamePauser>();
        quits = controller->AddComponent<QuitCounter>();
        driver->AddRunQuitListener(quits);

        engine::GameObject* audioObject = Make("Audio");
        audioObject->AddComponent<WorldAudioManager>();
        // The rig's sources are indexed by WorldAudioManager's constants, so this picks out the
        // source that plays the count tick.
        tick = tovrin_test::AddAudioRig().controller[WorldAudioManager::kCounterTick];

        engine::GameObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        screen = Make("GUIManager")->AddComponent<GUIManager>();
        // The two parts differ in size and sign, so a swapped or sign-flipped value would show in
        // a comparison.
        screen->curvature = {0.25f, -0.5f};
        screen->homePanel = Make("HomePanel", canvas);
        screen->homeOnlyObject = Make("HomeOnly", screen->homePanel.get());

        engine::GameObject* hud = Make("HudPanel", canvas);
        screen->hudPanel = hud;
        screen->distanceText = Make("Distance", hud)->AddComponent<engine::Text>();
        // The kolo text and its icon are separate objects that start off inside an active panel,
        // so each has to be switched on by itself.
        engine::GameObject* kolo = Make("Kolo", hud);
        screen->koloText = kolo->AddComponent<engine::Text>();
        kolo->SetActive(false);
        engine::GameObject* koloIcon = Make("KoloIcon", hud);
        screen->koloIcon = koloIcon->AddComponent<engine::Image>();
        koloIcon->SetActive(false);
        screen->gemText = Make("Gems", hud)->AddComponent<engine::Text>();
        pauseButton = Make("PauseButton", hud)->AddComponent<engine::Button>();
        pauseButton->onClick().AddListener(pauser, &GamePauser::pauseButtonClicked);
        screen->pauseButton = pauseButton;

        engine::GameObject* banner = Make("Banner", canvas);
        screen->bannerText = Make("BannerText", banner)->AddComponent<engine::Text>();
        screen->bannerIcon = Make("BannerIcon", banner)->AddComponent<engine::Image>();
        // Only the parent is switched off. The text and the icon keep their own active flags, so
        // switching the banner on brings back both.
        banner->SetActive(false);

        engine::GameObject* results = Make("ResultsPanel", canvas);
        screen->resultsPanel = results;
        engine::GameObject* restart = Make("RestartArea", results);
        restartArea = restart->AddComponent<SimpleTouchAreaButton>();
        screen->restartTouchArea = restartArea;
        restart->SetActive(false);
        engine::GameObject* score = Make("ResultScore", results);
        score->AddComponent<engine::Text>();
        screen->resultScoreCounter = score->AddComponent<TextNumberCountAnimator>();
        score->SetActive(false);
        // Unlike the restart area, the score and the high score, this object is not switched off
        // itself, so it shows as soon as the results panel does.
        engine::GameObject* resultKolo = Make("ResultKolo", results);
        resultKolo->AddComponent<engine::Text>();
        screen->resultKoloCounter = resultKolo->AddComponent<TextNumberCountAnimator>();
        engine::GameObject* best = Make("HighScore", results);
        screen->highScoreText = best->AddComponent<engine::Text>();
        best->SetActive(false);
        results->SetActive(false);

        engine::GameObject* prizeScreen = Make("PrizeScreen", canvas);
        screen->openPrize = prizeScreen->AddComponent<OpenPrize>();
        prizeScreen->SetActive(false);

        // Each pair holds the address of one of the screen's panel fields, so one loop can build
        // the three hidden panels and store each in its own field.
        for (auto [slot, name] : {std::pair{&screen->quitPanel, "QuitPanel"},
                                  std::pair{&screen->firstOpeningPanel, "FirstOpeningPanel"},
                                  std::pair{&screen->rateUsPanel, "RateUsPanel"}}) {
            engine::GameObject* panel = Make(name, canvas);
            panel->SetActive(false);
            *slot = panel;
        }
        screen->videoPlayerManager = Make("Video")->AddComponent<VideoPlayerManager>();
        // The driver was made before the screen, so this link has to wait until both exist.
        driver->mGUIManager = screen;
    }

    // Takes two frames, one with the key down and one with it up, so that a second call counts as
    // a new press and not as a held key.
    void PressKey(engine::KeyCode key) {
        input->PressKey(key);
        Step();
        input->ReleaseKey(key);
        Step();
    }

    static PersistentManager& Saved() { return *PersistentManager::GetInstance(); }
    // Looks at the whole chain of parents: an active child of a hidden panel counts as not shown,
    // and so does an empty reference.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.get() && object->activeInHierarchy();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& component) {
        return component.get() && component->gameObject()->activeInHierarchy();
    }

    // Being a member, it is in place before the constructor's body makes the PersistentManager.
    StoreSandbox sandbox;
    std::shared_ptr<engine::ManualInput> input = std::make_shared<engine::ManualInput>();
    RecordingDriver* driver = nullptr;
    GUIManager* screen = nullptr;
    engine::Button* pauseButton = nullptr;
    SimpleTouchAreaButton* restartArea = nullptr;
    engine::AudioSource* tick = nullptr;
    QuitCounter* quits = nullptr;
};

}  // namespace tovrin::test
