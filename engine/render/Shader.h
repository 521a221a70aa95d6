#pragma once
// Values every material sees, by name, such as the world's "_XCurvature" and
// "_YCurvature" that bend the track. They belong to the process, as Unity's do.
#include <string_view>

#include "engine/render/Vector4.h"

namespace engine {

class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    // 0 when never set.
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalVector(name, value); }
    static Color GetGlobalColor(std::string_view name) { return GetGlobalVector(name).ToColor(); }

    // Whether a float or a vector of that name was ever set (since the last clear).
    static bool HasGlobal(std::string_view name);
    // Back to nothing set; for tests and a fresh game.
    static void ClearGlobals();
};

}  // namespace engine
