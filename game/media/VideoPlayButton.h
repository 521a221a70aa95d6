#pragma once
// A button that plays one movie full screen; nothing follows the movie but the panel going.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class VideoPlayerManager;

class VideoPlayButton : public engine::Component {
public:
    VideoPlayButton() = default;
    VideoPlayButton(const VideoPlayButton& other) = default;

    void RemapReferences(const engine::CloneMap& map) override;

    // Bound to the button.
    void playVideo();

    // Scene values.
    std::string videoFile;
    engine::Ref<VideoPlayerManager> videoPlayerManager;
};

}  // namespace tovrin
