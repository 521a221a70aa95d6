#include "game/audio/WorldAudioManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "platform/DataFolder.h"

namespace tovrin {
namespace {

struct AudioTuning {
    float duckedMusic = 0.3f;  // paused and after the run
    float fullMusic = 1.0f;
    float throwing = 1.0f;     // action clips 1 and 3
    float laneChange = 0.5f;   // clip 2, also the slide
    float jump = 0.5f;         // clip 4
    float edgeBump = 0.7f;     // clip 5
    float kolo = 0.5f;         // coins come many at a time
    float gem = 1.0f;
    float powerUp = 1.0f;
    float prizeBox = 0.5f;
    float purchase = 1.0f;
    float upgrade = 1.0f;
    float crash = 1.0f;
    float obstacle = 0.5f;
    float plant = 0.5f;
    float swallow = 0.2f;  // under the crash that follows it
};
constexpr AudioTuning kTuning{};

// The sources of one object, at most `room` of them; false when it holds fewer.
template <std::size_t N>
bool TakeSources(engine::GameObject* object, std::size_t from, std::array<engine::Ref<engine::AudioSource>, N>& into,
                 const std::vector<engine::AudioSource*>& sources) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t at = from + i;
        into[i] = (object && at < sources.size()) ? sources[at] : nullptr;
    }
    return object && from + N <= sources.size();
}

}  // namespace

engine::Ref<WorldAudioManager> WorldAudioManager::instance;

std::filesystem::path WorldAudioManager::SoundTablePath() { return platform::DataFolder::Path() / "sounds.json"; }

void WorldAudioManager::Awake() {
    if (WorldAudioManager* kept = instance.get(); kept && kept != this) {
        kept->BindScene();
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    BindScene();
    musicMuted = SharedPreferences::GetIsMusicMute();
    sfxMuted = SharedPreferences::GetIsSFXMute();
    engine::DontDestroyOnLoad(gameObject());
}

// A scene short of an object or of sources keeps what it has: the missing sounds stay silent.
void WorldAudioManager::BindScene() {
    engine::GameObject* controller = engine::GameObject::Find(objects::kGameController);
    engine::GameObject* runner = engine::GameObject::Find(objects::kTovrin);
    player = runner;
    const std::vector<engine::AudioSource*> ours =
        controller ? controller->GetComponents<engine::AudioSource>() : std::vector<engine::AudioSource*>{};
    const std::vector<engine::AudioSource*> theirs =
        runner ? runner->GetComponents<engine::AudioSource>() : std::vector<engine::AudioSource*>{};
    bool whole = TakeSources(controller, 0, controllerSources, ours);
    whole = TakeSources(runner, 0, playerSources, theirs) && whole;
    whole = TakeSources(runner, kFirstObstacle, obstaclePool, theirs) && whole;
    whole = TakeSources(runner, kFirstPlant, plantPool, theirs) && whole;
    if (!whole) {
        engine::Debug::WarnFor(*this, "the scene has " + std::to_string(ours.size()) + " of " +
                                          std::to_string(kControllerSourceCount) + " sources on \"" +
                                          std::string(objects::kGameController) + "\"" + (controller ? "" : " (no such object)") +
                                          " and " + std::to_string(theirs.size()) + " of " +
                                          std::to_string(kPlayerSourceCount) + " on \"" + std::string(objects::kTovrin) +
                                          "\"" + (runner ? "" : " (no such object)") + "; the missing sounds stay silent");
    }
    GameManager* manager = controller ? controller->GetComponent<GameManager>() : nullptr;
    runManager = manager;
    if (!manager) return;
    manager->AddRunStartedListener(this);
    manager->AddGamePausedListener(this);
    manager->AddGameResumedListener(this);
    manager->AddRunEndedListener(this);
    manager->AddRunQuitListener(this);
}

void WorldAudioManager::OnRunStarted() {
    StopMenuMusic();
    PlayGameMusic();
}

void WorldAudioManager::OnGamePaused() { DuckMusic(); }
void WorldAudioManager::OnGameResumed() { RestoreMusicVolume(); }
void WorldAudioManager::OnRunEnded() { DuckMusic(); }

void WorldAudioManager::OnRunQuit() {
    StopGameMusic();
    PlayMenuMusic();
}

void WorldAudioManager::SetMusicMuted(bool muted) {
    musicMuted = muted;
    for (ControllerSource music : {kGameMusic, kMenuMusic}) {
        if (engine::AudioSource* source = controllerSources[music].get()) source->mute(muted);
    }
    SharedPreferences::SetIsMusicMute(muted);
}

void WorldAudioManager::SetSfxMuted(bool muted) {
    sfxMuted = muted;
    SharedPreferences::SetIsSFXMute(muted);
    for (ControllerSource ambience : {kDayAmbience, kNightAmbience}) {
        if (engine::AudioSource* source = controllerSources[ambience].get()) source->mute(muted);
    }
}

void WorldAudioManager::PlayMusic(const SourceRef& ref) {
    engine::AudioSource* source = ref.get();
    if (!source) return;
    source->mute(musicMuted);
    source->Play();
}

void WorldAudioManager::PlayMenuMusic() { PlayMusic(controllerSources[kMenuMusic]); }
void WorldAudioManager::PlayGameMusic() { PlayMusic(controllerSources[kGameMusic]); }

void WorldAudioManager::StopMenuMusic() {
    if (engine::AudioSource* source = controllerSources[kMenuMusic].get()) source->Stop();
}

void WorldAudioManager::StopGameMusic() {
    if (engine::AudioSource* source = controllerSources[kGameMusic].get()) source->Stop();
}

void WorldAudioManager::DuckMusic() {
    gameMusicVolume_ = kTuning.duckedMusic;
    if (engine::AudioSource* source = controllerSources[kGameMusic].get()) source->volume(gameMusicVolume_);
}

void WorldAudioManager::RestoreMusicVolume() {
    gameMusicVolume_ = kTuning.fullMusic;
    if (engine::AudioSource* source = controllerSources[kGameMusic].get()) source->volume(gameMusicVolume_);
}

void WorldAudioManager::PlaySource(const SourceRef& ref) {
    if (engine::AudioSource* source = ref.get(); source && !sfxMuted) source->Play();
}

void WorldAudioManager::PlayOneShot(const SourceRef& ref, const std::shared_ptr<engine::AudioClip>& clip,
                                    float volume) {
    if (engine::AudioSource* source = ref.get(); source && clip && !sfxMuted) source->PlayOneShot(clip, volume);
}

void WorldAudioManager::PlayAmbience(const SourceRef& ref) {
    engine::AudioSource* source = ref.get();
    if (!source) return;
    source->Play();
    source->mute(sfxMuted);
}

void WorldAudioManager::PlayLoop(const SourceRef& ref) {
    if (engine::AudioSource* source = ref.get(); source && !sfxMuted && !source->isPlaying()) source->Play();
}

template <std::size_t N>
void WorldAudioManager::PlayFromPool(const std::array<SourceRef, N>& pool,
                                     const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume) {
    if (sfxMuted || clips.empty()) return;
    for (const SourceRef& ref : pool) {
        engine::AudioSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())));
        // The clip goes on the source itself, so the source counts as busy while it sounds.
        source->clip(clips[pick]);
        source->volume(volume);
        source->Play();
        return;
    }
}

void WorldAudioManager::PlayButtonClickSound() { PlaySource(controllerSources[kUI]); }
void WorldAudioManager::PlayToggleSound() { PlaySource(controllerSources[kToggle]); }
void WorldAudioManager::PlayBackButtonSound() { PlaySource(controllerSources[kBackButton]); }
void WorldAudioManager::PlayPurchaseSound() { PlayOneShot(controllerSources[kUI], purchaseClip, kTuning.purchase); }
void WorldAudioManager::PlayShopButtonSound() { PlayOneShot(controllerSources[kUI], upgradeClip, kTuning.upgrade); }
void WorldAudioManager::PlayCountTick() { PlaySource(controllerSources[kCounterTick]); }
void WorldAudioManager::PlayPrizeOpenSound() { PlaySource(controllerSources[kChestOpen]); }
void WorldAudioManager::PlayPrizeRevealSound() { PlaySource(controllerSources[kPrizeEmerge]); }
void WorldAudioManager::PlayPrizeSound3() { PlaySource(controllerSources[kPrizeRelease]); }
void WorldAudioManager::PlayAmbienceA() { PlayAmbience(controllerSources[kDayAmbience]); }
void WorldAudioManager::PlayAmbienceB() { PlayAmbience(controllerSources[kNightAmbience]); }

void WorldAudioManager::PlayRunLoop() { PlayLoop(playerSources[kRunLoop]); }
void WorldAudioManager::PlaySecondLoop() { PlayLoop(playerSources[kGlideLoop]); }

void WorldAudioManager::StopRunLoop() {
    if (engine::AudioSource* source = playerSources[kRunLoop].get(); source && source->isPlaying()) source->Stop();
}

void WorldAudioManager::StopSecondLoop() {
    if (engine::AudioSource* source = playerSources[kGlideLoop].get(); source && source->isPlaying()) source->Stop();
}

void WorldAudioManager::PlayActionClip1() { PlayOneShot(playerSources[kAction], actionClips[0], kTuning.throwing); }
void WorldAudioManager::PlayActionClip2() { PlayOneShot(playerSources[kAction], actionClips[1], kTuning.laneChange); }
void WorldAudioManager::PlayActionClip3() { PlayOneShot(playerSources[kAction], actionClips[2], kTuning.throwing); }
void WorldAudioManager::PlayActionClip4() { PlayOneShot(playerSources[kAction], actionClips[3], kTuning.jump); }
void WorldAudioManager::PlayActionClip5() { PlayOneShot(playerSources[kAction], actionClips[4], kTuning.edgeBump); }

void WorldAudioManager::PlayKoloSound2() { PlayOneShot(playerSources[kPickup], koloClip, kTuning.kolo); }
void WorldAudioManager::PlayKoloSound() { PlayOneShot(playerSources[kPickup], gemClip, kTuning.gem); }
void WorldAudioManager::PlayPowerUpPickupSound() {
    PlayOneShot(playerSources[kPickup], powerUpPickupClip, kTuning.powerUp);
}
void WorldAudioManager::PlayPowerUpPickupSound2() {
    PlayOneShot(playerSources[kPickup], powerUpPickupClip2, kTuning.powerUp);
}
void WorldAudioManager::PlayPrizeBoxSound() { PlayOneShot(playerSources[kPickup], prizeBoxClip, kTuning.prizeBox); }

void WorldAudioManager::PlayCrashSound() {
    if (sfxMuted) return;
    PlaySource(playerSources[kCrash]);
    PlayOneShot(playerSources[kCrashOneShot], crashClip, kTuning.crash);
}

void WorldAudioManager::PlayObstacleSound() { PlayFromPool(obstaclePool, obstacleClips, kTuning.obstacle); }
void WorldAudioManager::PlayPlantSound() { PlayFromPool(plantPool, plantClips, kTuning.plant); }
void WorldAudioManager::PlayPool3Sound() { PlayFromPool(plantPool, swallowClips, kTuning.swallow); }

const std::shared_ptr<engine::AudioClip>& WorldAudioManager::CaptureClip(int kind) const {
    static const std::shared_ptr<engine::AudioClip> none;
    if (kind < 0 || kind >= static_cast<int>(captureClips.size())) return none;
    return captureClips[static_cast<std::size_t>(kind)];
}

}  // namespace tovrin
