#include "engine/render/Shader.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Globals {
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, Vector4> vectors;
};

Globals& State() {
    static Globals globals;
    return globals;
}

}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) {
    if (!std::isfinite(value)) {
        Debug::LogWarning("Shader: global " + name + " is not a finite number; kept");
        return;
    }
    State().floats[name] = value;
}

float Shader::GetGlobalFloat(const std::string& name) {
    auto& floats = State().floats;
    auto it = floats.find(name);
    return it != floats.end() ? it->second : 0.0f;
}

void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z) || !std::isfinite(value.w)) {
        Debug::LogWarning("Shader: global " + name + " has a non-finite part; kept");
        return;
    }
    State().vectors[name] = value;
}

Vector4 Shader::GetGlobalVector(const std::string& name) {
    auto& vectors = State().vectors;
    auto it = vectors.find(name);
    return it != vectors.end() ? it->second : Vector4{};
}

const std::unordered_map<std::string, float>& Shader::globalFloats() { return State().floats; }

const std::unordered_map<std::string, Vector4>& Shader::globalVectors() { return State().vectors; }

void Shader::ClearGlobals() { State() = Globals{}; }

}  // namespace engine
