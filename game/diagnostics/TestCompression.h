#pragma once
// A placeholder developers put in scenes while trying texture compression; it does nothing.
#include "engine/core/Component.h"

namespace tovrin {

class TestCompression : public engine::Component {};

}  // namespace tovrin
