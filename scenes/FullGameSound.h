#pragma once
// The game scene's sound: the audio manager with its clips, the sources it drives on the run
// manager's object and on the runner, the home screen's music and effects toggles and the
// click sounds of the screens' buttons.
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class WorldAudioManager;
}

namespace tovrin::scenes {

// Before the other builders hand the manager their clips; the sources go on first, in the
// order the manager takes them.
WorldAudioManager* BuildSound(const FullGameValues& values, engine::GameObject* runManager, engine::GameObject* runner);
// Once the screens stand.
void BuildSoundControls(const FullGameValues::Screen& screen, engine::GameObject* homePanel);

}  // namespace tovrin::scenes
