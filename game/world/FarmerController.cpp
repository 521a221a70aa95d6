/*
 * Runs the capture as one chain in OnTriggerEnter: the chaser's animator is triggered, its
 * ChaserMover is disabled, the runner's animation manager gets the pose that fits chaserKind, and
 * the clip is played. Start gathers the animator and mover from the same object, while the
 * runner's animation manager and the audio source are set from outside. No code here clears
 * caught.
 */
#include "game/world/FarmerController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/world/ChaserMover.h"
#include "game/world/FarmerAnimationManager.h"

namespace tovrin {
namespace {

struct FarmerControllerTuning {
    float captureVolume = 0.5f;  // of the capture clip on the chaser's own source
};
constexpr FarmerControllerTuning kTuning{};

}  // namespace

void FarmerController::Start() {
    farmerAnimator = GetComponent<engine::Animator>();
    chaser = GetComponent<ChaserMover>();
    if (!tovrinAnimationManager) {
        engine::Debug::LogWarning("FarmerController on " + gameObject()->name() +
                                  ": no runner animation set; a capture does not move the runner");
    }
}

void FarmerController::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(tovrinAnimationManager, captureSource, farmerAnimator, chaser);
}

void FarmerController::OnTriggerEnter(engine::Collider& other) {
    if (caught || !other.gameObject()->CompareTag(tags::kTovrin)) return;
    // Set before the reactions start, so a further trigger event, such as one from a second runner
    // collider, stops at the test above.
    caught = true;
    // Sets the trigger on the animator directly; only the hash comes from FarmerAnimationManager,
    // so that component need not be on the object.
    if (engine::Animator* a = farmerAnimator.get()) a->SetTrigger(FarmerAnimationManager::kCarryAway);
    // It holds the runner now: no more running forward.
    if (ChaserMover* c = chaser.get()) c->enabled(false);
    if (TovrinAnimationManager* runner = tovrinAnimationManager.get()) {
        if (chaserKind == ChaserKind::FARMER) {
            runner->TriggerFarmerCarryAway();
        } else {
            runner->TriggerDogCarryAway();
        }
    }
    WorldAudioManager* audio = WorldAudioManager::Instance();
    // Sound is the last step, so this return skips nothing else; a step added below it would be
    // lost whenever effects are muted.
    if (!audio || audio->IsSfxMuted()) return;
    // The enum value serves as the clip index, 0 for FARMER up to 2 for HYENA, so renumbering the
    // kinds would change which clip is asked for.
    const auto& clip = audio->CaptureClip(static_cast<int>(chaserKind));
    if (engine::AudioSource* source = captureSource.get(); source && clip) source->PlayOneShot(clip, kTuning.captureVolume);
}

}  // namespace tovrin
