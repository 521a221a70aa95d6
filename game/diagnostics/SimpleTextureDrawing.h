#pragma once
// Shows two render textures at the screen's top right, one above the other, 300 pixels
// square, at every on-screen GUI pass, to look at them beside the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/GUI.h"

namespace engine {
class Material;
}

namespace tovrin {

class SimpleTextureDrawing : public engine::Component, public engine::IOnGUI {
public:
    std::shared_ptr<engine::Material> material;
    std::vector<std::string> textures;  // render texture names; items 0 and 1 are drawn

    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

private:
    engine::LogOnce fewTexturesLog;
};

}  // namespace tovrin
