#pragma once
// The second campaign level: the eggs and feathers, then the escape from the dog.
#include "game/levels/CampaignLevel.h"

namespace tovrin {

class LevelTwo : public CampaignLevel {
public:
    LevelTwo() : CampaignLevel(2) {}
};

}  // namespace tovrin
