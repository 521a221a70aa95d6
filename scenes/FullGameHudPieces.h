#pragma once
// The in-run screen's smaller pieces: the points pop-up over broken obstacles with its text
// and burst templates, the modal information panel (hidden until a hint opens it), and on
// the pause panel the checkpoint's progress and the run's Kolo, score and gem balance.
// The game-over screen's checkpoint progress belongs to the save-me panel's builder.
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin::scenes {

// canvas: the in-run screen's canvas, with its pause panel and HUD panel built.
void BuildHudPieces(const FullGameValues::HudPieces& values, const FullGameValues::Screen& screen,
                    engine::GameObject* canvas);

}  // namespace tovrin::scenes
