#pragma once
// Owner of the game's music and sound effects, reached through its class-wide instance. The
// first manager outlives scene loads and drives the sources of each new scene.
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class GameManager;

class WorldAudioManager : public engine::Component,
                          public IRunStartedListener,
                          public IGamePausedListener,
                          public IGameResumedListener,
                          public IRunEndedListener,
                          public IRunQuitListener {
public:
    // The sources on the "GameController" object, in the order it holds them.
    enum ControllerSource : int {
        kGameMusic,
        kMenuMusic,
        kUI,
        kToggle,
        kBackButton,
        kDayAmbience,
        kNightAmbience,
        kChestOpen,
        kPrizeEmerge,
        kPrizeRelease,
        kCounterTick,
        kControllerSourceCount
    };
    // The sources on the runner ("Tovrin"), in the order it holds them; then the two pools.
    enum PlayerSource : int {
        kRunLoop,
        kCrash,
        kCrashOneShot,
        kAction,
        kGlideLoop,
        kPickup,
        kFirstObstacle,
        kFirstPlant = kFirstObstacle + 5,
        kPlayerSourceCount = kFirstPlant + 3
    };
    static constexpr std::size_t kObstaclePoolSize = kFirstPlant - kFirstObstacle;
    static constexpr std::size_t kPlantPoolSize = kPlayerSourceCount - kFirstPlant;

    static WorldAudioManager* Instance() { return instance.get(); }
    // The recipes of the game's clips: data/sounds.json beside the game, else the source tree's.
    static std::filesystem::path SoundTablePath();

    // The first manager binds the scene and stays; a later copy hands the new scene to it and goes.
    void Awake() override;

    void OnRunStarted() override;
    void OnGamePaused() override;
    void OnGameResumed() override;
    void OnRunEnded() override;
    void OnRunQuit() override;

    // Both stored at once. The music mute reaches the two music sources at once; the effects
    // mute reaches the ambiences at once and every other effect when it next starts.
    void SetMusicMuted(bool muted);
    void SetSfxMuted(bool muted);
    bool IsMusicMuted() const { return musicMuted; }
    bool IsSfxMuted() const { return sfxMuted; }

    // The musics start from the beginning even while muted, so unmuting is heard at once.
    void PlayMenuMusic();
    void PlayGameMusic();
    void StopMenuMusic();
    void StopGameMusic();
    // The game music lowered while paused or after the run, and back to full.
    void DuckMusic();
    void RestoreMusicVolume();
    // The level last asked of the game music, bound or not.
    float gameMusicVolume() const { return gameMusicVolume_; }

    // Effects: each does nothing while effects are muted, except the stops and the ambiences.
    void PlayButtonClickSound();
    void PlayToggleSound();
    void PlayBackButtonSound();
    void PlayPurchaseSound();
    void PlayShopButtonSound();  // a power-up upgrade
    void PlayCountTick();
    void PlayPrizeOpenSound();
    void PlayPrizeRevealSound();
    void PlayPrizeSound3();  // the prize released to the player
    // The day (A) and night (B) ambience, from its start; muted, not skipped, while effects are off.
    void PlayAmbienceA();
    void PlayAmbienceB();
    void PlayRunLoop();
    void StopRunLoop();
    void PlaySecondLoop();  // the glide loop
    void StopSecondLoop();
    void PlayActionClip1();  // bone throw
    void PlayActionClip2();  // lane change and slide
    void PlayActionClip3();  // fire throw
    void PlayActionClip4();  // jump
    void PlayActionClip5();  // edge bump
    void PlayKoloSound2();   // a Kolo
    void PlayKoloSound();    // a gem
    // Clip A for power-ups whose pick-up flag is set, clip B for the others.
    void PlayPowerUpPickupSound();
    void PlayPowerUpPickupSound2();
    void PlayPrizeBoxSound();
    // The crash source plays its own clip, and the crash clip goes over it once.
    void PlayCrashSound();
    // A random clip on the first idle source of its pool; dropped when the whole pool plays.
    void PlayObstacleSound();
    void PlayPlantSound();
    void PlayPool3Sound();  // the swallow, on the plants' pool
    // The chaser's capture clip by chaser kind (0 farmer, 1 dog, 2 hyena); null for others.
    const std::shared_ptr<engine::AudioClip>& CaptureClip(int kind) const;

    // Scene values: the clips, which the sources themselves do not carry. Action clips 1 to 5
    // sit at index 0 to 4.
    std::array<std::shared_ptr<engine::AudioClip>, 5> actionClips;
    std::shared_ptr<engine::AudioClip> upgradeClip;
    std::shared_ptr<engine::AudioClip> purchaseClip;
    std::shared_ptr<engine::AudioClip> crashClip;
    std::shared_ptr<engine::AudioClip> koloClip;
    std::shared_ptr<engine::AudioClip> gemClip;
    std::shared_ptr<engine::AudioClip> prizeBoxClip;
    std::shared_ptr<engine::AudioClip> powerUpPickupClip;
    std::shared_ptr<engine::AudioClip> powerUpPickupClip2;
    std::vector<std::shared_ptr<engine::AudioClip>> obstacleClips;
    std::vector<std::shared_ptr<engine::AudioClip>> plantClips;
    std::vector<std::shared_ptr<engine::AudioClip>> swallowClips;
    std::array<std::shared_ptr<engine::AudioClip>, 3> captureClips;

private:
    using SourceRef = engine::Ref<engine::AudioSource>;

    // Takes the sources of this scene's two objects by index and joins its run manager.
    void BindScene();
    void PlayOneShot(const SourceRef& source, const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void PlaySource(const SourceRef& source);
    void PlayMusic(const SourceRef& source);
    void PlayAmbience(const SourceRef& source);
    void PlayLoop(const SourceRef& source);
    template <std::size_t N>
    void PlayFromPool(const std::array<SourceRef, N>& pool,
                      const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume);

    static engine::Ref<WorldAudioManager> instance;

    std::array<SourceRef, kControllerSourceCount> controllerSources;
    std::array<SourceRef, kFirstObstacle> playerSources;  // the runner's sources before the pools
    std::array<SourceRef, kObstaclePoolSize> obstaclePool;
    std::array<SourceRef, kPlantPoolSize> plantPool;
    engine::Ref<GameManager> runManager;
    engine::Ref<engine::GameObject> player;
    bool musicMuted = false;
    bool sfxMuted = false;
    float gameMusicVolume_ = 1;
};

}  // namespace tovrin
