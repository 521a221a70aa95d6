/*
 * Translates an SDL key code into an engine key without keeping any state: letters and digits by
 * their offset, the rest through a switch.
 */
#include "frontend/KeyMap.h"

namespace tovrin::frontend {

engine::KeyCode KeyFromSdl(SDL_Keycode key) {
    using engine::KeyCode;
    // The offset carries over: SDLK_c is 2 past SDLK_a, so it gives the key 2 past KeyCode::A.
    // This needs KeyCode to keep its letters, and its digits below, in unbroken runs.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the back key, on keyboards and handhelds
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

}  // namespace tovrin::frontend
