#pragma once
// Owner of the game's music and sound effects, reached through its class-wide instance.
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

private:
    static engine::Ref<WorldAudioManager> instance;
    float gameMusicVolume_ = 1;
};

}  // namespace tovrin
