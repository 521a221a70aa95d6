#pragma once
// Keys the game reads. Values are our own and dense, so key state is a flat array.
#include <cstdint>
#include <string_view>

namespace engine {

enum class KeyCode : uint8_t {
    None,
    Space,
    Return,
    Escape,  // also the back key on handhelds
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    // The primary pointer's button; it follows finger 0, sources never press it as a key.
    Mouse0,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse0) + 1;

// For log lines: "Space", "A", "Alpha3", ...
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
