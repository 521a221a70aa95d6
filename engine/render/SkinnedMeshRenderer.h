#pragma once
// A character's renderer: drawn like a mesh renderer here, told apart so particle
// emitters and the window can treat animated bodies differently.
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {};

}  // namespace engine
