#pragma once
// SDL's key codes as the engine's keys; keys the game never reads map to None.
#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace tovrin::frontend {

engine::KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace tovrin::frontend
