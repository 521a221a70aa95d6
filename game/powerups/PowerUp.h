#pragma once
// Base of every pick-up on the track, and the power-up events that travel through
// the run manager's lists.
#include "engine/core/Component.h"

namespace tovrin {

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

class PowerUp : public engine::Component {
public:
    // Back to the pool: no longer drawn toward the runner, and inactive.
    void Hide();

    // Drawn toward the runner by the magnet.
    bool attracted = false;
};

}  // namespace tovrin
