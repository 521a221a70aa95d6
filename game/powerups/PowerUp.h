#pragma once
// Base of every pick-up on the track, and the power-up events that travel through
// the run manager's lists.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"
#include "game/player/LaneLayout.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace tovrin {

class GameManager;
class Mover;
class PlayerMovement;
class PowerUpAnimationManager;
class PowerUpManager;

class IEnergyCollectedListener {
public:
    virtual ~IEnergyCollectedListener() = default;
    virtual void OnEnergyCollected() = 0;
};

class IKoloStackCollectedListener {
public:
    virtual ~IKoloStackCollectedListener() = default;
    virtual void OnKoloStackCollected(int amount) = 0;
};

class IShieldStateListener {
public:
    virtual ~IShieldStateListener() = default;
    virtual void OnShieldStateChanged(bool on) = 0;
};

class IMagnetStateListener {
public:
    virtual ~IMagnetStateListener() = default;
    virtual void OnMagnetStateChanged(bool on) = 0;
};

class IBoneCollectedListener {
public:
    virtual ~IBoneCollectedListener() = default;
    virtual void OnBoneCollected() = 0;
};

class IDashStateListener {
public:
    virtual ~IDashStateListener() = default;
    virtual void OnDashStateChanged(bool active) = 0;
};

class IFeatherCollectedListener {
public:
    virtual ~IFeatherCollectedListener() = default;
    virtual void OnFeatherCollected() = 0;
};

class IEggCollectedListener {
public:
    virtual ~IEggCollectedListener() = default;
    virtual void OnEggCollected() = 0;
};

class IFireCollectedListener {
public:
    virtual ~IFireCollectedListener() = default;
    virtual void OnFireCollected() = 0;
};

class ILightningCollectedListener {
public:
    virtual ~ILightningCollectedListener() = default;
    virtual void OnLightningCollected() = 0;
};

// What every pick-up shares: its lane, its motion (into the lane, or flying to the runner),
// its pick-up sound, hiding, and hiding again when the run ends.
class PowerUp : public engine::Component, public IRunEndedListener {
public:
    enum Type : int {
        ENERGY_BAR = 0,
        LIFE = 1,
        SHIELD = 2,
        KOLO_STACK = 3,
        KOLO_MAGNET = 4,
        LIGHTNING = 5,
        FIRE = 6,
        STEAM = 7,
        BONE = 8,
        FEATHER = 9,
        EGG = 10,
        DASH_POTION = 11,
    };
    static constexpr int kTypeCount = 12;

    void Start() override;
    // Handed out again during a run: the contact that hid it stopped its mover, and a
    // pick-up left standing would hang where it was placed, active for good.
    void OnEnable() override;
    void Update() override;
    // The time scale back to 1 and the dash flag down, then hidden.
    void OnRunEnded() override;

    // Back to the pool: ready to be collected again, and inactive. A one-off copy is
    // destroyed instead.
    void Hide();
    // Sound A for homing pick-ups, sound B for the others.
    void PlayPickupSound();

    // Scene values.
    float moveSpeed = 5;   // interpolation speed of the motion, per second
    Type type = ENERGY_BAR;
    std::array<float, LaneLayout::kLaneCount> laneXPositions{
        LaneLayout::LaneX(LaneLayout::kLeftLane), LaneLayout::LaneX(LaneLayout::kMiddleLane),
        LaneLayout::LaneX(LaneLayout::kRightLane)};
    bool homing = false;   // flies to the runner from its first frame on

    // State.
    engine::Vector3 targetPosition{};
    float laneX = 0;       // chosen at the first start; a pooled copy keeps it
    engine::Ref<GameManager> gameManager;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<PowerUpManager> powerUpManager;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<PowerUpAnimationManager> animationManager;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<Mover> mover;
    // Set on the first contact with the runner; the kinds that test it ignore later ones.
    bool collected = false;
    // A copy that no pool hands out again (the Kolo-meter reward): hiding destroys it, or
    // every filled meter would leave one more object in the scene for good.
    bool destroyWhenHidden = false;

protected:
    // The kinds' own start-up, which runs before the shared one.
    virtual void StartKind() {}
    // A random one of the three lanes.
    void ChooseLane();
    static bool IsRunner(const engine::Collider& other);
    // For the kinds that react once: a contact after the first, or one that reaches a
    // pick-up already hidden by the first (hiding clears the collected mark).
    bool IgnoresRepeat();
    // Stands still where it was touched: no carrying by the mover, no velocity (when it has a body).
    void StopMoving();
};

}  // namespace tovrin
