#pragma once
// A perspective view from its object's transform, looking along the transform's
// forward (+z). Screen points are in pixels from the lower-left corner of the screen,
// with z the distance in front of the camera in world units, as in Unity.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    // The first live camera, in the order they were enabled, whose object is tagged
    // "MainCamera"; null when there is none.
    static Camera* main();
    // Every live camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    // The same into a list the caller keeps (emptied first), for a per-frame walk without the heap.
    static void GetAllCameras(std::vector<Camera*>& out);
    // How many cameras are live.
    static int allCamerasCount();

    // Vertical, in degrees, within (0, 179].
    float fieldOfView() const { return fieldOfView_; }
    void fieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void nearClipPlane(float distance);  // positive
    float farClipPlane() const { return farClipPlane_; }
    void farClipPlane(float distance);  // beyond the near plane
    // Cameras draw in rising depth order.
    float depth() const { return depth_; }
    void depth(float d) { depth_ = d; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void backgroundColor(const Color& c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void clearFlags(CameraClearFlags f) { clearFlags_ = f; }
    // A named render texture the window draws this camera into; empty draws to the screen.
    const std::string& targetTexture() const { return targetTexture_; }
    void targetTexture(std::string name) { targetTexture_ = std::move(name); }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Viewport points run 0..1 across the screen, z as for screen points.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The world point at the screen point's pixel and its z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane, through the screen point's pixel; z is ignored.
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct View {
        Vector3 position;
        Quaternion rotation;
        float tanHalfFov;
        float aspect;
        float width;
        float height;
    };
    View CurrentView() const;

    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    float depth_ = 0;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    std::string targetTexture_;
};

}  // namespace engine
