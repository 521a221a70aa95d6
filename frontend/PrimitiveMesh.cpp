#include "frontend/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace tovrin::frontend {
namespace {

using engine::Vector2;
using engine::Vector3;

struct MeshDetail {
    int segments = 24;    // around the y axis
    int rings = 12;       // pole to pole on a sphere; per cap on a capsule
    int maxSlices = 128;  // along one axis of a box or plane
};
constexpr MeshDetail kDetail{};

// The engine's axes are left-handed (x right, y up, z forward), as GL's clip space is, so
// a triangle seen counter-clockwise from outside has its cross product pointing inwards.
bool CounterClockwiseFrom(Vector3 e1, Vector3 e2, Vector3 outward) {
    return Vector3::Dot(Vector3::Cross(e1, e2), outward) < 0;
}

// A flat face from `origin` along edges `u` and `v`, cut into nu x nv quads, its
// triangles counter-clockwise seen from the side `normal` points to.
void AddGrid(PrimitiveMesh& m, Vector3 origin, Vector3 u, Vector3 v, int nu, int nv, Vector3 normal) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= nv; ++j) {
        for (int i = 0; i <= nu; ++i) {
            float a = static_cast<float>(i) / static_cast<float>(nu);
            float b = static_cast<float>(j) / static_cast<float>(nv);
            m.vertices.push_back({origin + u * a + v * b, normal, {a, b}});
        }
    }
    auto row = static_cast<uint32_t>(nu + 1);
    const bool along = CounterClockwiseFrom(u, v, normal);
    for (uint32_t j = 0; j < static_cast<uint32_t>(nv); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(nu); ++i) {
            uint32_t k = base + j * row + i;
            if (along)
                m.indices.insert(m.indices.end(), {k, k + 1, k + row + 1, k, k + row + 1, k + row});
            else
                m.indices.insert(m.indices.end(), {k, k + row + 1, k + 1, k, k + row, k + row + 1});
        }
    }
}

PrimitiveMesh Box(const int (&n)[3]) {
    PrimitiveMesh m;
    const float h = 0.5f;
    const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    AddGrid(m, {-h, -h, h}, x, y, n[0], n[1], z);
    AddGrid(m, {h, -h, -h}, -x, y, n[0], n[1], -z);
    AddGrid(m, {h, -h, h}, -z, y, n[2], n[1], x);
    AddGrid(m, {-h, -h, -h}, z, y, n[2], n[1], -x);
    AddGrid(m, {-h, h, h}, x, -z, n[0], n[2], y);
    AddGrid(m, {-h, -h, -h}, x, z, n[0], n[2], -y);
    return m;
}

PrimitiveMesh Plane(const int (&n)[3]) {
    PrimitiveMesh m;
    AddGrid(m, {-0.5f, 0, -0.5f}, {1, 0, 0}, {0, 0, 1}, n[0], n[2], {0, 1, 0});
    return m;
}

// A surface of revolution around y from a profile of (radius, height, normal in the
// profile plane) points, bottom to top.
struct ProfilePoint {
    float radius;
    float y;
    Vector2 normal;  // (outward, up)
    float v;
};

void Revolve(PrimitiveMesh& m, const std::vector<ProfilePoint>& profile) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    const int seg = kDetail.segments;
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= seg; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(seg);
            float a = u * 2 * engine::Mathf::PI;
            float c = std::cos(a);
            float sn = std::sin(a);
            m.vertices.push_back(
                {{p.radius * c, p.y, p.radius * sn}, {p.normal.x * c, p.normal.y, p.normal.x * sn}, {u, p.v}});
        }
    }
    auto stride = static_cast<uint32_t>(seg + 1);
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(seg); ++s) {
            uint32_t a = base + static_cast<uint32_t>(r) * stride + s;
            uint32_t b = a + stride;  // the same angle one profile point up
            m.indices.insert(m.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
}

void Disc(PrimitiveMesh& m, float y, float normalY) {
    auto centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f}});
    const int seg = kDetail.segments;
    for (int s = 0; s <= seg; ++s) {
        float a = static_cast<float>(s) / static_cast<float>(seg) * 2 * engine::Mathf::PI;
        float c = std::cos(a);
        float sn = std::sin(a);
        m.vertices.push_back({{0.5f * c, y, 0.5f * sn}, {0, normalY, 0}, {0.5f + 0.5f * c, 0.5f + 0.5f * sn}});
    }
    // The angle grows from +x towards +z: counter-clockwise seen from above.
    for (uint32_t s = 0; s < static_cast<uint32_t>(seg); ++s) {
        if (normalY > 0)
            m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
        else
            m.indices.insert(m.indices.end(), {centre, centre + 2 + s, centre + 1 + s});
    }
}

// Quarter circles of radius r centred at heights bottomCentre and topCentre, joined by
// the straight side between them (none when they meet: a sphere).
std::vector<ProfilePoint> RoundProfile(float r, float bottomCentre, float topCentre) {
    std::vector<ProfilePoint> profile;
    const int rings = kDetail.rings;
    float total = topCentre - bottomCentre + 2 * r;
    auto v = [&](float y) { return (y - (bottomCentre - r)) / total; };
    for (int i = 0; i <= rings / 2; ++i) {
        float a =
            -engine::Mathf::PI / 2 + static_cast<float>(i) / static_cast<float>(rings / 2) * engine::Mathf::PI / 2;
        float y = bottomCentre + r * std::sin(a);
        profile.push_back({r * std::cos(a), y, {std::cos(a), std::sin(a)}, v(y)});
    }
    for (int i = 0; i <= rings / 2; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(rings / 2) * engine::Mathf::PI / 2;
        float y = topCentre + r * std::sin(a);
        profile.push_back({r * std::cos(a), y, {std::cos(a), std::sin(a)}, v(y)});
    }
    return profile;
}

}  // namespace

PrimitiveMesh BuildPrimitiveMesh(engine::PrimitiveType shape, const MeshForm& form) {
    PrimitiveMesh m;
    int n[3];
    for (int i = 0; i < 3; ++i) n[i] = std::clamp(form.slices[i], 1, kDetail.maxSlices);
    const float aspect = form.capsuleAspect;
    switch (shape) {
        case engine::PrimitiveType::Box: return Box(n);
        case engine::PrimitiveType::Plane: return Plane(n);
        case engine::PrimitiveType::Sphere: Revolve(m, RoundProfile(0.5f, 0, 0)); return m;
        case engine::PrimitiveType::Cylinder:
            Revolve(m, {{0.5f, -0.5f, {1, 0}, 0}, {0.5f, 0.5f, {1, 0}, 1}});
            Disc(m, 0.5f, 1);
            Disc(m, -0.5f, -1);
            return m;
        case engine::PrimitiveType::Capsule: {
            float height = std::isfinite(aspect) ? std::max(1.0f, aspect) : 1.0f;
            float half = height / 2 - 0.5f;
            Revolve(m, RoundProfile(0.5f, -half, half));
            return m;
        }
    }
    return Box(n);
}

}  // namespace tovrin::frontend
