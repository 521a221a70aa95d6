#pragma once
// Holds the shader of the tree lights that mark a completed level; the scene sets it and
// nothing reads it during play.
#include <string>

#include "engine/core/Component.h"

namespace tovrin {

class TreeLightLevelCompletion : public engine::Component {
public:
    // Scene values.
    std::string shader;
};

}  // namespace tovrin
