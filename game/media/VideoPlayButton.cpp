/*
 * Passes its movie name to the scene's video player on a press; without a player the press does
 * nothing.
 */
#include "game/media/VideoPlayButton.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/media/IVideoFinishedListener.h"
#include "game/media/VideoPlayerManager.h"

namespace tovrin {
namespace {

// Fills the listener argument with a do-nothing object, since this button has no next step.
class IgnoreVideoEnd : public IVideoFinishedListener {
public:
    void OnVideoFinished() override {}
};

}  // namespace

void VideoPlayButton::RemapReferences(const engine::CloneMap& map) { map.MapAll(videoPlayerManager); }

void VideoPlayButton::playVideo() {
    if (VideoPlayerManager* player = videoPlayerManager.get()) {
        player->PlayFullScreenMovie(videoFile, std::make_shared<IgnoreVideoEnd>());
    }
}

}  // namespace tovrin
