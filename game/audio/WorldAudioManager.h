#pragma once
// Owner of the game's music and sound effects, reached through its class-wide instance.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class WorldAudioManager : public engine::Component {
public:
    static WorldAudioManager* Instance() { return instance.get(); }

    void Awake() override;

    // Lowered while paused, back to full on resume.
    void DuckMusic();
    void RestoreMusicVolume();
    float gameMusicVolume() const { return gameMusicVolume_; }
    // The menu music from its start; kept silent while the player has muted the music.
    void PlayMenuMusic();

    void RemapReferences(const engine::CloneMap& map) override;

    // The runner's sounds. Starting is skipped while sound effects are muted; stopping is not.
    void PlayRunLoop();
    void StopRunLoop();
    void PlaySecondLoop();  // the glide loop
    void StopSecondLoop();
    void PlayActionClip2();  // lane change and dive
    void PlayActionClip4();  // jump
    void PlayActionClip5();  // edge bump
    void PlayActionClip1();  // bone throw
    void PlayActionClip3();  // fire throw
    // A broken obstacle: a random obstacle clip on the first idle obstacle source, if any.
    void PlayObstacleSound();
    // A fatal hit: the crash source plays its own clip, and the crash clip goes over it once.
    void PlayCrashSound();
    // The runner swallowed by what it hit: a random swallow clip on the first idle source of
    // the three-source pool, if any.
    void PlayPool3Sound();
    // A runner in a carnivorous plant's zone: a random plant clip on the first idle source of
    // the same pool.
    void PlayPlantSound();
    // A power-up picked up: clip A (homing pick-ups) or clip B, once, on the runner's source.
    void PlayPowerUpPickupSound();
    void PlayPowerUpPickupSound2();
    // A collected Kolo (its clip at half volume) and a collected gem, on the pick-up source.
    void PlayKoloSound2();
    void PlayKoloSound();
    // The count-up tick on its own source, started again when it already plays.
    void PlayCountTick();
    // A purchase made with gems or Kolo, once, on the pick-up source.
    void PlayPurchaseSound();
    // The prize chest opens, its prize is revealed and released: each source plays its own clip.
    void PlayPrizeOpenSound();
    void PlayPrizeRevealSound();
    void PlayPrizeSound3();
    // A prize box run into on the track, once, on the pick-up source.
    void PlayPrizeBoxSound();
    // Also mutes or unmutes the two ambience sources.
    void SetSfxMuted(bool muted);
    bool IsSfxMuted() const { return sfxMuted; }
    // The day (A) and night (B) ambience, from its start; muted, not skipped, while sound
    // effects are off, so switching them on later is heard at once. The other is untouched.
    void PlayAmbienceA();
    void PlayAmbienceB();
    // The chaser's capture clip by chaser kind (0 farmer, 1 dog, 2 hyena); null for others.
    const std::shared_ptr<engine::AudioClip>& CaptureClip(int kind) const;

    // Scene values: the runner's sound sources and its action clips 1 to 5 (index 0 is clip 1).
    engine::Ref<engine::AudioSource> runLoopSource;
    engine::Ref<engine::AudioSource> secondLoopSource;
    engine::Ref<engine::AudioSource> actionSource;
    std::array<std::shared_ptr<engine::AudioClip>, 5> actionClips;
    std::vector<engine::Ref<engine::AudioSource>> obstacleSources;
    std::shared_ptr<engine::AudioClip> powerUpPickupClip;
    std::shared_ptr<engine::AudioClip> powerUpPickupClip2;
    std::vector<std::shared_ptr<engine::AudioClip>> obstacleClips;
    engine::Ref<engine::AudioSource> crashSource;
    engine::Ref<engine::AudioSource> crashOneShotSource;
    std::shared_ptr<engine::AudioClip> crashClip;
    // The pool the plant and swallow sounds share, and the clips of each.
    std::vector<engine::Ref<engine::AudioSource>> plantSources;
    std::vector<std::shared_ptr<engine::AudioClip>> swallowClips;
    std::vector<std::shared_ptr<engine::AudioClip>> plantClips;
    engine::Ref<engine::AudioSource> ambienceSourceA;
    engine::Ref<engine::AudioSource> ambienceSourceB;
    std::array<std::shared_ptr<engine::AudioClip>, 3> captureClips;
    engine::Ref<engine::AudioSource> countTickSource;
    engine::Ref<engine::AudioSource> pickupSource;
    std::shared_ptr<engine::AudioClip> koloClip;
    std::shared_ptr<engine::AudioClip> gemClip;
    std::shared_ptr<engine::AudioClip> purchaseClip;
    engine::Ref<engine::AudioSource> menuMusicSource;
    engine::Ref<engine::AudioSource> chestOpenSource;
    engine::Ref<engine::AudioSource> prizeEmergeSource;
    engine::Ref<engine::AudioSource> prizeReleaseSource;
    std::shared_ptr<engine::AudioClip> prizeBoxClip;

private:
    void PlayActionClip(int number, float volume);

    bool sfxMuted = false;
    static engine::Ref<WorldAudioManager> instance;
    float gameMusicVolume_ = 1;
};

}  // namespace tovrin
