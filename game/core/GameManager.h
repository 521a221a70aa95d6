/*
 * Ties the game's components together through a global instance, a static run state and an add,
 * remove and notify trio for each event. Components join the lists they care about, and whoever
 * causes an event calls its notify method, so sender and listener need not know each other. The
 * class is abstract: a derived level driver supplies the level, score and currency operations and
 * moves the run state through the protected setter. Scene references and the run speed are public
 * fields that other components read directly.
 */
#pragma once
// The hub of a run: the run state every component reads, the run speed, and one
// listener list per game event. A notify call tells every listener of its list, in
// registration order, before it returns; there is no queue.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"
#include "game/world/DayNightManager.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace tovrin {

// Forward declarations are enough, since this header names these types just as pointers and
// template arguments. Code that implements or calls one of them has to include its full
// definition.
class IKoloCollectedListener;
class IEnergyCollectedListener;
class IBoneCollectedListener;
class IFeatherCollectedListener;
class IEggCollectedListener;
class IFireCollectedListener;
class ILightningCollectedListener;
class IKoloStackCollectedListener;
class IDashStateListener;
class IShieldStateListener;
class IMagnetStateListener;
class ITapListener;
class ISwipeListener;
class IKoloMeterFullListener;
class ITrainingStepListener;
// The fixed underlying type lets SwipeDirection be passed by value here without its enumerators.
// The full definition has to keep int as its underlying type, or the two declarations conflict.
enum class SwipeDirection : int;
class KoloMeter;
class Level;
class PowerUpSpawner;

class GameManager : public engine::Component {
public:
    // Unscoped on purpose of use: the values convert to int, so the result of GetRunState compares
    // directly with GameManager::RUNNING. The reverse needs a cast, which keeps a bare number out
    // of SetRunState.
    enum RunState : int { HOME = 0, STARTING = 1, RUNNING = 2 };
    // Being a scoped enum, this never converts to float, so the two SpendKoloMeter overloads
    // cannot be confused: SpendKoloMeter(1) takes the amount form. SPEND is 0, so a
    // zero-initialised value means SPEND, not NONE.
    enum class KoloMeterFeed : int { SPEND = 0, NONE = 1 };

    // The run manager created last; reads empty once it is destroyed.
    static engine::Ref<GameManager> instance;

    // Has to be spelled out, because declaring the copy constructor below removes the implicit
    // default one. It also removes the implicit move, so moving a manager copies it.
    GameManager() = default;
    // A copy is a new run manager: same scene values, lists empty.
    GameManager(const GameManager& other);

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The state belongs to the class, not to one manager, so it can be read even while instance is
    // empty.
    static int GetRunState() { return runState; }

    void SpendKoloMeter(KoloMeterFeed kind);
    void SpendKoloMeter(float amount);

    // The level driver's operations, in this order.
    virtual void GameOver(bool caught) = 0;
    virtual void StartLevel(int levelNumber) = 0;
    virtual void StartFreeRunner(int environment) = 0;
    virtual void AddKolo() = 0;
    // The forms with and without an amount are separate pure virtuals; a concrete driver
    // implements both, and nothing in this class routes one to the other.
    virtual void AddKolo(int amount) = 0;
    virtual void AddGem() = 0;
    virtual void AddGem(int amount) = 0;
    virtual int GetHighScore() const = 0;
    virtual int GetRunKolo() const = 0;
    virtual int GetDifficultyLevel() const = 0;
    virtual void CompleteLevel() = 0;
    virtual DayNightManager::TimeOfDay GetCurrentTimeOfDay() const = 0;
    // A plain pointer, unlike the Ref members: it does not turn empty when the level is destroyed,
    // so ask again instead of keeping it.
    virtual Level* GetCurrentLevel() const = 0;
    virtual void StopDifficultyRamp() = 0;
    // A collect checkpoint starts the run at the difficulty of its stored progress.
    virtual void SetDifficultyLevel(int) {}

    // Listeners come in as raw pointers, which carry no ownership. Pair each add with a remove
    // before the listener is destroyed; the same holds for every pair below.
    void AddKoloCollectedListener(IKoloCollectedListener* listener);
    void RemoveKoloCollectedListener(IKoloCollectedListener* listener);
    void NotifyKoloCollected();

    void AddEnergyCollectedListener(IEnergyCollectedListener* listener);
    void RemoveEnergyCollectedListener(IEnergyCollectedListener* listener);
    void NotifyEnergyCollected();

    void AddBoneCollectedListener(IBoneCollectedListener* listener);
    void RemoveBoneCollectedListener(IBoneCollectedListener* listener);
    void NotifyBoneCollected();

    void AddFeatherCollectedListener(IFeatherCollectedListener* listener);
    void RemoveFeatherCollectedListener(IFeatherCollectedListener* listener);
    void NotifyFeatherCollected();

    void AddEggCollectedListener(IEggCollectedListener* listener);
    void RemoveEggCollectedListener(IEggCollectedListener* listener);
    void NotifyEggCollected();

    void AddFireCollectedListener(IFireCollectedListener* listener);
    void RemoveFireCollectedListener(IFireCollectedListener* listener);
    void NotifyFireCollected();

    void AddLightningCollectedListener(ILightningCollectedListener* listener);
    void RemoveLightningCollectedListener(ILightningCollectedListener* listener);
    void NotifyLightningCollected();

    void AddKoloStackCollectedListener(IKoloStackCollectedListener* listener);
    void RemoveKoloStackCollectedListener(IKoloStackCollectedListener* listener);
    // The one pickup event that carries a number: the other pickup notifications say only that
    // something was collected.
    void NotifyKoloStackCollected(int amount);

    void AddDashStateListener(IDashStateListener* listener);
    void RemoveDashStateListener(IDashStateListener* listener);
    // One event covers both ends of a dash, so a listener must check the flag and not treat every
    // call as a start. Shield and magnet work the same way.
    void NotifyDashState(bool active);

    void AddShieldStateListener(IShieldStateListener* listener);
    void RemoveShieldStateListener(IShieldStateListener* listener);
    void NotifyShieldStateChanged(bool on);

    void AddMagnetStateListener(IMagnetStateListener* listener);
    void RemoveMagnetStateListener(IMagnetStateListener* listener);
    void NotifyMagnetState(bool on);

    void AddTapListener(ITapListener* listener);
    void RemoveTapListener(ITapListener* listener);
    void NotifyTap(int tapCount);

    void AddSwipeListener(ISwipeListener* listener);
    void RemoveSwipeListener(ISwipeListener* listener);
    void NotifySwipe(SwipeDirection direction);

    void AddRunStartedListener(IRunStartedListener* listener);
    void RemoveRunStartedListener(IRunStartedListener* listener);
    void NotifyRunStarted();

    void AddRunEndedListener(IRunEndedListener* listener);
    void RemoveRunEndedListener(IRunEndedListener* listener);
    void NotifyRunEnded();

    void AddGamePausedListener(IGamePausedListener* listener);
    void RemoveGamePausedListener(IGamePausedListener* listener);
    // GamePauser calls this after setting the time scale to 0, so a listener that reads the scale
    // already finds time frozen.
    void NotifyGamePaused();

    void AddGameResumedListener(IGameResumedListener* listener);
    void RemoveGameResumedListener(IGameResumedListener* listener);
    // GamePauser calls this after restoring the time scale, so a listener reads 1 here, or 2 while
    // a dash is active.
    void NotifyGameResumed();

    void AddRunQuitListener(IRunQuitListener* listener);
    void RemoveRunQuitListener(IRunQuitListener* listener);
    // Quitting and ending are separate events with separate lists; a listener that must react to
    // both joins both.
    void NotifyRunQuit();

    void AddSpeedChangedListener(ISpeedChangedListener* listener);
    void RemoveSpeedChangedListener(ISpeedChangedListener* listener);
    // Passes the current runSpeed: writers set it first, then notify.
    void NotifySpeedChanged();

    void AddNotificationListener(INotificationListener* listener);
    void RemoveNotificationListener(INotificationListener* listener);
    // The text is passed by reference for the length of the call; a listener that shows it later
    // needs its own copy.
    void NotifyNotification(const std::string& text, const std::shared_ptr<engine::Sprite>& icon);

    void AddKoloMeterListener(IKoloMeterFullListener* listener);
    void RemoveKoloMeterListener(IKoloMeterFullListener* listener);
    void NotifyKoloMeterFull();

    void AddTrainingStepListener(ITrainingStepListener* listener);
    void RemoveTrainingStepListener(ITrainingStepListener* listener);
    void NotifyTrainingStep();

    // Scene values.
    engine::Ref<engine::GameObject> player;
    engine::Ref<PowerUpSpawner> powerUpSpawner;
    engine::Ref<KoloMeter> koloMeter;
    float meterSpendAmount = 0;

    // The active level's world object, whose mover carries the surface world; the level
    // driver sets it whenever it sets up a level.
    engine::Ref<engine::GameObject> mActiveWorld;

    // 0 whenever nothing moves.
    float runSpeed = 0;

protected:
    // Only the level driver moves the run state.
    static void SetRunState(RunState state) { runState = state; }

private:
    // Held as int so that GetRunState can return it without a cast.
    static int runState;
    // Room from the start in the lists that track objects join; more than the track ever holds.
    static constexpr std::size_t kTrackListenerRoom = 256;

    // A new event needs its interface, the three methods above and a list here. The copy
    // constructor has to leave the new list empty too, or a copied manager would notify the
    // listeners of its source.
    engine::ListenerList<IKoloCollectedListener> koloCollectedListeners;
    engine::ListenerList<IEnergyCollectedListener> energyCollectedListeners;
    engine::ListenerList<IBoneCollectedListener> boneCollectedListeners;
    engine::ListenerList<IFeatherCollectedListener> featherCollectedListeners;
    engine::ListenerList<IEggCollectedListener> eggCollectedListeners;
    engine::ListenerList<IFireCollectedListener> fireCollectedListeners;
    engine::ListenerList<ILightningCollectedListener> lightningCollectedListeners;
    engine::ListenerList<IKoloStackCollectedListener> koloStackCollectedListeners;
    engine::ListenerList<IDashStateListener> dashStateListeners;
    engine::ListenerList<IShieldStateListener> shieldStateListeners;
    engine::ListenerList<IMagnetStateListener> magnetStateListeners;
    engine::ListenerList<ITapListener> tapListeners;
    engine::ListenerList<ISwipeListener> swipeListeners;
    engine::ListenerList<IRunStartedListener> runStartedListeners;
    engine::ListenerList<IRunEndedListener> runEndedListeners;
    engine::ListenerList<IGamePausedListener> gamePausedListeners;
    engine::ListenerList<IGameResumedListener> gameResumedListeners;
    engine::ListenerList<IRunQuitListener> runQuitListeners;
    engine::ListenerList<ISpeedChangedListener> speedChangedListeners;
    engine::ListenerList<INotificationListener> notificationListeners;
    engine::ListenerList<IKoloMeterFullListener> koloMeterListeners;
    engine::ListenerList<ITrainingStepListener> trainingStepListeners;
};

}  // namespace tovrin
