#pragma once
// The scene's look as a whole: sky, fog, ambient light and the one sun. Scene builders set
// it, the window reads it each frame. Unity's defaults until set.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    static const std::shared_ptr<Material>& skybox();
    static void skybox(std::shared_ptr<Material> m);
    static bool fog();
    static void fog(bool on);
    static Color fogColor();
    static void fogColor(const Color& c);
    // Not negative.
    static float fogDensity();
    static void fogDensity(float d);
    static FogMode fogMode();
    static void fogMode(FogMode m);
    static float fogStartDistance();
    static void fogStartDistance(float d);
    static float fogEndDistance();
    static void fogEndDistance(float d);
    static Color ambientLight();
    static void ambientLight(const Color& c);
    // The way the sunlight travels, unit length; a zero or broken direction is kept out.
    static Vector3 sunDirection();
    static void sunDirection(const Vector3& d);
    static Color sunColor();
    static void sunColor(const Color& c);

    // Back to Unity's defaults; for tests and a fresh game.
    static void ResetToDefaults();
};

}  // namespace engine
