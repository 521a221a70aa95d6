#pragma once
// A placeholder developers put in scenes while trying shaders; it does nothing.
#include "engine/core/Component.h"

namespace tovrin {

class TestShader : public engine::Component {};

}  // namespace tovrin
