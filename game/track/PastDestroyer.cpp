/*
 * Sorts an object that leaves the trigger by its tag and puts it away. OnTriggerExit hands the
 * collider's object to PutAway, which gets an action from ActionFor and carries it out; a tag
 * outside the table ends in DestroySegment. Where the tag calls for an Obstacle or a Kolo that is
 * absent, DeactivateBroken logs the mismatch and switches the object off. The manager kept by
 * Start matters only to DestroySegment, which takes a mover off the speed listeners before
 * anything is destroyed.
 */
#include "game/track/PastDestroyer.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUp.h"
#include "game/shop/PrizeBoxBetweenObstacle.h"
#include "game/track/MixedThreeLaneChooser.h"
#include "game/track/Obstacle.h"
#include "game/world/Mover.h"

namespace tovrin {
namespace {

struct TagRule {
    std::string_view tag;
    PastDestroyer::Action action;
};
// Tested in this order; the first match acts.
constexpr TagRule kTagRules[] = {
    {tags::kGround, PastDestroyer::Action::LEAVE},
    {tags::kTerrainBox, PastDestroyer::Action::LEAVE},
    {tags::kChaser, PastDestroyer::Action::LEAVE},
    {tags::kTovrin, PastDestroyer::Action::LEAVE},
    {tags::kDontDestroy, PastDestroyer::Action::LEAVE},
    {tags::kObstacle, PastDestroyer::Action::RECYCLE_OBSTACLE},
    {tags::kPlatform, PastDestroyer::Action::RECYCLE_OBSTACLE},
    {tags::kKolo, PastDestroyer::Action::RECYCLE_KOLO},
    {tags::kEmptyObstacle, PastDestroyer::Action::DEACTIVATE},
    {tags::kPowerUp, PastDestroyer::Action::HIDE_POWER_UP},
    {tags::kPrizeBox, PastDestroyer::Action::DEACTIVATE},
    {tags::kLastObstacleFlag, PastDestroyer::Action::DEACTIVATE},
    {tags::kFallingObstacles, PastDestroyer::Action::RECYCLE_PARENT_OBSTACLE},
    {tags::kRunningObstacle, PastDestroyer::Action::RECYCLE_OBSTACLE},
    {tags::kDryingCloth, PastDestroyer::Action::DEACTIVATE},
};

}  // namespace

PastDestroyer::Action PastDestroyer::ActionFor(const std::string& tag) {
    for (const TagRule& rule : kTagRules) {
        if (rule.tag == tag) return rule.action;
    }
    // Falling out of the loop means destruction, so a new kind of object that has to stay or go
    // back to a pool needs its own row in the table.
    return Action::DESTROY;
}

void PastDestroyer::Start() {
    levelDriver = GameManager::instance;
    if (!levelDriver) engine::Debug::LogWarning("PastDestroyer: no run manager; movers of passed segments stay listed");
}

void PastDestroyer::OnTriggerExit(engine::Collider& other) {
    if (engine::GameObject* object = other.gameObject()) PutAway(*object);
}

void PastDestroyer::PutAway(engine::GameObject& object) {
    switch (ActionFor(object.tag())) {
        case Action::LEAVE:
            return;
        case Action::RECYCLE_OBSTACLE:
            // The return leaves the method as soon as the component is found, so the fallback
            // under it runs only for an object that lacks one.
            if (auto* obstacle = object.GetComponent<Obstacle>()) return obstacle->Recycle();
            return DeactivateBroken(object, "obstacle");
        case Action::RECYCLE_PARENT_OBSTACLE: {
            engine::GameObject* parent = object.parent();
            // A part with no parent takes the same path as a part whose parent has no Obstacle.
            // The fallback then deactivates the part itself, not the parent.
            if (auto* obstacle = parent ? parent->GetComponent<Obstacle>() : nullptr) return obstacle->Recycle();
            return DeactivateBroken(object, "obstacle on its parent");
        }
        case Action::RECYCLE_KOLO:
            if (auto* kolo = object.GetComponent<Kolo>()) return kolo->Recycle();
            return DeactivateBroken(object, "Kolo");
        case Action::HIDE_POWER_UP:
            if (auto* powerUp = object.GetComponent<PowerUp>()) powerUp->Hide();
            return;
        case Action::DEACTIVATE:
            object.SetActive(false);
            return;
        case Action::DESTROY:
            return DestroySegment(object);
    }
}

void PastDestroyer::DeactivateBroken(engine::GameObject& object, const char* missing) {
    engine::Debug::LogWarning("PastDestroyer: '" + object.name() + "' is tagged \"" + object.tag() +
                              "\" but has no " + missing + "; deactivated instead");
    object.SetActive(false);
}

void PastDestroyer::DestroySegment(engine::GameObject& object) {
    if (auto* mover = object.GetComponent<Mover>()) {
        // The reference is empty when Start found no manager; the removal is then skipped and the
        // destruction still goes ahead.
        if (GameManager* manager = levelDriver.get()) manager->RemoveSpeedChangedListener(mover->AsSpeedListener());
    }
    // The chooser or prize-box segment that encloses the object goes with it. Destroying the
    // object alone would leave that enclosing object in the scene.
    if (auto* chooser = object.GetComponentInParent<MixedThreeLaneChooser>()) engine::Destroy(chooser->gameObject());
    if (auto* segment = object.GetComponentInParent<PrizeBoxBetweenObstacle>()) engine::Destroy(segment->gameObject());
    engine::Destroy(&object);
}

}  // namespace tovrin
