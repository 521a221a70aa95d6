/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen.
 * OnEnable and OnDisable maintain the list, and the lookups drop or skip entries whose camera is
 * gone. Each projection takes a fresh View of the pose, field of view and screen size, so nothing
 * needs updating when the camera moves or the screen is resized. In camera space z is the depth
 * along the view direction, and the viewport runs from 0 to 1 across the screen.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct CameraLimits {
    float maxFieldOfView = 179.0f;        // degrees; a wider view is refused
    float minDepthForProjection = 1e-6f;  // points closer to the camera plane project as if this far
    float minFarBeyondNear = 1e-3f;       // the far plane stays at least this beyond the near one
};
constexpr CameraLimits kLimits{};

// Enabled cameras in enable order. Refs, because engine shutdown sends no OnDisable.
std::vector<Ref<Camera>>& Live() {
    // Room from the start, so cameras switched on in play (the tunnel's) take nothing from the heap.
    static std::vector<Ref<Camera>> live = [] {
        std::vector<Ref<Camera>> v;
        v.reserve(16);
        return v;
    }();
    return live;
}

void PruneDead() {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<Camera>& r) { return !r; }), live.end());
}

}  // namespace

Camera* Camera::main() {
    for (const Ref<Camera>& r : Live()) {
        Camera* c = r.get();
        // Where several cameras carry the tag, the one enabled first wins.
        if (c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    // Pruning first keeps null pointers out of the result.
    PruneDead();
    out.clear();
    for (const Ref<Camera>& r : Live()) out.push_back(r.get());
}

int Camera::allCamerasCount() {
    PruneDead();
    return static_cast<int>(Live().size());
}

void Camera::OnEnable() {
    PruneDead();
    Live().push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [&](const Ref<Camera>& r) { return !r || r.get() == this; }),
               live.end());
}

void Camera::fieldOfView(float degrees) {
    // At 180 degrees the tangent of the half angle would have no finite value, and at 0 the
    // projections would divide by zero.
    if (!std::isfinite(degrees) || degrees <= 0 || degrees > kLimits.maxFieldOfView) {
        Debug::LogWarning("Camera '" + name() + "': field of view " + std::to_string(degrees) +
                          " is outside (0, 179]; kept at " + std::to_string(fieldOfView_));
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::nearClipPlane(float distance) {
    if (!std::isfinite(distance) || distance <= 0) {
        Debug::LogWarning("Camera '" + name() + "': near clip plane must be positive; kept");
        return;
    }
    nearClipPlane_ = distance;
    // Moving the near plane past the far one pushes the far one along: near 50 with far 30 gives
    // far 50.001.
    if (farClipPlane_ < nearClipPlane_ + kLimits.minFarBeyondNear) farClipPlane_ = nearClipPlane_ + kLimits.minFarBeyondNear;
}

void Camera::farClipPlane(float distance) {
    // The near plane does not give way here, so to bring both planes closer than the present near
    // distance, set the near one first.
    if (!std::isfinite(distance) || distance <= nearClipPlane_) {
        Debug::LogWarning("Camera '" + name() + "': far clip plane must lie beyond the near plane; kept");
        return;
    }
    farClipPlane_ = distance;
}

int Camera::pixelWidth() const { return Input::screenWidth(); }

int Camera::pixelHeight() const { return Input::screenHeight(); }

float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Camera::View Camera::CurrentView() const {
    View v;
    const Transform* t = transform();
    v.position = t ? t->position() : Vector3::zero();
    v.rotation = t ? t->rotation() : Quaternion::identity();
    // The field of view is vertical; the horizontal extent comes from multiplying by the aspect.
    v.tanHalfFov = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    v.aspect = aspect();
    v.width = static_cast<float>(pixelWidth());
    v.height = static_cast<float>(pixelHeight());
    return v;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    View v = CurrentView();
    Vector3 local = Quaternion::Inverse(v.rotation) * (world - v.position);
    float z = local.z;
    // Only the divisor is kept off zero; the depth returned below is the true one, negative behind
    // the camera.
    if (std::fabs(z) < kLimits.minDepthForProjection) z = z < 0 ? -kLimits.minDepthForProjection : kLimits.minDepthForProjection;
    float ndcX = local.x / (z * v.tanHalfFov * v.aspect);
    float ndcY = local.y / (z * v.tanHalfFov);
    // With a 90 degree view and aspect 1, a local point (5, 0, 10) has ndcX 0.5 and lands at
    // viewport x 0.75.
    return {(ndcX + 1) * 0.5f, (ndcY + 1) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 p = WorldToViewportPoint(world);
    return {p.x * static_cast<float>(pixelWidth()), p.y * static_cast<float>(pixelHeight()), p.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    View v = CurrentView();
    // An empty screen maps to the centre of the view instead of dividing by zero.
    float ndcX = v.width > 0 ? screen.x / v.width * 2 - 1 : 0;
    float ndcY = v.height > 0 ? screen.y / v.height * 2 - 1 : 0;
    // screen.z is depth along the view axis, not distance from the camera, so a depth of 0 gives
    // the camera's position for any pixel.
    Vector3 local{ndcX * v.tanHalfFov * v.aspect * screen.z, ndcY * v.tanHalfFov * screen.z, screen.z};
    return v.position + v.rotation * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    View v = CurrentView();
    float ndcX = v.width > 0 ? screen.x / v.width * 2 - 1 : 0;
    float ndcY = v.height > 0 ? screen.y / v.height * 2 - 1 : 0;
    Vector3 through{ndcX * v.tanHalfFov * v.aspect, ndcY * v.tanHalfFov, 1};
    // through has a depth of 1, so scaling it by the near distance starts the ray on the near
    // plane.
    Vector3 origin = v.position + v.rotation * (through * nearClipPlane_);
    return Ray(origin, v.rotation * through);
}

}  // namespace engine
