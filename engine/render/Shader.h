#pragma once
// Values every material sees, by name, such as the world's "_XCurvature" and
// "_YCurvature" that bend the track. They belong to the process, as Unity's do.
#include <string>
#include <unordered_map>

#include "engine/render/Vector4.h"

namespace engine {

class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
    // 0 when never set.
    static float GetGlobalFloat(const std::string& name);
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static Vector4 GetGlobalVector(const std::string& name);
    static void SetGlobalColor(const std::string& name, const Color& value) { SetGlobalVector(name, value); }
    static Color GetGlobalColor(const std::string& name) { return GetGlobalVector(name).ToColor(); }

    static const std::unordered_map<std::string, float>& globalFloats();
    static const std::unordered_map<std::string, Vector4>& globalVectors();
    // Back to nothing set; for tests and a fresh game.
    static void ClearGlobals();
};

}  // namespace engine
