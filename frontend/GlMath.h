#pragma once
// The few matrices the renderer needs, column-major as OpenGL takes them. Views look
// along +z (the engine's forward), so the projection maps depth z in front of the
// camera from the near plane (-1) to the far plane (+1) without flipping handedness.
#include <cmath>

#include "engine/core/Math.h"

namespace tovrin::frontend {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }

    // Scale, then rotate, then move.
    static Mat4 TRS(const engine::Vector3& t, const engine::Quaternion& q, const engine::Vector3& s) {
        Mat4 r;
        const engine::Vector3 axes[3] = {q * engine::Vector3(s.x, 0, 0), q * engine::Vector3(0, s.y, 0),
                                         q * engine::Vector3(0, 0, s.z)};
        for (int c = 0; c < 3; ++c) {
            r.at(0, c) = axes[c].x;
            r.at(1, c) = axes[c].y;
            r.at(2, c) = axes[c].z;
        }
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }

    // World to the camera's space: x right, y up, z forward.
    static Mat4 View(const engine::Vector3& position, const engine::Quaternion& rotation) {
        Mat4 r;
        const engine::Vector3 rows[3] = {rotation * engine::Vector3::right(), rotation * engine::Vector3::up(),
                                         rotation * engine::Vector3::forward()};
        for (int row = 0; row < 3; ++row) {
            r.at(row, 0) = rows[row].x;
            r.at(row, 1) = rows[row].y;
            r.at(row, 2) = rows[row].z;
            r.at(row, 3) = -engine::Vector3::Dot(rows[row], position);
        }
        return r;
    }

    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
        Mat4 r;
        float f = 1.0f / std::tan(fovYDegrees * 0.5f * engine::Mathf::Deg2Rad);
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
        r.at(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
        r.at(3, 2) = 1;
        r.at(3, 3) = 0;
        return r;
    }
};

// The matrix that carries normals: rotation times inverse scale.
struct Mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    // A flat axis (a plane's zero height) keeps its normals as they are.
    static Mat3 Normal(const engine::Quaternion& q, const engine::Vector3& s) {
        Mat3 r;
        auto inv = [](float v) { return std::fabs(v) > 1e-8f ? 1.0f / v : 1.0f; };
        const engine::Vector3 axes[3] = {q * engine::Vector3(inv(s.x), 0, 0), q * engine::Vector3(0, inv(s.y), 0),
                                         q * engine::Vector3(0, 0, inv(s.z))};
        for (int c = 0; c < 3; ++c) {
            r.m[c * 3 + 0] = axes[c].x;
            r.m[c * 3 + 1] = axes[c].y;
            r.m[c * 3 + 2] = axes[c].z;
        }
        return r;
    }
};

}  // namespace tovrin::frontend
