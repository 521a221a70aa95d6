#pragma once
// Gives the button on its object the ordinary click sound, beside whatever the button does.
#include "game/audio/ButtonSound.h"

namespace tovrin {

class ButtonClickSound : public ButtonSound {
public:
    ButtonClickSound();
};

}  // namespace tovrin
