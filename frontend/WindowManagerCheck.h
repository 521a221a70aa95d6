#pragma once
// Whether a window manager runs on the window's X display: without one nobody answers a
// fullscreen request, and the window has to cover the screen itself. Kept apart from the
// presenter, since X's headers define names (None, Bool) the game uses as its own.
struct SDL_Window;

namespace tovrin::frontend {

class WindowManagerCheck {
public:
    // True on a display that is not X (Wayland's compositor always manages the window).
    static bool Present(SDL_Window* window);
};

}  // namespace tovrin::frontend
