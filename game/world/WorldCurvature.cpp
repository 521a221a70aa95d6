#include "game/world/WorldCurvature.h"

#include <string>

#include "engine/render/Shader.h"

namespace tovrin {
namespace {

// Made once: the screen manager sets both every frame.
const std::string& XName() {
    static const std::string name = "_XCurvature";
    return name;
}
const std::string& YName() {
    static const std::string name = "_YCurvature";
    return name;
}

}  // namespace

void WorldCurvature::SetXCurvature(float value) { engine::Shader::SetGlobalFloat(XName(), value); }

void WorldCurvature::SetYCurvature(float value) { engine::Shader::SetGlobalFloat(YName(), value); }

}  // namespace tovrin
