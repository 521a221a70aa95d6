#pragma once
// Hears the end of a level's outro movie, after which the level quits to the start screen.
// It holds the level weakly: a movie that ends after the scene was loaded again reaches nothing.
#include "engine/core/Object.h"
#include "game/levels/CampaignLevel.h"
#include "game/media/IVideoFinishedListener.h"

namespace tovrin {

class OutroFinishedListener : public IVideoFinishedListener {
public:
    explicit OutroFinishedListener(CampaignLevel* level) : level(level) {}
    void OnVideoFinished() override {
        if (CampaignLevel* l = level.get()) l->OnOutroFinished();
    }

private:
    engine::Ref<CampaignLevel> level;
};

}  // namespace tovrin
