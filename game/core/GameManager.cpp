/*
 * Passes the events of a run from whoever raises them to the components that signed up. For each
 * kind of event there is one listener list with an Add, a Remove and a Notify method; Notify hands
 * the list a pointer to the interface method to call, plus the event's values if it has some. The
 * manager keeps no record of the events, so a listener that signs up late is not told by it what
 * came before. Awake has to run first, as it publishes the shared instance and resets the static
 * run state. The Kolo meter is also spent through here.
 */
#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SwipeDetector.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/KoloMeter.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/PowerUpSpawner.h"

namespace tovrin {

// Set in Awake. The options panel and the free-runner checkpoint find the manager through it,
// while the escape checkpoint looks it up by tag.
engine::Ref<GameManager> GameManager::instance;
// Static, so the value belongs to the program and not to one manager, and it outlives a scene
// unless something resets it.
int GameManager::runState = GameManager::HOME;

// Copies the references and the tuning values but none of the listener lists, so a copy starts
// with no listeners and does not call those of its source. A new member has to be added here by
// hand, or the copy silently gets its default.
GameManager::GameManager(const GameManager& other)
    : engine::Component(other),
      player(other.player),
      powerUpSpawner(other.powerUpSpawner),
      koloMeter(other.koloMeter),
      meterSpendAmount(other.meterSpendAmount),
      mActiveWorld(other.mActiveWorld),
      runSpeed(other.runSpeed) {
}

// A reloaded game scene must not inherit the last scene's RUNNING: components that read
// the state at their start would otherwise act on a run that is gone.
void GameManager::Awake() {
    // The manager that woke last wins; an earlier one is replaced without a check.
    instance = this;
    runState = HOME;
    // Movers and bones on the track sign up as they start, all run long; movers hear the
    // run start too.
    speedChangedListeners.Reserve(kTrackListenerRoom);
    runStartedListeners.Reserve(kTrackListenerRoom);
    trainingStepListeners.Reserve(kTrackListenerRoom);
}

// Covers the four references that the copy constructor carries over, which until then still point
// at what the source uses.
void GameManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(player, powerUpSpawner, koloMeter, mActiveWorld);
}

// Spends the configured meterSpendAmount for SPEND; any other kind is ignored without a message.
void GameManager::SpendKoloMeter(KoloMeterFeed kind) {
    if (kind == KoloMeterFeed::SPEND) SpendKoloMeter(meterSpendAmount);
}

// The amount goes to the meter unchanged: its sign and size are not checked here.
void GameManager::SpendKoloMeter(float amount) {
    KoloMeter* meter = koloMeter.get();
    if (!meter) {
        engine::Debug::LogWarning("GameManager: no Kolo meter set; nothing spent");
        return;
    }
    meter->Spend(amount);
}

// The pointer goes to the list as it is, with no test for null or for a second sign-up at this
// level. The other Add methods work the same way.
void GameManager::AddKoloCollectedListener(IKoloCollectedListener* listener) {
    koloCollectedListeners.Add(listener);
}
void GameManager::RemoveKoloCollectedListener(IKoloCollectedListener* listener) {
    koloCollectedListeners.Remove(listener);
}
// Stacks have an event of their own, so a listener that wants both kinds of pick-up has to sign up
// twice.
void GameManager::NotifyKoloCollected() {
    koloCollectedListeners.Notify(&IKoloCollectedListener::OnKoloCollected);
}

void GameManager::AddEnergyCollectedListener(IEnergyCollectedListener* listener) {
    energyCollectedListeners.Add(listener);
}
void GameManager::RemoveEnergyCollectedListener(IEnergyCollectedListener* listener) {
    energyCollectedListeners.Remove(listener);
}
void GameManager::NotifyEnergyCollected() {
    energyCollectedListeners.Notify(&IEnergyCollectedListener::OnEnergyCollected);
}

void GameManager::AddBoneCollectedListener(IBoneCollectedListener* listener) {
    boneCollectedListeners.Add(listener);
}
void GameManager::RemoveBoneCollectedListener(IBoneCollectedListener* listener) {
    boneCollectedListeners.Remove(listener);
}
// LebomboCheckPoint answers this with one Count() per call, so it has to be raised once for each
// bone.
void GameManager::NotifyBoneCollected() {
    boneCollectedListeners.Notify(&IBoneCollectedListener::OnBoneCollected);
}

void GameManager::AddFeatherCollectedListener(IFeatherCollectedListener* listener) {
    featherCollectedListeners.Add(listener);
}
void GameManager::RemoveFeatherCollectedListener(IFeatherCollectedListener* listener) {
    featherCollectedListeners.Remove(listener);
}
// Carries no amount: FeatherCheckPoint counts one for each call.
void GameManager::NotifyFeatherCollected() {
    featherCollectedListeners.Notify(&IFeatherCollectedListener::OnFeatherCollected);
}

void GameManager::AddEggCollectedListener(IEggCollectedListener* listener) {
    eggCollectedListeners.Add(listener);
}
void GameManager::RemoveEggCollectedListener(IEggCollectedListener* listener) {
    eggCollectedListeners.Remove(listener);
}
// EggCheckPoint counts one for each call.
void GameManager::NotifyEggCollected() {
    eggCollectedListeners.Notify(&IEggCollectedListener::OnEggCollected);
}

void GameManager::AddFireCollectedListener(IFireCollectedListener* listener) {
    fireCollectedListeners.Add(listener);
}
void GameManager::RemoveFireCollectedListener(IFireCollectedListener* listener) {
    fireCollectedListeners.Remove(listener);
}
// FireCheckPoint counts one for each call.
void GameManager::NotifyFireCollected() {
    fireCollectedListeners.Notify(&IFireCollectedListener::OnFireCollected);
}

void GameManager::AddLightningCollectedListener(ILightningCollectedListener* listener) {
    lightningCollectedListeners.Add(listener);
}
void GameManager::RemoveLightningCollectedListener(ILightningCollectedListener* listener) {
    lightningCollectedListeners.Remove(listener);
}
// LightningCheckPoint counts one for each call.
void GameManager::NotifyLightningCollected() {
    lightningCollectedListeners.Notify(&ILightningCollectedListener::OnLightningCollected);
}

void GameManager::AddKoloStackCollectedListener(IKoloStackCollectedListener* listener) {
    koloStackCollectedListeners.Add(listener);
}
void GameManager::RemoveKoloStackCollectedListener(IKoloStackCollectedListener* listener) {
    koloStackCollectedListeners.Remove(listener);
}
// A stack is a single event with its size: a stack of 5 gives one call with 5, not five calls, and
// OnKoloCollected is not called for it.
void GameManager::NotifyKoloStackCollected(int amount) {
    koloStackCollectedListeners.Notify(&IKoloStackCollectedListener::OnKoloStackCollected, amount);
}

void GameManager::AddDashStateListener(IDashStateListener* listener) {
    dashStateListeners.Add(listener);
}
void GameManager::RemoveDashStateListener(IDashStateListener* listener) {
    dashStateListeners.Remove(listener);
}
// Start and end of a dash go through the same list, told apart by the flag. Nothing compares it
// with the last value, so two calls with true make DashPotionCheckPoint count twice.
void GameManager::NotifyDashState(bool active) {
    dashStateListeners.Notify(&IDashStateListener::OnDashStateChanged, active);
}

void GameManager::AddShieldStateListener(IShieldStateListener* listener) {
    shieldStateListeners.Add(listener);
}
void GameManager::RemoveShieldStateListener(IShieldStateListener* listener) {
    shieldStateListeners.Remove(listener);
}
// Sent on even if the state is the same as before, since the manager does not remember it.
void GameManager::NotifyShieldStateChanged(bool on) {
    shieldStateListeners.Notify(&IShieldStateListener::OnShieldStateChanged, on);
}

void GameManager::AddMagnetStateListener(IMagnetStateListener* listener) {
    magnetStateListeners.Add(listener);
}
void GameManager::RemoveMagnetStateListener(IMagnetStateListener* listener) {
    magnetStateListeners.Remove(listener);
}
// As with the shield, a repeated value is passed on again.
void GameManager::NotifyMagnetState(bool on) {
    magnetStateListeners.Notify(&IMagnetStateListener::OnMagnetStateChanged, on);
}

void GameManager::AddTapListener(ITapListener* listener) {
    tapListeners.Add(listener);
}
void GameManager::RemoveTapListener(ITapListener* listener) {
    tapListeners.Remove(listener);
}
void GameManager::NotifyTap(int tapCount) {
    tapListeners.Notify(&ITapListener::OnTap, tapCount);
}

void GameManager::AddSwipeListener(ISwipeListener* listener) {
    swipeListeners.Add(listener);
}
void GameManager::RemoveSwipeListener(ISwipeListener* listener) {
    swipeListeners.Remove(listener);
}
void GameManager::NotifySwipe(SwipeDirection direction) {
    swipeListeners.Notify(&ISwipeListener::OnSwipe, direction);
}

void GameManager::AddRunStartedListener(IRunStartedListener* listener) {
    runStartedListeners.Add(listener);
}
void GameManager::RemoveRunStartedListener(IRunStartedListener* listener) {
    runStartedListeners.Remove(listener);
}
// Does not change runState; this call just tells the listeners.
void GameManager::NotifyRunStarted() {
    runStartedListeners.Notify(&IRunStartedListener::OnRunStarted);
}

void GameManager::AddRunEndedListener(IRunEndedListener* listener) {
    runEndedListeners.Add(listener);
}
void GameManager::RemoveRunEndedListener(IRunEndedListener* listener) {
    runEndedListeners.Remove(listener);
}
// EscapeCheckPoint removes itself from this list inside its OnRunEnded, so the list has to cope
// with a removal while it is notifying.
void GameManager::NotifyRunEnded() {
    runEndedListeners.Notify(&IRunEndedListener::OnRunEnded);
}

void GameManager::AddGamePausedListener(IGamePausedListener* listener) {
    gamePausedListeners.Add(listener);
}
void GameManager::RemoveGamePausedListener(IGamePausedListener* listener) {
    gamePausedListeners.Remove(listener);
}
// Tells the listeners and nothing more; the time scale is not touched here.
void GameManager::NotifyGamePaused() {
    gamePausedListeners.Notify(&IGamePausedListener::OnGamePaused);
}

void GameManager::AddGameResumedListener(IGameResumedListener* listener) {
    gameResumedListeners.Add(listener);
}
void GameManager::RemoveGameResumedListener(IGameResumedListener* listener) {
    gameResumedListeners.Remove(listener);
}
void GameManager::NotifyGameResumed() {
    gameResumedListeners.Notify(&IGameResumedListener::OnGameResumed);
}

void GameManager::AddRunQuitListener(IRunQuitListener* listener) {
    runQuitListeners.Add(listener);
}
void GameManager::RemoveRunQuitListener(IRunQuitListener* listener) {
    runQuitListeners.Remove(listener);
}
// Kept apart from the run's end because listeners treat the two differently: EscapeCheckPoint
// stores its distance and may complete the level on an end, but on a quit it just stops counting.
void GameManager::NotifyRunQuit() {
    runQuitListeners.Notify(&IRunQuitListener::OnRunQuit);
}

void GameManager::AddSpeedChangedListener(ISpeedChangedListener* listener) {
    speedChangedListeners.Add(listener);
}
void GameManager::RemoveSpeedChangedListener(ISpeedChangedListener* listener) {
    speedChangedListeners.Remove(listener);
}
// Sends runSpeed as it is at this moment, so a new speed has to be stored before the call, or the
// listeners get the old one.
void GameManager::NotifySpeedChanged() {
    speedChangedListeners.Notify(&ISpeedChangedListener::OnSpeedChanged, runSpeed);
}

void GameManager::AddNotificationListener(INotificationListener* listener) {
    notificationListeners.Add(listener);
}
void GameManager::RemoveNotificationListener(INotificationListener* listener) {
    notificationListeners.Remove(listener);
}
// EscapeCheckPoint uses this for its banner when the target distance is reached, passing its title
// and icon.
void GameManager::NotifyNotification(const std::string& text, const std::shared_ptr<engine::Sprite>& icon) {
    notificationListeners.Notify(&INotificationListener::OnNotification, text, icon);
}

void GameManager::AddKoloMeterListener(IKoloMeterFullListener* listener) {
    koloMeterListeners.Add(listener);
}
void GameManager::RemoveKoloMeterListener(IKoloMeterFullListener* listener) {
    koloMeterListeners.Remove(listener);
}
void GameManager::NotifyKoloMeterFull() {
    koloMeterListeners.Notify(&IKoloMeterFullListener::OnKoloMeterFull);
}

void GameManager::AddTrainingStepListener(ITrainingStepListener* listener) {
    trainingStepListeners.Add(listener);
}
void GameManager::RemoveTrainingStepListener(ITrainingStepListener* listener) {
    trainingStepListeners.Remove(listener);
}
void GameManager::NotifyTrainingStep() {
    trainingStepListeners.Notify(&ITrainingStepListener::OnTrainingStep);
}

}  // namespace tovrin
