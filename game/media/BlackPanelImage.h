#pragma once
// The full-screen black cover of the movie player: opaque while a movie is on, cleared in
// one go when it is over. It colours the image on its own object.
#include "engine/core/Component.h"

namespace tovrin {

class BlackPanelImage : public engine::Component {
public:
    void ShowBlack();
    void SetBlackAlpha();
};

}  // namespace tovrin
