#include "game/powerups/Kolo.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/world/Mover.h"

namespace tovrin {
namespace {

struct KoloTuning {
    engine::Vector3 aboveTarget{0, 0, 5};  // an attracted coin aims this far ahead of the magnet target
    float collectReachZ = 10;              // collected once this close to the aim along the track
};
constexpr KoloTuning kTuning{};

}  // namespace

void Kolo::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    mover = GetComponent<Mover>();
}

void Kolo::Update() {
    if (!attracted) return;
    engine::Transform* target = attractTarget.get();
    // A target gone with its object leaves the coin where it is, back on the track.
    if (!target) {
        Unattract();
        return;
    }
    attractPoint = target->position() + kTuning.aboveTarget;
    engine::Transform* t = transform();
    const float step = std::clamp(attractSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    flightPosition = engine::Vector3::Lerp(inFlight ? flightPosition : t->position(), attractPoint, step);
    inFlight = true;
    t->position(flightPosition);
    if (std::fabs(t->position().z - attractPoint.z) < kTuning.collectReachZ) Collect();
}

void Kolo::OnTriggerEnter(engine::Collider& other) {
    if (collected || !other.gameObject()->CompareTag(tags::kTovrin)) return;
    collected = true;
    Collect();
}

void Kolo::Collect() {
    Unattract();
    GameManager* manager = gameManager.get();
    WorldAudioManager* audio = WorldAudioManager::Instance();
    if (kind == CurrencyKind::KOLO) {
        if (manager) {
            manager->AddKolo();
            manager->NotifyKoloCollected();
        }
        if (audio) audio->PlayKoloSound2();
    } else if (kind == CurrencyKind::GEM) {
        if (manager) manager->AddGem();
        if (audio) audio->PlayKoloSound();
    }
    Recycle();
}

void Kolo::AttractTo(engine::Transform* target) {
    // A second pull while flying keeps the flight where it is.
    if (!attracted) inFlight = false;
    attractTarget = target;
    attracted = true;
}

void Kolo::Recycle() {
    collected = false;
    Unattract();
    gameObject()->SetActive(false);
}

void Kolo::Unattract() {
    attracted = false;
    inFlight = false;
    attractTarget = nullptr;
    if (Mover* m = mover.get()) m->SetMoving(true);
}

void Kolo::RemapReferences(const engine::CloneMap& map) { map.MapAll(attractTarget, gameManager, mover); }

}  // namespace tovrin
