#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "frontend/Curvature.h"
#include "frontend/GlMath.h"
#include "frontend/PrimitiveMesh.h"

namespace tovrin::frontend {
namespace {

using engine::Color;
using engine::Vector3;

// The scene has no lights of its own: one sun, as a new scene in the usual engines has.
struct SceneLook {
    Vector3 sunEulerDegrees;
    Color sunColor;
    Color missingMaterialColor;  // a renderer with no material
    float capsuleAspectStep;     // capsule meshes are made per tenth of height-to-width ratio
    float curveSliceLength;      // boxes and planes are cut this finely along the track, so they bend
    int maxSlices;
};
constexpr SceneLook kLook{
    .sunEulerDegrees = {50, -30, 0},
    .sunColor = {1.0f, 0.956f, 0.839f, 1},
    .missingMaterialColor = {0.8f, 0.8f, 0.8f, 1},
    .capsuleAspectStep = 0.1f,
    .curveSliceLength = 2.0f,
    .maxSlices = 128,
};

const std::string kVertexShader = std::string(R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCameraPosition;
uniform vec2 uCurvature;
out vec3 vNormal;
out vec2 vUv;
out float vDepth;
)") + CurvatureGlsl() + R"(
void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec4 view = uView * vec4(CurvedPosition(world, uCameraPosition, uCurvature), 1.0);
    vDepth = view.z;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uProjection * view;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in float vDepth;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uHasTexture == 1) base *= texture(uTexture, vUv);
    vec3 c = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        c *= uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0);
    }
    float d = max(vDepth, 0.0);
    float f = 1.0;
    if (uFogMode == 1) f = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001);
    else if (uFogMode == 2) f = exp(-uFogParams.z * d);
    else if (uFogMode == 3) f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
    fragColor = vec4(mix(uFogColor, c, clamp(f, 0.0, 1.0)), base.a);
}
)";

struct DrawItem {
    Mat4 model;
    Mat3 normal;
    Color color;
    std::string texture;
    bool lit = true;
    engine::PrimitiveType shape = engine::PrimitiveType::Box;
    int capsuleTenths = 0;
    MeshForm form;
    Vector3 position;
};

Color SkyColor(const engine::Camera& camera) {
    if (const auto& sky = engine::RenderSettings::skybox()) {
        for (const char* property : {"_SkyTint", "_Tint", "_Color"}) {
            if (sky->HasProperty(property)) return sky->GetColor(property);
        }
    }
    return camera.backgroundColor();
}

std::vector<DrawItem> CollectItems() {
    std::vector<DrawItem> items;
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e) return items;
    for (engine::Renderer* r : e->FindObjectsOfType<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Transform* t = r->transform();
        DrawItem item;
        Vector3 size = r->worldSize();
        item.shape = r->shape();
        if (item.shape == engine::PrimitiveType::Capsule) {
            float across = std::max(std::fabs(size.x), std::fabs(size.z));
            float aspect = across > 1e-6f ? std::fabs(size.y) / across : 1.0f;
            item.capsuleTenths = std::max(10, static_cast<int>(std::lround(aspect / kLook.capsuleAspectStep)));
            item.form.capsuleAspect = static_cast<float>(item.capsuleTenths) * kLook.capsuleAspectStep;
            size.y /= item.form.capsuleAspect;
        }
        item.position = t->position();
        engine::Quaternion rotation = t->rotation();
        if (item.shape == engine::PrimitiveType::Box || item.shape == engine::PrimitiveType::Plane) {
            const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
            const float sizes[3] = {size.x, size.y, size.z};
            for (int a = 0; a < 3; ++a) {
                float alongTrack = std::fabs((rotation * axes[a]).z * sizes[a]);
                item.form.slices[a] =
                    std::clamp(static_cast<int>(std::ceil(alongTrack / kLook.curveSliceLength)), 1, kLook.maxSlices);
            }
        }
        item.model = Mat4::TRS(item.position, rotation, size);
        item.normal = Mat3::Normal(rotation, size);
        item.color = kLook.missingMaterialColor;
        if (const auto& m = r->sharedMaterial()) {
            if (m->HasProperty("_Color"))
                item.color = m->GetColor("_Color");
            else
                item.color = Color::white();
            item.texture = m->mainTexture();
            item.lit = !std::string_view(m->shader()).starts_with("Unlit");  // "Unlit/Color" and kin
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
}

bool SceneRenderer::Init() { return shader_.Build("scene", kVertexShader.c_str(), kFragmentShader); }

const SceneRenderer::GpuMesh& SceneRenderer::Mesh(engine::PrimitiveType shape, int capsuleTenths,
                                                  const MeshForm& form) {
    MeshKey key{static_cast<int>(shape), capsuleTenths, form.slices[0], form.slices[1], form.slices[2]};
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    static_assert(sizeof(MeshVertex) == 8 * sizeof(float), "vertices are uploaded as 8 packed floats");
    PrimitiveMesh mesh = BuildPrimitiveMesh(shape, form);
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(mesh.indices.size());
    return meshes_.emplace(key, g).first->second;
}

void SceneRenderer::Render(int width, int height) {
    std::vector<engine::Camera*> cameras;
    for (engine::Camera* c : engine::Camera::allCameras()) {
        if (c && c->isActiveAndEnabled()) cameras.push_back(c);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth() < b->depth(); });

    for (engine::Camera* c : cameras) {
        if (c->targetTexture().empty() || !targets_.Bind(c->targetTexture(), width, height)) continue;
        DrawCamera(*c, width, height, c->targetTexture());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (engine::Camera* c : cameras) {
        if (c->targetTexture().empty()) DrawCamera(*c, width, height, "");
    }
}

void SceneRenderer::DrawCamera(engine::Camera& camera, int width, int height, const std::string& target) {
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::SolidColor: {
            Color bg =
                camera.clearFlags() == engine::CameraClearFlags::Skybox ? SkyColor(camera) : camera.backgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case engine::CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case engine::CameraClearFlags::Nothing: break;
    }

    const engine::Transform* ct = camera.transform();
    Vector3 cameraPosition = ct->position();
    Mat4 view = Mat4::View(cameraPosition, ct->rotation());
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    Mat4 projection = Mat4::Perspective(camera.fieldOfView(), aspect, camera.nearClipPlane(), camera.farClipPlane());
    Curvature curvature = Curvature::FromShaderGlobals();
    Vector3 sun = -(engine::Quaternion::Euler(kLook.sunEulerDegrees) * Vector3::forward());
    Color ambient = engine::RenderSettings::ambientLight();
    Color fog = engine::RenderSettings::fogColor();
    int fogMode = 0;
    if (engine::RenderSettings::fog()) fogMode = 1 + static_cast<int>(engine::RenderSettings::fogMode());

    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("uView"), 1, GL_FALSE, view.m);
    glUniformMatrix4fv(shader_.Uniform("uProjection"), 1, GL_FALSE, projection.m);
    glUniform3f(shader_.Uniform("uCameraPosition"), cameraPosition.x, cameraPosition.y, cameraPosition.z);
    glUniform2f(shader_.Uniform("uCurvature"), curvature.x, curvature.y);
    glUniform3f(shader_.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform3f(shader_.Uniform("uSunDirection"), sun.x, sun.y, sun.z);
    glUniform3f(shader_.Uniform("uSunColor"), kLook.sunColor.r, kLook.sunColor.g, kLook.sunColor.b);
    glUniform1i(shader_.Uniform("uFogMode"), fogMode);
    glUniform3f(shader_.Uniform("uFogColor"), fog.r, fog.g, fog.b);
    glUniform3f(shader_.Uniform("uFogParams"), engine::RenderSettings::fogStartDistance(),
                engine::RenderSettings::fogEndDistance(), engine::RenderSettings::fogDensity());
    glUniform1i(shader_.Uniform("uTexture"), 0);

    std::vector<DrawItem> items = CollectItems();
    // Opaque first; see-through ones after, farthest first, without writing depth.
    auto seeThrough = [](const DrawItem& i) { return i.color.a < 0.999f; };
    std::stable_partition(items.begin(), items.end(), [&](const DrawItem& i) { return !seeThrough(i); });
    auto firstClear = std::find_if(items.begin(), items.end(), seeThrough);
    std::sort(firstClear, items.end(), [&](const DrawItem& a, const DrawItem& b) {
        return Vector3::Distance(a.position, cameraPosition) > Vector3::Distance(b.position, cameraPosition);
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it == firstClear) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const GpuMesh& mesh = Mesh(it->shape, it->capsuleTenths, it->form);
        // A camera never samples the texture it is drawing into.
        GLuint texture = it->texture.empty() || it->texture == target ? 0 : targets_.Texture(it->texture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(shader_.Uniform("uHasTexture"), texture ? 1 : 0);
        glUniform1i(shader_.Uniform("uLit"), it->lit ? 1 : 0);
        glUniform4f(shader_.Uniform("uColor"), it->color.r, it->color.g, it->color.b, it->color.a);
        glUniformMatrix4fv(shader_.Uniform("uModel"), 1, GL_FALSE, it->model.m);
        glUniformMatrix3fv(shader_.Uniform("uNormalMatrix"), 1, GL_FALSE, it->normal.m);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace tovrin::frontend
