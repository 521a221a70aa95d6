#pragma once
// The third campaign level: the fire and lightning by night, then the escape from the hyena.
#include "game/levels/CampaignLevel.h"

namespace tovrin {

class LevelThree : public CampaignLevel {
public:
    LevelThree() : CampaignLevel(3) {}
};

}  // namespace tovrin
