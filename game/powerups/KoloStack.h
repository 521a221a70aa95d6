#pragma once
// The Kolo-stack pick-up: a whole stack of Kolo at once, its size by the stored upgrade
// level. It feeds neither the Kolo meter nor the Kolo-collected event.
#include "game/powerups/PowerUp.h"

namespace tovrin {

class KoloStack : public PowerUp {
public:
    // Once per activation: a second overlapping contact in the same step would otherwise
    // write the saved total twice.
    void OnTriggerEnter(engine::Collider& other) override;

    // Grants the stack and hides the pick-up.
    void Grant();

    // State: the Kolo granted at the last contact.
    int lastAmount = 0;
};

}  // namespace tovrin
