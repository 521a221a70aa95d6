#pragma once
// The trigger volume behind the runner. Whatever leaves it has been passed for good:
// pooled things are deactivated (back to their pools), one-off track segments are
// destroyed, and what must stay (ground, terrain, chaser, runner) is left alone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class GameManager;

class PastDestroyer : public engine::Component {
public:
    // What the recycler does with an object, chosen by the object's tag.
    enum class Action {
        LEAVE,
        RECYCLE_OBSTACLE,         // Obstacle::Recycle on the object
        RECYCLE_PARENT_OBSTACLE,  // Obstacle::Recycle on the direct parent (a falling part)
        RECYCLE_KOLO,
        HIDE_POWER_UP,            // only when it is a power-up; otherwise it stays
        DEACTIVATE,
        DESTROY,                  // the segment goes, its mover unregistered first
    };
    // The action for a tag; every tag not in the table is destroyed.
    static Action ActionFor(const std::string& tag);

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

    // Only used to take a destroyed segment's mover off the speed-changed list.
    engine::Ref<GameManager> levelDriver;

private:
    void PutAway(engine::GameObject& object);
    // A tag promised a component the object lacks: it is put away by deactivation instead.
    void DeactivateBroken(engine::GameObject& object, const char* missing);
    void DestroySegment(engine::GameObject& object);
};

}  // namespace tovrin
