/*
 * Plays the game's sounds by three routes: one-shots on a source that serves several clips, plain
 * starts of sources that hold their own clip, and the first idle source of a pool. Effects check
 * sfxMuted before they start, so a mute holds back new ones but lets those under way run on. The
 * ambience differs: it keeps running under its sources' own mute, which SetSfxMuted updates. Awake
 * publishes the instance that other components look up when they need it, so they must expect
 * null.
 */
#include "game/audio/WorldAudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {
namespace {

constexpr float kDuckedMusicVolume = 0.3f;
constexpr float kFullMusicVolume = 1.0f;

// Volumes of the runner's one-shot action clips.
struct ActionVolumes {
    float laneChange = 0.5f;  // clip 2, also the dive
    float jump = 0.5f;        // clip 4
    float edgeBump = 0.7f;    // clip 5
};
constexpr ActionVolumes kActionVolumes{};
constexpr float kThrowVolume = 1.0f;     // clips 1 and 3
constexpr float kObstacleVolume = 0.5f;
constexpr float kSwallowVolume = 0.2f;  // under the crash that follows it
constexpr float kCrashVolume = 1.0f;
constexpr float kPlantVolume = 0.5f;
constexpr float kPickupVolume = 1.0f;
constexpr float kKoloVolume = 0.5f;  // coins come many at a time
constexpr float kGemVolume = 1.0f;
constexpr float kPurchaseVolume = 1.0f;
constexpr float kPrizeBoxVolume = 0.5f;

// Volume belongs to this one shot, which lets clips of different loudness share a source.
void PlayOnce(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip, float volume, bool muted) {
    if (!muted && source && clip) source->PlayOneShot(clip, volume);
}

// A loop already playing is left alone, so repeated calls don't restart it. One skipped while
// muted stays silent after unmuting until the next call.
void PlayLoop(engine::AudioSource* source, bool muted) {
    if (source && !muted && !source->isPlaying()) source->Play();
}

// Has no isPlaying check, unlike PlayLoop: a second call begins the clip again.
void PlayFromStart(engine::AudioSource* source, bool muted) {
    if (source && !muted) source->Play();
}

void StopLoop(engine::AudioSource* source) {
    if (source && source->isPlaying()) source->Stop();
}

// Sounds that come close together share a few sources; when all are busy the sound is dropped.
void PlayFromPool(const std::vector<engine::Ref<engine::AudioSource>>& sources,
                  const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume, bool muted) {
    // With no clips there would be no valid index to pick below.
    if (muted || clips.empty()) return;
    for (const auto& ref : sources) {
        engine::AudioSource* source = ref.get();
        // Unset references are passed over like busy sources.
        if (!source || source->isPlaying()) continue;
        // Three clips give Range(0, 3), whose upper bound must stay excluded to keep the pick
        // within 0 to 2.
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())));
        // Clip and volume are set at each use, because a pooled source may still hold those of
        // another sound: plants play at 0.5, swallows at 0.2.
        source->clip(clips[pick]);
        source->volume(volume);
        source->Play();
        return;
    }
}

// The mute is set before Play, so a muted start is never heard; Stop first makes the clip begin
// anew.
void RestartAmbience(engine::AudioSource* source, bool muted) {
    if (!source) return;
    source->mute(muted);
    source->Stop();
    source->Play();
}

}  // namespace

engine::Ref<WorldAudioManager> WorldAudioManager::instance;

// The first live manager stays the one everybody reaches.
void WorldAudioManager::Awake() {
    if (!instance) instance = this;
}

// Only records the level; no source is touched here, so whoever plays the game music has to read
// gameMusicVolume().
void WorldAudioManager::DuckMusic() { gameMusicVolume_ = kDuckedMusicVolume; }

void WorldAudioManager::RestoreMusicVolume() { gameMusicVolume_ = kFullMusicVolume; }

// Every source reference needs an entry here, or a clone would play through the original's source.
// Clips are shared pointers and stay shared with the clone.
void WorldAudioManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(runLoopSource, secondLoopSource, actionSource);
    for (auto& source : obstacleSources) source = map.Map(source);
    for (auto& source : plantSources) source = map.Map(source);
    map.MapAll(crashSource, crashOneShotSource);
    map.MapAll(ambienceSourceA, ambienceSourceB, countTickSource, pickupSource, menuMusicSource);
    map.MapAll(chestOpenSource, prizeEmergeSource, prizeReleaseSource);
}

void WorldAudioManager::PlayCountTick() {
    if (sfxMuted) return;
    if (engine::AudioSource* source = countTickSource.get()) source->Play();
}

// Only the ambience changes at once. A run loop already sounding goes on until StopRunLoop.
void WorldAudioManager::SetSfxMuted(bool muted) {
    sfxMuted = muted;
    for (const auto& ref : {ambienceSourceA, ambienceSourceB}) {
        if (engine::AudioSource* source = ref.get()) source->mute(muted);
    }
}

void WorldAudioManager::PlayAmbienceA() { RestartAmbience(ambienceSourceA.get(), sfxMuted); }
void WorldAudioManager::PlayAmbienceB() { RestartAmbience(ambienceSourceB.get(), sfxMuted); }

// Returns a reference, so the null result needs a static to refer to. Kinds -1 and 3 both get it.
const std::shared_ptr<engine::AudioClip>& WorldAudioManager::CaptureClip(int kind) const {
    static const std::shared_ptr<engine::AudioClip> none;
    if (kind < 0 || kind >= static_cast<int>(captureClips.size())) return none;
    return captureClips[static_cast<std::size_t>(kind)];
}

void WorldAudioManager::PlayMenuMusic() {
    engine::AudioSource* music = menuMusicSource.get();
    if (!music) return;
    // The mute comes from the stored preferences, and the music starts even when muted, so lifting
    // the source's mute later makes it heard.
    music->mute(SharedPreferences::GetIsMusicMute());
    music->Play();
}

// Stopping ignores the mute, so a loop started before muting can still be ended.
void WorldAudioManager::PlayRunLoop() { PlayLoop(runLoopSource.get(), sfxMuted); }
void WorldAudioManager::StopRunLoop() { StopLoop(runLoopSource.get()); }
void WorldAudioManager::PlaySecondLoop() { PlayLoop(secondLoopSource.get(), sfxMuted); }
void WorldAudioManager::StopSecondLoop() { StopLoop(secondLoopSource.get()); }

void WorldAudioManager::PlayActionClip2() { PlayActionClip(2, kActionVolumes.laneChange); }
void WorldAudioManager::PlayActionClip4() { PlayActionClip(4, kActionVolumes.jump); }
void WorldAudioManager::PlayActionClip5() { PlayActionClip(5, kActionVolumes.edgeBump); }
void WorldAudioManager::PlayActionClip1() { PlayActionClip(1, kThrowVolume); }
void WorldAudioManager::PlayActionClip3() { PlayActionClip(3, kThrowVolume); }

void WorldAudioManager::PlayPowerUpPickupSound() {
    engine::AudioSource* source = actionSource.get();
    if (!sfxMuted && source && powerUpPickupClip) source->PlayOneShot(powerUpPickupClip, kPickupVolume);
}

void WorldAudioManager::PlayPowerUpPickupSound2() {
    engine::AudioSource* source = actionSource.get();
    if (!sfxMuted && source && powerUpPickupClip2) source->PlayOneShot(powerUpPickupClip2, kPickupVolume);
}

// Mind the names: PlayKoloSound2 plays the Kolo clip at 0.5, PlayKoloSound the gem clip at full
// volume.
void WorldAudioManager::PlayKoloSound2() { PlayOnce(pickupSource.get(), koloClip, kKoloVolume, sfxMuted); }
void WorldAudioManager::PlayKoloSound() { PlayOnce(pickupSource.get(), gemClip, kGemVolume, sfxMuted); }
void WorldAudioManager::PlayPurchaseSound() { PlayOnce(pickupSource.get(), purchaseClip, kPurchaseVolume, sfxMuted); }

void WorldAudioManager::PlayPrizeOpenSound() { PlayFromStart(chestOpenSource.get(), sfxMuted); }
void WorldAudioManager::PlayPrizeRevealSound() { PlayFromStart(prizeEmergeSource.get(), sfxMuted); }
void WorldAudioManager::PlayPrizeSound3() { PlayFromStart(prizeReleaseSource.get(), sfxMuted); }
void WorldAudioManager::PlayPrizeBoxSound() { PlayOnce(pickupSource.get(), prizeBoxClip, kPrizeBoxVolume, sfxMuted); }

void WorldAudioManager::PlayObstacleSound() { PlayFromPool(obstacleSources, obstacleClips, kObstacleVolume, sfxMuted); }

void WorldAudioManager::PlayPlantSound() { PlayFromPool(plantSources, plantClips, kPlantVolume, sfxMuted); }

void WorldAudioManager::PlayCrashSound() {
    // Tested up front because the first source is started directly, without a helper that checks
    // the mute.
    if (sfxMuted) return;
    if (engine::AudioSource* source = crashSource.get()) source->Play();
    PlayOnce(crashOneShotSource.get(), crashClip, kCrashVolume, sfxMuted);
}

// Draws on the plant sources, so plant sounds that keep them all busy also cause a swallow to be
// dropped.
void WorldAudioManager::PlayPool3Sound() { PlayFromPool(plantSources, swallowClips, kSwallowVolume, sfxMuted); }

// A scene without the source or the clip simply stays silent for that action.
void WorldAudioManager::PlayActionClip(int number, float volume) {
    if (sfxMuted) return;
    engine::AudioSource* source = actionSource.get();
    // Clip 5 sits at index 4. The number must be 1 to 5: a 0 would become -1 and wrap to a huge
    // index.
    const std::shared_ptr<engine::AudioClip>& clip = actionClips[static_cast<std::size_t>(number - 1)];
    if (source && clip) source->PlayOneShot(clip, volume);
}

}  // namespace tovrin
