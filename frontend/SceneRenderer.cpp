/*
 * Draws primitive shapes and particle sprites with OpenGL for each active camera, those with a
 * target texture before those of the window. Init has to succeed first: it builds a shader program
 * for each mix of lighting, texturing and fog, and the instance and sprite buffers. Render gathers
 * the sprites once, then DrawCamera lets CollectItems turn renderers into draw items, GroupDraws
 * batch them, and one instanced call draw each batch, sprites last. Meshes are built on first use
 * and cached for all cameras.
 */
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "frontend/Curvature.h"
#include "frontend/GlMath.h"
#include "frontend/PrimitiveMesh.h"

namespace tovrin::frontend {
namespace {

using engine::Color;
using engine::Vector3;

// The scene has no lights of its own: one sun, set in RenderSettings.
struct SceneLook {
    Color missingMaterialColor;  // a renderer with no material
    float capsuleAspectStep;     // capsule meshes are made per tenth of height-to-width ratio
    float curveSliceLength;      // boxes and planes are cut this finely along the track, so they bend
    // BuildPrimitiveMesh clamps to 128 slices as well. A larger value here would give separate
    // cache keys, and so separate buffers, to meshes that come out the same.
    int maxSlices;
};
constexpr SceneLook kLook{
    .missingMaterialColor = {0.8f, 0.8f, 0.8f, 1},
    .capsuleAspectStep = 0.1f,
    .curveSliceLength = 2.0f,
    .maxSlices = 128,
};

// Each program's source opens with #defines of LIT, TEXTURED and FOG_MODE. LIT is 0 for
// unlit, 1 for meshes of flat faces, whose corners share the face's normal and so its
// light, worked out at the corners; 2 for round meshes, lit per pixel.
const char* kLightGlsl = R"(
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
vec3 Light(vec3 normal) {
    return uAmbient + uSunColor * max(dot(normalize(normal), uSunDirection), 0.0);
}
)";

// Has no #version line, as Init puts that and the #defines in front. The layout locations have to
// agree with the pointers set in Mesh and with kInstanceAttributes. CurvatureGlsl() is called here
// during static initialisation, so it cannot rely on globals of other source files being
// constructed yet.
const std::string kVertexShader = std::string(R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;         // 3 to 6
layout(location = 7) in mat3 iNormalMatrix;  // 7 to 9
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec2 iCurvature;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;  // with LIT 1, the light itself
out vec2 vUv;
out float vDepth;
flat out vec4 vColor;
)") + CurvatureGlsl() + kLightGlsl + R"(
void main() {
    vec3 world = (iModel * vec4(aPosition, 1.0)).xyz;
    vec4 view = uView * vec4(CurvedPosition(world, uCameraPosition, iCurvature), 1.0);
    vDepth = view.z;
#if LIT == 1
    vNormal = Light(iNormalMatrix * aNormal);
#else
    vNormal = iNormalMatrix * aNormal;
#endif
    vUv = aUv;
    vColor = iColor;
    gl_Position = uProjection * view;
}
)";

// In the fog code, f is the share of the surface's own colour that is kept. Linear fog from 10 to
// 50 at depth 30 gives (50 - 30) / 40 = 0.5, an even mix. The 0.0001 floor avoids a division by
// zero when start and end are equal. Fog changes only the colour; alpha passes through.
const std::string kFragmentShader = std::string(R"(
in vec3 vNormal;
in vec2 vUv;
in float vDepth;
flat in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
)") + kLightGlsl + R"(
void main() {
    vec4 base = vColor;
#if TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 c = base.rgb;
#if LIT == 1
    c *= vNormal;
#elif LIT == 2
    c *= Light(vNormal);
#endif
    float d = max(vDepth, 0.0);
    float f = 1.0;
#if FOG_MODE == 1
    f = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001);
#elif FOG_MODE == 2
    f = exp(-uFogParams.z * d);
#elif FOG_MODE == 3
    f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
#endif
    fragColor = vec4(mix(uFogColor, c, clamp(f, 0.0, 1.0)), base.a);
}
)";

// A sprite's four corners come from the vertex number, its centre and size from its instance:
// the centre is bent as a mesh corner would be, the corners spread in view space, facing the camera.
const char* kSpriteVertexShader = R"(
layout(location = 0) in vec4 iCentreSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCameraPosition;
uniform vec2 uCurvature;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec2 vCorner;
flat out vec4 vColor;
)";

// Vertex numbers 0 to 3 become the corners (-1,-1), (1,-1), (-1,1) and (1,1), the order a triangle
// strip needs; number 2, for instance, has low bit 0 and high bit 1. A size of 2 moves each corner
// one unit from the centre. Only view.xy is changed, so the whole quad has its centre's depth, and
// fog is worked out for that one depth.
const char* kSpriteVertexMain = R"(
void main() {
    vCorner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    vec4 view = uView * vec4(CurvedPosition(iCentreSize.xyz, uCameraPosition, uCurvature), 1.0);
    view.xy += vCorner * (0.5 * iCentreSize.w);
    float d = max(view.z, 0.0);
    float f = 1.0;
    if (uFogMode == 1) f = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001);
    else if (uFogMode == 2) f = exp(-uFogParams.z * d);
    else if (uFogMode == 3) f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
    vColor = vec4(mix(uFogColor, iColor.rgb, clamp(f, 0.0, 1.0)), iColor.a);
    gl_Position = uProjection * view;
}
)";

// A round spot with a soft rim rather than the square of the quad.
const char* kSpriteFragmentShader = R"(#version 330 core
in vec2 vCorner;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * min(1.0, 3.0 * (1.0 - r)));
}
)";

// The instance attributes: a mat4 and a mat3 take one location per column.
struct InstanceAttribute {
    // The shader location of this attribute or matrix column.
    GLuint location;
    // How many floats the shader reads there: 4 for a mat4 column, 3 for a mat3 column.
    GLint floats;
    // In bytes, from the start of one DrawInstance.
    std::size_t offset;
};
// Both matrices are stored column after column without padding, so a mat4 column starts 4 floats
// after the one before and a mat3 column 3 floats after. A change to DrawInstance or to the vertex
// shader's locations has to be made here too.
constexpr InstanceAttribute kInstanceAttributes[] = {
    {3, 4, offsetof(DrawInstance, model)},
    {4, 4, offsetof(DrawInstance, model) + 4 * sizeof(float)},
    {5, 4, offsetof(DrawInstance, model) + 8 * sizeof(float)},
    {6, 4, offsetof(DrawInstance, model) + 12 * sizeof(float)},
    {7, 3, offsetof(DrawInstance, normal)},
    {8, 3, offsetof(DrawInstance, normal) + 3 * sizeof(float)},
    {9, 3, offsetof(DrawInstance, normal) + 6 * sizeof(float)},
    {10, 4, offsetof(DrawInstance, color)},
    {11, 2, offsetof(DrawInstance, curvature)},
};

// The first of the three properties the skybox material has decides, in the order listed. Without
// a skybox, or with one that has none of them, the camera's background colour stands in.
Color SkyColor(const engine::Camera& camera) {
    if (const auto& sky = engine::RenderSettings::skybox()) {
        for (const char* property : {"_SkyTint", "_Tint", "_Color"}) {
            if (sky->HasProperty(property)) return sky->GetColor(property);
        }
    }
    return camera.backgroundColor();
}

// From the camera to the nearest point of a unit shape's box under `model`: for the long
// ground pieces under the camera, their centres say nothing of which one is in front.
float BoundsDistance(const Mat4& model, const Vector3& cameraPosition) {
    // The absolute values of a matrix row, summed and halved, give the half-size of the turned box
    // along that world axis, and m[12 + axis] is its centre. A box scaled to 4 x 1 x 100 at the
    // origin, seen from (0, 3, 40), has gaps of 0, 2.5 and 0, so its distance is 2.5, though its
    // centre is about 40 away. An eye inside the box gets 0.
    const float eye[3] = {cameraPosition.x, cameraPosition.y, cameraPosition.z};
    float squared = 0;
    for (int axis = 0; axis < 3; ++axis) {
        float half = 0.5f * (std::fabs(model.m[axis]) + std::fabs(model.m[4 + axis]) + std::fabs(model.m[8 + axis]));
        float gap = std::max(std::fabs(eye[axis] - model.m[12 + axis]) - half, 0.0f);
        squared += gap * gap;
    }
    return std::sqrt(squared);
}

// The colour a camera clears to; false when it keeps what is there.
bool ClearColor(const engine::Camera& camera, Color& color) {
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox: color = SkyColor(camera); return true;
        case engine::CameraClearFlags::SolidColor: color = camera.backgroundColor(); return true;
        case engine::CameraClearFlags::Depth:
        case engine::CameraClearFlags::Nothing: return false;
    }
    return false;
}

}  // namespace

// Needs the GL context still current. The meshes need no test for 0, since Mesh adds an entry only
// once its three GL objects are generated; the other names stay 0 if Init stopped early.
SceneRenderer::~SceneRenderer() {
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteBuffer_) glDeleteBuffers(1, &spriteBuffer_);
}

bool SceneRenderer::Init() {
    for (int fogMode = 0; fogMode < kFogModes; ++fogMode) {
        for (bool textured : {false, true}) {
            for (int lit = 0; lit < kLightings; ++lit) {
                // GLSL wants #version ahead of everything but comments and blank space, so the
                // defines string comes before the shared source.
                const std::string defines = "#version 330 core\n#define LIT " + std::to_string(lit) +
                                            "\n#define TEXTURED " + std::to_string(textured ? 1 : 0) +
                                            "\n#define FOG_MODE " + std::to_string(fogMode) + "\n";
                // The same ProgramIndex picks the program in DrawCamera, so both places have to
                // pass lit, textured and fogMode with the same meaning.
                Program& p = programs_[static_cast<std::size_t>(ProgramIndex(lit, textured, fogMode))];
                if (!p.shader.Build("scene", (defines + kVertexShader).c_str(),
                                    (defines + kFragmentShader).c_str())) {
                    return false;
                }
                p.view = p.shader.Uniform("uView");
                p.projection = p.shader.Uniform("uProjection");
                p.cameraPosition = p.shader.Uniform("uCameraPosition");
                p.ambient = p.shader.Uniform("uAmbient");
                p.sunDirection = p.shader.Uniform("uSunDirection");
                p.sunColor = p.shader.Uniform("uSunColor");
                p.fogColor = p.shader.Uniform("uFogColor");
                p.fogParams = p.shader.Uniform("uFogParams");
                p.texture = p.shader.Uniform("uTexture");
            }
        }
    }
    glGenBuffers(1, &instanceBuffer_);
    return InitSprites();
}

bool SceneRenderer::InitSprites() {
    const std::string vertex = std::string("#version 330 core\n") + kSpriteVertexShader + CurvatureGlsl() + kSpriteVertexMain;
    SpriteProgram& p = spriteProgram_;
    if (!p.shader.Build("particles", vertex.c_str(), kSpriteFragmentShader)) return false;
    p.view = p.shader.Uniform("uView");
    p.projection = p.shader.Uniform("uProjection");
    p.cameraPosition = p.shader.Uniform("uCameraPosition");
    p.curvature = p.shader.Uniform("uCurvature");
    p.fogMode = p.shader.Uniform("uFogMode");
    p.fogColor = p.shader.Uniform("uFogColor");
    p.fogParams = p.shader.Uniform("uFogParams");
    glGenVertexArrays(1, &spriteVao_);
    glBindVertexArray(spriteVao_);
    glGenBuffers(1, &spriteBuffer_);
    // glVertexAttribPointer records the buffer bound at that moment in the vertex array.
    // CollectSprites can therefore refill spriteBuffer_ each frame without setting these pointers
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    static_assert(sizeof(ParticleSprite) == 8 * sizeof(float), "sprites are uploaded as 8 packed floats");
    const auto stride = static_cast<GLsizei>(sizeof(ParticleSprite));
    glEnableVertexAttribArray(0);
    // Reads four floats from position onwards: the shader takes the first three as the centre and
    // the fourth as the size, so the size has to follow the position directly in ParticleSprite.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ParticleSprite, position)));
    // A divisor of 1 moves on once per sprite instead of once per vertex, so all four corners read
    // the same centre, size and colour.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ParticleSprite, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
    return true;
}

// Once a frame for all cameras: where a particle is does not depend on who looks at it.
void SceneRenderer::CollectSprites() {
    // Cleared before the early return, so without a current engine DrawSprites finds an empty list
    // and not last frame's sprites.
    sprites_.clear();
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e) return;
    e->FindObjectsOfType(particleSystems_);
    CollectParticleSprites(particleSystems_, engine::Time::time(), sprites_);
    if (sprites_.empty()) return;
    const Curvature bend = Curvature::FromShaderGlobals();
    spriteCurvature_[0] = bend.x;
    spriteCurvature_[1] = bend.y;
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites_.size() * sizeof(ParticleSprite)), sprites_.data(),
                 GL_STREAM_DRAW);
}

// Over the camera's shapes, tested against their depth but writing none, so sprites
// never hide one another.
void SceneRenderer::DrawSprites(const float* view, const float* projection, const Vector3& cameraPosition,
                                int fogMode) {
    if (sprites_.empty()) return;
    const SpriteProgram& p = spriteProgram_;
    p.shader.Use();
    glUniformMatrix4fv(p.view, 1, GL_FALSE, view);
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, projection);
    glUniform3f(p.cameraPosition, cameraPosition.x, cameraPosition.y, cameraPosition.z);
    glUniform2f(p.curvature, spriteCurvature_[0], spriteCurvature_[1]);
    glUniform1i(p.fogMode, fogMode);
    const Color fog = engine::RenderSettings::fogColor();
    glUniform3f(p.fogColor, fog.r, fog.g, fog.b);
    glUniform3f(p.fogParams, engine::RenderSettings::fogStartDistance(), engine::RenderSettings::fogEndDistance(),
                engine::RenderSettings::fogDensity());
    // Sets the whole depth and blend state itself, because DrawCamera also comes here straight
    // away when it has no batches and has set none of it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(spriteVao_);
    // The corners are computed from gl_VertexID, so four vertices per instance are enough and no
    // corner buffer exists.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites_.size()));
    glBindVertexArray(0);
    // glClear obeys the depth mask. Left off, it would keep the next camera from clearing its
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Returns an index into meshes_ and not a pointer, as a later push_back may move the elements.
// Entries stay until the destructor, so callers should round their form to few distinct values, as
// CollectItems does with capsule ratios and slice counts.
uint32_t SceneRenderer::Mesh(engine::PrimitiveType shape, int capsuleTenths, const MeshForm& form) {
    // capsuleAspect itself is not part of the key, so capsuleTenths has to describe it fully. For
    // other shapes CollectItems passes 0 tenths, and a sphere or cylinder keeps slices of 1, 1, 1
    // and so shares one mesh at any size.
    MeshKey key{static_cast<int>(shape), capsuleTenths, form.slices[0], form.slices[1], form.slices[2]};
    auto it = meshIndex_.find(key);
    if (it != meshIndex_.end()) return it->second;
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
    // The element buffer binding belongs to the vertex array, so it is made while g.vao is bound
    // and is not undone before the array is unbound. Drawing then needs only the vertex array.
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
    // Only the enabling and the divisor are fixed per mesh. The pointers depend on the batch, so
    // PointInstances has to run before each draw.
    for (const InstanceAttribute& a : kInstanceAttributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribDivisor(a.location, 1);
    }
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(mesh.indices.size());
    // Round meshes are lit per pixel. A cylinder counts as round in spite of its flat ends,
    // because the normals on its side change from corner to corner.
    g.round = shape != engine::PrimitiveType::Box && shape != engine::PrimitiveType::Plane;
    meshes_.push_back(g);
    auto index = static_cast<uint32_t>(meshes_.size() - 1);
    meshIndex_.emplace(key, index);
    return index;
}

// With the mesh's vertex array bound: its instance attributes start at instance `first`.
void SceneRenderer::PointInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    for (const InstanceAttribute& a : kInstanceAttributes) {
        glVertexAttribPointer(a.location, a.floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(first * sizeof(DrawInstance) + a.offset));
    }
}

void SceneRenderer::Render(int width, int height, int viewX, int viewY) {
    engine::Camera::GetAllCameras(cameras_);
    std::erase_if(cameras_, [](const engine::Camera* c) { return !c || !c->isActiveAndEnabled(); });
    // By depth, ties in enable order. A handful of cameras: an insertion sort keeps the
    // order without the buffer std::stable_sort takes from the heap each frame.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        engine::Camera* c = cameras_[i];
        std::size_t j = i;
        // Strictly less, so a camera stops behind one of equal depth. Depths 0, 1, 0 become 0, 0,
        // 1 with the two zeros in their first order.
        for (; j > 0 && c->depth() < cameras_[j - 1]->depth(); --j) cameras_[j] = cameras_[j - 1];
        cameras_[j] = c;
    }
    CollectSprites();

    for (engine::Camera* c : cameras_) {
        // Target textures take the size of the window's view. If Bind fails, the camera is skipped
        // and not drawn to the window instead. As these cameras go first, the window's materials
        // can show what they drew this frame.
        if (c->targetTexture().empty() || !targets_.Bind(c->targetTexture(), width, height)) continue;
        DrawCamera(*c, width, height, c->targetTexture(), false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewX, viewY, width, height);
    // The window's clears stay inside the view, off the fullscreen bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewX, viewY, width, height);
    // One clear of the window: in the first camera's colour when it clears to one, so
    // that camera need not clear again.
    auto first = std::find_if(cameras_.begin(), cameras_.end(),
                              [](const engine::Camera* c) { return c->targetTexture().empty(); });
    Color clear{0, 0, 0, 1};
    // The result can be ignored: when the camera clears to no colour, ClearColor leaves `clear` at
    // opaque black.
    if (first != cameras_.end()) ClearColor(**first, clear);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto it = first; it != cameras_.end(); ++it) {
        // Only the first window camera is told that the clear is done. Later ones clear by their
        // own flags, and so may wipe out or draw over what is already there.
        if ((*it)->targetTexture().empty()) DrawCamera(**it, width, height, "", it == first);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Refills items_ for one camera. The distances depend on its position, and `target` names the
// texture it draws into, empty for the window.
void SceneRenderer::CollectItems(const Vector3& cameraPosition, const std::string& target) {
    items_.clear();
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e) return;
    e->FindObjectsOfType(renderers_);
    for (engine::Renderer* r : renderers_) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Transform* t = r->transform();
        DrawItem& item = items_.emplace_back();
        Vector3 size = r->worldSize();
        const engine::PrimitiveType shape = r->shape();
        MeshForm form;
        int capsuleTenths = 0;
        if (shape == engine::PrimitiveType::Capsule) {
            float across = std::max(std::fabs(size.x), std::fabs(size.z));
            float aspect = across > 1e-6f ? std::fabs(size.y) / across : 1.0f;
            // The ratio is rounded to tenths so that similar capsules share a mesh. Size (1, 2.34,
            // 1) gives 23 tenths and a mesh 2.3 tall, and size.y becomes 2.34 / 2.3, so the drawn
            // height is still 2.34. The minimum of 10 stands for a ratio of 1: a capsule flatter
            // than that is drawn as a squashed sphere.
            capsuleTenths = std::max(10, static_cast<int>(std::lround(aspect / kLook.capsuleAspectStep)));
            form.capsuleAspect = static_cast<float>(capsuleTenths) * kLook.capsuleAspectStep;
            size.y /= form.capsuleAspect;
        }
        const Vector3 position = t->position();
        engine::Quaternion rotation = t->rotation();
        if (shape == engine::PrimitiveType::Box || shape == engine::PrimitiveType::Plane) {
            const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
            const float sizes[3] = {size.x, size.y, size.z};
            for (int a = 0; a < 3; ++a) {
                // How far this edge reaches along world z once rotated. An edge of 10 lying along
                // z gives 10 / 2 = 5 slices; turned by 45 degrees it reaches about 7.07 and gets
                // 4. An edge across the track gets 1, and one of 300 is held at 128.
                float alongTrack = std::fabs((rotation * axes[a]).z * sizes[a]);
                form.slices[a] =
                    std::clamp(static_cast<int>(std::ceil(alongTrack / kLook.curveSliceLength)), 1, kLook.maxSlices);
            }
        }
        item.state.mesh = Mesh(shape, capsuleTenths, form);
        // Each negative scale flips the triangles' winding, and two flips cancel out. (-1, 1, 1)
        // is mirrored, (-1, -1, 1) is not. DrawCamera swaps the front face for mirrored items, or
        // culling would remove their outer sides.
        const int flipped = (size.x < 0 ? 1 : 0) + (size.y < 0 ? 1 : 0) + (size.z < 0 ? 1 : 0);
        item.state.mirrored = flipped % 2 == 1;
        const Mat4 model = Mat4::TRS(position, rotation, size);
        const Mat3 normal = Mat3::Normal(rotation, size);
        std::copy(std::begin(model.m), std::end(model.m), item.instance.model);
        std::copy(std::begin(normal.m), std::end(normal.m), item.instance.normal);
        Color color = kLook.missingMaterialColor;
        const Curvature bend = Curvature::ForMaterial(r->sharedMaterial().get());
        item.instance.curvature[0] = bend.x;
        item.instance.curvature[1] = bend.y;
        // Without a material the colour stays kLook.missingMaterialColor, and texture and lit keep
        // the defaults of a new DrawItem.
        if (const auto& m = r->sharedMaterial()) {
            color = m->HasProperty("_Color") ? m->GetColor("_Color") : Color::white();
            // A camera never samples the texture it is drawing into.
            const std::string texture = m->mainTexture();
            // 0 selects a program that samples no texture. It also results when the name has no
            // target or the target could not be made, and the item is then drawn in its plain
            // colour.
            item.state.texture = texture.empty() || texture == target ? 0 : targets_.Texture(texture);
            item.state.lit = !std::string_view(m->shader()).starts_with("Unlit");  // "Unlit/Color" and kin
        }
        item.instance.color[0] = color.r;
        item.instance.color[1] = color.g;
        item.instance.color[2] = color.b;
        item.instance.color[3] = color.a;
        // Only the material's colour decides this; alpha in a texture does not make an item
        // see-through.
        item.seeThrough = color.a < 0.999f;
        item.distance = item.seeThrough ? Vector3::Distance(position, cameraPosition)
                                        : BoundsDistance(model, cameraPosition);
    }
}

void SceneRenderer::DrawCamera(engine::Camera& camera, int width, int height, const std::string& target,
                               bool cleared) {
    Color bg;
    // A camera set to Nothing falls through both branches and keeps colour and depth alike, so its
    // shapes are tested against those already drawn. With Depth only the depth goes, which puts
    // its shapes over the earlier picture.
    if (!cleared && ClearColor(camera, bg)) {
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (!cleared && camera.clearFlags() == engine::CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const engine::Transform* ct = camera.transform();
    Vector3 cameraPosition = ct->position();
    Mat4 view = Mat4::View(cameraPosition, ct->rotation());
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    Mat4 projection = Mat4::Perspective(camera.fieldOfView(), aspect, camera.nearClipPlane(), camera.farClipPlane());
    // Turned round because the shader's dot product is largest where the normal points along
    // uSunDirection: the uniform has to point towards the light.
    Vector3 sun = -engine::RenderSettings::sunDirection();
    Color sunColor = engine::RenderSettings::sunColor();
    Color ambient = engine::RenderSettings::ambientLight();
    Color fog = engine::RenderSettings::fogColor();
    int fogMode = 0;
    if (engine::RenderSettings::fog())
        fogMode = std::clamp(1 + static_cast<int>(engine::RenderSettings::fogMode()), 1, kFogModes - 1);

    CollectItems(cameraPosition, target);
    // Mesh has already run for every item at this point, so meshes_ does not grow while the
    // batches are drawn and the reference taken in the loop stays valid.
    GroupDraws(items_, instances_, batches_);
    if (batches_.empty()) {
        DrawSprites(view.m, projection.m, cameraPosition, fogMode);
        return;
    }
    // A new number for each camera that draws batches. A program whose stored pass differs still
    // holds another camera's uniforms.
    ++pass_;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(DrawInstance)),
                 instances_.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    bool blending = false;
    for (const DrawBatch& b : batches_) {
        // Blending is switched on once and stays on to the end of the loop, so this relies on
        // batches_ having every see-through batch after the opaque ones.
        if (b.seeThrough && !blending) {
            // See-through ones last, without writing depth.
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        const GpuMesh& mesh = meshes_[b.state.mesh];
        const int lit = b.state.lit ? (mesh.round ? 2 : 1) : 0;
        Program& p = programs_[static_cast<std::size_t>(ProgramIndex(lit, b.state.texture != 0, fogMode))];
        p.shader.Use();
        // Uniform values stay with their program, so they are uploaded only the first time a
        // program is used for this camera, however many batches share it.
        if (p.pass != pass_) {
            p.pass = pass_;
            glUniformMatrix4fv(p.view, 1, GL_FALSE, view.m);
            glUniformMatrix4fv(p.projection, 1, GL_FALSE, projection.m);
            glUniform3f(p.cameraPosition, cameraPosition.x, cameraPosition.y, cameraPosition.z);
            glUniform3f(p.ambient, ambient.r, ambient.g, ambient.b);
            glUniform3f(p.sunDirection, sun.x, sun.y, sun.z);
            glUniform3f(p.sunColor, sunColor.r, sunColor.g, sunColor.b);
            glUniform3f(p.fogColor, fog.r, fog.g, fog.b);
            glUniform3f(p.fogParams, engine::RenderSettings::fogStartDistance(),
                        engine::RenderSettings::fogEndDistance(), engine::RenderSettings::fogDensity());
            glUniform1i(p.texture, 0);
        }
        // Nothing is unbound when there is no texture, since the program chosen above for texture
        // 0 does not sample one.
        if (b.state.texture) glBindTexture(GL_TEXTURE_2D, b.state.texture);
        glFrontFace(b.state.mirrored ? GL_CW : GL_CCW);
        glBindVertexArray(mesh.vao);
        PointInstances(b.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    // Has to be back on before the next camera, whose depth clear would otherwise have no effect
    // after see-through batches.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawSprites(view.m, projection.m, cameraPosition, fogMode);
}

}  // namespace tovrin::frontend
