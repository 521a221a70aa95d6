#pragma once
// Gives the back or close button on its object the back-button click, beside what it does.
#include "game/audio/ButtonSound.h"

namespace tovrin {

class BackButtonSound : public ButtonSound {
public:
    BackButtonSound();
};

}  // namespace tovrin
