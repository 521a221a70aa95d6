#pragma once
// Hears the end of a level's intro movie and lets the level go on. It holds the level
// weakly: a movie that ends after the scene was loaded again reaches nothing.
#include "engine/core/Object.h"
#include "game/levels/CampaignLevel.h"
#include "game/media/IVideoFinishedListener.h"

namespace tovrin {

class IntroFinishedListener : public IVideoFinishedListener {
public:
    explicit IntroFinishedListener(CampaignLevel* level) : level(level) {}
    void OnVideoFinished() override {
        if (CampaignLevel* l = level.get()) l->OnIntroFinished();
    }

private:
    engine::Ref<CampaignLevel> level;
};

}  // namespace tovrin
