#pragma once
// The full-screen movie player. Until movies play here it only says whether one does, so
// the screen manager can leave a movie alone when the app goes to the background.
#include "engine/core/Component.h"

namespace tovrin {

class VideoPlayerManager : public engine::Component {
public:
    bool IsPlaying() const { return moviePlaying; }

    // Set while a full-screen movie is on.
    bool moviePlaying = false;
};

}  // namespace tovrin
