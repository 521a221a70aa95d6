#pragma once
// A button's sound from the audio manager at each click, after what the button itself does;
// its kinds differ only in the sound.
#include "engine/core/Component.h"

namespace tovrin {

class WorldAudioManager;

class ButtonSound : public engine::Component {
public:
    using Play = void (WorldAudioManager::*)();

    void Awake() override;

protected:
    explicit ButtonSound(Play play) : play_(play) {}

private:
    Play play_;
};

}  // namespace tovrin
