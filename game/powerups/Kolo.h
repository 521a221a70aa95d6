#pragma once
// A Kolo coin or a gem on the track. It lives in one of the track's pools and goes back to
// it by being deactivated, whether collected or passed. The runner's touch collects it, and
// so does the magnet once it has pulled the coin close enough.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace tovrin {

class GameManager;
class Mover;

enum class CurrencyKind : int { KOLO = 0, GEM = 1 };

// Told once for every collected Kolo, never for a gem.
class IKoloCollectedListener {
public:
    virtual ~IKoloCollectedListener() = default;
    virtual void OnKoloCollected() = 0;
};

class Kolo : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Credits the coin or gem, then recycles it.
    void Collect();
    // The magnet's pull: from now on the coin flies toward the target.
    void AttractTo(engine::Transform* target);
    // Back to the pool, ready to be handed out again: not collected, not attracted, and
    // carried by the track again, so a coin passed while flying to the magnet comes back
    // as a plain coin.
    void Recycle();

    // Scene values.
    float attractSpeed = 10;  // interpolation speed toward the magnet target, per second
    CurrencyKind kind = CurrencyKind::KOLO;

    // State.
    engine::Ref<engine::Transform> attractTarget;
    engine::Vector3 attractPoint{};
    bool attracted = false;
    engine::Ref<GameManager> gameManager;
    engine::Ref<Mover> mover;
    // Set by the first contact with the runner; later contacts wait for the recycle.
    bool collected = false;

private:
    void Unattract();

    // Where the attracted coin's own flight has brought it. A coin of a line is a child of
    // the line, which the track keeps carrying; flying on from here rather than from where
    // the line has dragged it lets the coin close in at any run speed.
    engine::Vector3 flightPosition{};
    bool inFlight = false;
};

}  // namespace tovrin
