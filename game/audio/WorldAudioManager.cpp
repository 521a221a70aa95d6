#include "game/audio/WorldAudioManager.h"

namespace tovrin {
namespace {

constexpr float kDuckedMusicVolume = 0.3f;
constexpr float kFullMusicVolume = 1.0f;

}  // namespace

engine::Ref<WorldAudioManager> WorldAudioManager::instance;

// The first live manager stays the one everybody reaches.
void WorldAudioManager::Awake() {
    if (!instance) instance = this;
}

void WorldAudioManager::DuckMusic() { gameMusicVolume_ = kDuckedMusicVolume; }

void WorldAudioManager::RestoreMusicVolume() { gameMusicVolume_ = kFullMusicVolume; }

}  // namespace tovrin
