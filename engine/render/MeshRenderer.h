#pragma once
// A rigid object's renderer: the shape follows the object's transform.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
