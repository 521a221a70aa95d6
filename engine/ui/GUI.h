#pragma once
// The on-screen GUI pass: components that draw straight onto the screen register here, and
// the window runs their OnGUI once per drawn frame, collecting what they draw. Rectangles are
// in screen pixels with the origin at the top left. Headless runs have no GUI pass.
#include <span>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/core/Math.h"

namespace engine {

class Material;

class IOnGUI {
public:
    virtual ~IOnGUI() = default;
    virtual void OnGUI() = 0;
};

class GUI {
public:
    struct TextureDraw {
        Rect rect;
        std::string texture;  // a render texture's name; empty draws the colour alone
        Color color;
    };

    static void AddDrawer(IOnGUI* drawer);
    static void RemoveDrawer(IOnGUI* drawer);
    // Inside OnGUI: the texture in this rectangle, tinted by the material's colour.
    static void DrawTexture(const Rect& screenRect, const std::string& texture, const Material* material);
    // Forgets the last pass's draws and runs every drawer's OnGUI; the draws' room is kept.
    static void RunPass();
    static std::span<const TextureDraw> draws();
};

}  // namespace engine
