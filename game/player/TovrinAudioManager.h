#pragma once
// The runner's three sound sources, named for the world audio manager's use; the runner
// plays nothing itself.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class TovrinAudioManager : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene values.
    engine::Ref<engine::AudioSource> runLoopSource;
    engine::Ref<engine::AudioSource> secondLoopSource;
    engine::Ref<engine::AudioSource> actionSource;
};

}  // namespace tovrin
