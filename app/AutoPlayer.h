#pragma once
// A stand-in for a person playing the game scene, for headless runs, tests and benchmarks.
// It is an input source: every frame it looks at the track ahead of the runner (the
// obstacles in the runner's lane and the two beside it) and answers with touches, the way
// fingers would: a swipe (press, move, lift over a few frames) to change lane, jump or
// slide, a tap to throw while a throwing mode runs. It misses on purpose now and then, so
// runs end. The screens around the runs it plays through their controls: it taps the first
// level's start button on the home screen and the tap-to-play-again area on the results.
// Once a run has passed its collect checkpoint it leaves the run through the pause panel, as
// a player would: only the next run plays the next checkpoint.
//
// It draws from its own generator and never from the game's, so the game's random sequence
// does not depend on whether it plays.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoRevive.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/IInputSource.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {
class CheckPoint;
class CollectCheckPoint;
class EscapeCheckPoint;
class FreeRunnerCheckPoint;
class GameManager;
class Level;
class Level1GameManager;
class Obstacle;
class TrainingManager;
class TrainingObstalce;
class PlayerMovement;
class PrizeBox;
}  // namespace tovrin

namespace tovrin::app {

// What the automatic player saw over all its runs.
struct AutoPlayTally {
    int runs = 0;          // runs that got going
    int crashes = 0;       // fatal hits (each game over)
    double distance = 0;   // world units the world ran past the runner
    long long score = 0;   // each run's distance score (with broken-obstacle points)
    long long kolo = 0;    // Kolo collected in the runs
    long long gems = 0;    // gems picked up in the runs
    long long koloMeterFills = 0;
    long long obstaclesPlaced = 0;
    // The same by the level whose pools handed them out (a free run: its environment); 0 before any.
    std::array<long long, 4> obstaclesByLevel{};
    long long throws = 0;
    long long popUps = 0;  // points pop-ups shown over broken obstacles
    std::vector<std::string> looks;  // "day" or "night", one per run
    std::vector<int> levels;         // the level each run played (a free run: its environment)
    std::vector<int> checkpoints;    // the checkpoint each run played, its place in its level; -1 in a free run
    int carriedAway = 0;             // runs that ended with the chaser holding the runner
    long long eggDives = 0;          // dives that reached the underground
    long long undergroundKolo = 0;   // Kolo laid in the underground rows
    // The power-up dropper's drops, by way.
    long long dropsPeriodic = 0;
    long long dropsMeterReward = 0;
    long long dropsOnDemand = 0;
    std::array<long long, PowerUp::kTypeCount> powerUps{};  // pick-ups taken, by kind
    long long revives = 0;           // save-mes taken, paid or watched
    long long gemsSpent = 0;         // gems paid for them
    int checkpointsPassed = 0;       // stored campaign checkpoints reached since the player began
    int levelsWon = 0;               // campaign levels won in the runs
    std::vector<double> levelsWonAt;  // the game time of each of those wins, in seconds since launch
    int escapeBest = 0;              // the longest distance an escape run reached, in cubits
    bool firstLaunch = false;        // the first launch's panels showed in this launch
    // The first-run course: finished, its crashes (apart from `crashes`) and the places it made.
    bool tutorialDone = false;
    int tutorialCrashes = 0;
    int tutorialPlaces = 0;
    long long prizeBoxes = 0;        // prize boxes picked up in the runs
    long long prizesClaimed = 0;     // prizes collected from the chests after them
    long long prizeKolo = 0;         // Kolo and gems those prizes credited
    long long prizeGems = 0;
};

// It hears the pick-up events of the scene it plays, to count the pick-ups it took.
class AutoPlayer : public engine::IInputSource,
                   public IEnergyCollectedListener,
                   public IBoneCollectedListener,
                   public IFeatherCollectedListener,
                   public IEggCollectedListener,
                   public IFireCollectedListener,
                   public ILightningCollectedListener,
                   public IShieldStateListener,
                   public IMagnetStateListener,
                   public IDashStateListener,
                   public IKoloStackCollectedListener,
                   public IRunEndedListener {
public:
    // skill: the chance of answering an obstacle at all, from 0 (never) to 1 (always).
    AutoPlayer(uint32_t seed, double skill);
    ~AutoPlayer() override;
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    void OnEnergyCollected() override { Took(PowerUp::ENERGY_BAR); }
    void OnBoneCollected() override { Took(PowerUp::BONE); }
    void OnFeatherCollected() override { Took(PowerUp::FEATHER); }
    void OnEggCollected() override { Took(PowerUp::EGG); }
    void OnFireCollected() override { Took(PowerUp::FIRE); }
    void OnLightningCollected() override { Took(PowerUp::LIGHTNING); }
    // Only pick-ups switch these on; the offs are the power-ups running out.
    void OnShieldStateChanged(bool on) override { if (on) Took(PowerUp::SHIELD); }
    void OnMagnetStateChanged(bool on) override { if (on) Took(PowerUp::KOLO_MAGNET); }
    void OnDashStateChanged(bool on) override { if (on) Took(PowerUp::DASH_POTION); }
    void OnKoloStackCollected(int /*amount*/) override { Took(PowerUp::KOLO_STACK); }

    // A won level is counted here: the scene is loaded again right after a win.
    void OnRunEnded() override;

    void Poll(engine::InputFrame& frame) override;

    // Reads the counters of the scene being played; call before Tally at the end of a run.
    void Observe();
    // The finished runs plus the one in progress.
    AutoPlayTally Tally() const;
    double skill() const { return skill_; }
    void SetRevive(AutoRevive revive) { revive_ = revive; }
    // The power-up option (1 to 6) it picks whenever that one is open and affordable; 0 lets
    // it choose among those it can afford.
    void SetOption(int option) { option_ = option; }
    // Free runs in this environment (1 to 3) instead of the campaign; 0 for the campaign.
    void SetFreeRun(int environment) { freeRun_ = environment; }
    // The answer it gives the first launch's consent question; it then takes English and skips the gender.
    void SetConsent(bool yes) { consent_ = yes; }
    // Whether it leaves a run once the run's collect checkpoint is passed (the default).
    void SetLeavePassedRuns(bool leave) { leavePassedRuns_ = leave; }

private:
    enum class Gesture { NONE, SWIPE, TAP };
    enum class Answer { NONE, JUMP, SLIDE, DODGE };
    struct Threat {
        engine::Component* obstacle = nullptr;  // an Obstacle or a TrainingObstalce
        float nearZ = 0;  // from the runner's front to the obstacle's near face
        float farZ = 0;   // from the runner's back to the obstacle's far face
        float speed = 0;  // how fast it comes
        float top = 0;
        float bottom = 0;
        float left = 0;   // the obstacle's extent across the track, in world x
        float right = 0;
        float nearWorldZ = 0;
        Answer answer = Answer::NONE;
        bool breakable = false;
    };
    struct RunCounters {
        long long score = 0;
        long long kolo = 0;
        long long gems = 0;
        long long meterFills = 0;
        long long placed = 0;
        long long throws = 0;
        long long popUps = 0;
        long long eggDives = 0;
        long long undergroundKolo = 0;
        long long dropsPeriodic = 0;
        long long dropsMeterReward = 0;
        long long dropsOnDemand = 0;
        long long revives = 0;
        long long gemsSpent = 0;
        int tutorialCrashes = 0;
        int tutorialPlaces = 0;
        long long prizeBoxes = 0;
        long long prizesClaimed = 0;
        long long prizeKolo = 0;
        long long prizeGems = 0;
    };
    static constexpr int kLanes = 3;

    void FollowScene();
    void Listen(GameManager* manager, bool on);
    void Took(PowerUp::Type kind) { ++done_.powerUps[static_cast<std::size_t>(kind)]; }
    // The lane of the nearest pick-up or prize box coming within reach, or -1.
    int PickUpLane(float runnerZ, float speed);
    void Play(engine::InputFrame& frame, Level1GameManager& driver);
    void ReadTrack(const Level1GameManager& driver);
    void Consider(Obstacle& obstacle, float runnerZ, float runSpeed);
    // A shape on the track to answer: its collider, how it moves, whether a throw breaks it.
    void ConsiderShape(engine::Component& obstacle, bool breakable, bool shifts, float runnerZ, float runSpeed);
    // The tutorial's placed obstacles, read like the pools' (only while the course runs).
    void ConsiderCourse(const Level1GameManager& driver, float runnerZ, float runSpeed);
    // Whether what the runner is doing already takes it past this threat.
    bool InHand(const Threat& t, double now) const;
    bool JumpClears(const Threat& t, const PlayerMovement& movement) const;
    // The first threat of the lane not in hand, after `after` when given; null when none.
    const Threat* NextThreat(int lane, double now, const Threat* after = nullptr) const;
    bool LaneIsSafe(int lane, float speed) const;
    // Whether one of the runner's projectiles is already flying at this obstacle's face.
    static bool ProjectileOnItsWay(const Threat& t);
    // Whether a projectile flying straight on from here meets the obstacle's face.
    static bool Meets(const Threat& t, const engine::Vector3& at);
    int ChooseDodgeLane(int lane, float speed, double now);
    // Taps the named control at its place on the screen once it has been shown for a while.
    void TapWhenShown(engine::InputFrame& frame, std::string_view control, double afterSeconds);
    // During the save-me offer: the button its revive choice asks for, once per offer.
    void PlaySaveMe(engine::InputFrame& frame, const Level1GameManager& driver);
    // Stored campaign checkpoints reached, over the three levels.
    static int StoredCheckpoints();
    void StartSwipe(engine::InputFrame& frame, engine::Vector2 direction);
    void StartTap(engine::InputFrame& frame);
    void ContinueGesture(engine::InputFrame& frame);
    // Now and then presses a stored special power-up's button when it holds stock; true when
    // that started a tap.
    bool PressSpecial(engine::InputFrame& frame, Level1GameManager& driver, double now);
    // The home screen: the level the saved progress selects, or the free-runner panel.
    void PlayHome(engine::InputFrame& frame, const Level1GameManager& driver);
    // True while the first launch's panels have the screen.
    bool PlayFirstLaunch(engine::InputFrame& frame);
    // The power-up choice before an escape or a free run; true while the panel is up.
    bool PlayOptions(engine::InputFrame& frame, const Level1GameManager& driver);
    // The prize chest after a run: a tap now and then until every prize is collected; true
    // while the chest is up.
    bool PlayChest(engine::InputFrame& frame);
    // Pause, then home, once the run's collect checkpoint is passed; true while it does so.
    bool LeavePassedRun(engine::InputFrame& frame, const Level1GameManager& driver);
    double Draw();

    std::mt19937 rng_;
    double skill_;
    AutoRevive revive_ = AutoRevive::NONE;
    int option_ = 0;
    int freeRun_ = 0;
    bool consent_ = false;
    bool leavePassedRuns_ = true;
    // The option picked for the choice on screen; 0 while none is up.
    int optionChoice_ = 0;
    int checkpointsAtStart_ = -1;
    bool winCounted_ = false;

    // The current checkpoint's kind, cast when the checkpoint changes rather than every frame;
    // the kinds' pointers are good while `of` is alive.
    struct CheckPointKind {
        engine::Ref<CheckPoint> of;
        const EscapeCheckPoint* escape = nullptr;
        const FreeRunnerCheckPoint* freeRun = nullptr;
        const CollectCheckPoint* collect = nullptr;
    };
    const CheckPointKind& KindOf(const Level* level);
    CheckPointKind checkPointKind_;

    engine::Ref<GameManager> sceneManager_;  // the run manager driver_ was cast from
    engine::Ref<Level1GameManager> driver_;
    RunCounters live_;
    int placedSeen_ = 0;  // of this scene's obstacles, those already counted by level
    AutoPlayTally done_;
    bool runCounted_ = false;
    bool runEndCounted_ = false;
    bool wasDead_ = false;
    // One tap on each screen control per scene; the moment the control was first seen shown.
    std::string_view tapped_;
    double shownSince_ = -1;

    // The nearest threats of each lane, nearest first, read this frame.
    static constexpr int kPerLane = 4;
    Threat threats_[kLanes][kPerLane];
    int threatCount_[kLanes] = {};
    float runnerRadius_ = 0;
    float bodyTop_ = 0;
    float jumpTop_ = 0;
    float airSeconds_ = 0;
    float slideSeconds_ = 0;

    // The threat last judged, and whether this approach of it is let pass on purpose.
    engine::Ref<engine::Component> judged_;
    bool letPass_ = false;
    // The obstacle ahead that has had its throw: one projectile each, as a person aims, so
    // no burst of misses flies on past what the first one broke.
    engine::Ref<engine::Component> thrownAt_;
    // Game times at which the last jump lands and the last slide lifts the head again.
    double nextSpecialAt_ = 0;
    int specialTurn_ = 0;
    double landsAt_ = -1;
    double headUpAt_ = -1;

    Gesture gesture_ = Gesture::NONE;
    int gestureFrame_ = 0;
    engine::Vector2 pressAt_;
    engine::Vector2 swipeStep_;

    // The scene's pick-ups, gathered again whenever the scene's top-level objects change.
    std::vector<engine::Ref<PowerUp>> pickUps_;
    std::vector<engine::Ref<PrizeBox>> prizeBoxes_;
    double nextChestTapAt_ = 0;
    bool chestSeen_ = false;
    std::vector<engine::Ref<TrainingObstalce>> course_;
    engine::Ref<TrainingManager> training_;
    std::size_t rootsSeen_ = 0;
    std::size_t courseRootsSeen_ = 0;
    engine::Ref<engine::Component> judgedPickUp_;
    bool goForPickUp_ = false;
};

}  // namespace tovrin::app
