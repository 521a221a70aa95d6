#pragma once
// The ears of the scene, on the camera. Its volume and pause apply to every source and
// belong to the running engine; without one they read as full volume, unpaused.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // Master volume in [0, 1]; the sinks apply it on top of each source's volume.
    static float volume();
    static void volume(float v);
    // While paused no source advances and the sinks fall silent.
    static bool pause();
    static void pause(bool paused);
};

}  // namespace engine
