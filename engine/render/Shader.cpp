#include "engine/render/Shader.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A game sets a handful of globals, some first deep into play (the tunnel's bend on the
// first dive): a short list with room made up front finds them as fast as a hash map and
// takes a new name without the heap.
template <class Value>
class NamedValues {
public:
    NamedValues() { entries_.reserve(kRoom); }

    const Value* Find(std::string_view name) const {
        for (const auto& [key, value] : entries_) {
            if (key == name) return &value;
        }
        return nullptr;
    }
    void Set(std::string_view name, const Value& value) {
        for (auto& [key, stored] : entries_) {
            if (key == name) {
                stored = value;
                return;
            }
        }
        entries_.emplace_back(std::string(name), value);
    }
    void Clear() { entries_.clear(); }  // keeps the room

private:
    static constexpr std::size_t kRoom = 32;
    std::vector<std::pair<std::string, Value>> entries_;
};

struct Globals {
    NamedValues<float> floats;
    NamedValues<Vector4> vectors;
};

Globals& State() {
    static Globals globals;
    return globals;
}

}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        Debug::LogWarning("Shader: global " + std::string(name) + " is not a finite number; kept");
        return;
    }
    State().floats.Set(name, value);
}

float Shader::GetGlobalFloat(std::string_view name) {
    const float* value = State().floats.Find(name);
    return value ? *value : 0.0f;
}

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z) || !std::isfinite(value.w)) {
        Debug::LogWarning("Shader: global " + std::string(name) + " has a non-finite part; kept");
        return;
    }
    State().vectors.Set(name, value);
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const Vector4* value = State().vectors.Find(name);
    return value ? *value : Vector4{};
}

bool Shader::HasGlobal(std::string_view name) {
    return State().floats.Find(name) != nullptr || State().vectors.Find(name) != nullptr;
}

void Shader::ClearGlobals() {
    State().floats.Clear();
    State().vectors.Clear();
}

}  // namespace engine
