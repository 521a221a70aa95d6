/*
 * Holds the scene's look in one Settings value for the whole process, which the static getters and
 * setters reach through State(). Fog density and distances must pass Usable, and a sun direction
 * is scaled to unit length; a refused value is logged and the previous one stays. Colours, the fog
 * mode and the skybox are stored as given.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The member initialisers are the defaults, both for the first use and for ResetToDefaults, so a
// new setting needs its default only here.
struct Settings {
    std::shared_ptr<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};
    // A new scene's sun: high, from behind and to the right of the camera.
    Vector3 sunDirection = Quaternion::Euler(50, -30, 0) * Vector3::forward();
    Color sunColor{1.0f, 0.956f, 0.839f, 1};
};

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
Settings& State() {
    static Settings settings;
    return settings;
}

bool Usable(float v, const char* what) {
    // Zero passes; the finite test is there for infinity, which the comparison alone would let
    // through.
    if (std::isfinite(v) && v >= 0) return true;
    Debug::LogWarning(std::string("RenderSettings: ") + what + " " + std::to_string(v) +
                      " must be finite and not negative; kept");
    return false;
}

}  // namespace

const std::shared_ptr<Material>& RenderSettings::skybox() { return State().skybox; }
void RenderSettings::skybox(std::shared_ptr<Material> m) { State().skybox = std::move(m); }
bool RenderSettings::fog() { return State().fog; }
void RenderSettings::fog(bool on) { State().fog = on; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::fogColor(const Color& c) { State().fogColor = c; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::fogDensity(float d) {
    if (Usable(d, "fog density")) State().fogDensity = d;
}
FogMode RenderSettings::fogMode() { return State().fogMode; }
void RenderSettings::fogMode(FogMode m) { State().fogMode = m; }
float RenderSettings::fogStartDistance() { return State().fogStartDistance; }
void RenderSettings::fogStartDistance(float d) {
    if (Usable(d, "fog start distance")) State().fogStartDistance = d;
}
float RenderSettings::fogEndDistance() { return State().fogEndDistance; }
void RenderSettings::fogEndDistance(float d) {
    if (Usable(d, "fog end distance")) State().fogEndDistance = d;
}
Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::ambientLight(const Color& c) { State().ambientLight = c; }

Vector3 RenderSettings::sunDirection() { return State().sunDirection; }
void RenderSettings::sunDirection(const Vector3& d) {
    const float length = d.Magnitude();
    // A NaN or infinite part makes the length non-finite, and dividing by a length near zero would
    // give no usable direction. A vector of (0, -2, 0) has length 2 and is stored as (0, -1, 0).
    if (!std::isfinite(length) || length < 1e-6f) {
        Debug::LogWarning("RenderSettings: a sun direction of no length; kept");
        return;
    }
    State().sunDirection = d / length;
}
Color RenderSettings::sunColor() { return State().sunColor; }
void RenderSettings::sunColor(const Color& c) { State().sunColor = c; }

// Drops this hold on the skybox material too. A reference kept from skybox() names the same field,
// so it reads null afterwards.
void RenderSettings::ResetToDefaults() { State() = Settings{}; }

}  // namespace engine
