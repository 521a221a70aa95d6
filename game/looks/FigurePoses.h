#pragma once
// The pose tables of the stand-in figures: the runner, the farmer and the four-legged chasers.
// Part indices name the order a figure builder hands its parts to the FigurePoser.
#include "game/looks/FigurePose.h"

namespace tovrin {

enum HumanPart {
    kTorso,  // the root
    kPelvis,
    kHead,
    kUpperArmL,
    kLowerArmL,
    kHandL,
    kUpperArmR,
    kLowerArmR,
    kHandR,
    kUpperLegL,
    kLowerLegL,
    kFootL,
    kUpperLegR,
    kLowerLegR,
    kFootR,
    kHumanPartCount
};

enum BeastPart {
    kBeastBody,  // the root
    kBeastHead,
    kBeastTail,
    kLegFrontL,
    kLegFrontR,
    kLegBackL,
    kLegBackR,
    kShinFrontL,
    kShinFrontR,
    kShinBackL,
    kShinBackR,
    kBeastPartCount
};

class FigurePoses {
public:
    // By the runner's animator states (TovrinAnimationManager::CharacterController).
    static const FigurePoseTable& Runner();
    // By the farmer's animator states (FarmerAnimationManager::FarmerStates).
    static const FigurePoseTable& Farmer();
    // The dog and the hyena: no animator, a trot while moving.
    static const FigurePoseTable& FourLegged();
};

}  // namespace tovrin
