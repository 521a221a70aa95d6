#pragma once
// Draws the 3D scene: every active renderer as its primitive shape in its material's
// colour, through each live camera, lit by one fixed sun and the scene's ambient light,
// with fog and each shape bent by the curvature its material names. Cameras that name a target
// texture draw into it first, so materials and images that show it see this frame.
// Shapes sharing a mesh and material state go in one instanced draw, back faces culled.
// The live particles of every particle system follow as camera-facing sprites, blended over
// the scene in one instanced draw per camera from one upload a frame.
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "frontend/DrawBatches.h"
#include "frontend/GlApi.h"
#include "frontend/GlShader.h"
#include "frontend/ParticleSprites.h"
#include "frontend/PrimitiveMesh.h"
#include "frontend/RenderTexturePool.h"

namespace tovrin::frontend {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the window's GL context current; false (logged) when the shaders fail.
    bool Init();
    // Into the bound default framebuffer of width x height pixels.
    void Render(int width, int height, int viewX = 0, int viewY = 0);

    const RenderTexturePool& renderTextures() const { return targets_; }

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ebo = 0;
        GLsizei count = 0;
        bool round = false;  // a sphere, cylinder or capsule: lit per pixel
    };

    // One program per lighting, texture and fog mode, so the shader carries no branch a
    // software rasterizer would run for every pixel anyway; locations looked up once.
    struct Program {
        GlShader shader;
        GLint view = -1;
        GLint projection = -1;
        GLint cameraPosition = -1;
        GLint ambient = -1;
        GLint sunDirection = -1;
        GLint sunColor = -1;
        GLint fogColor = -1;
        GLint fogParams = -1;
        GLint texture = -1;
        int pass = -1;  // the camera pass its camera values were last set for
    };
    static constexpr int kLightings = 3;  // unlit, lit at the corners of flat faces, lit per pixel
    static constexpr int kFogModes = 4;   // none, linear, exponential, squared exponential
    // The sprites' program: fog worked out at the corners, where a branch on its mode is cheap.
    struct SpriteProgram {
        GlShader shader;
        GLint view = -1;
        GLint projection = -1;
        GLint cameraPosition = -1;
        GLint curvature = -1;
        GLint fogMode = -1;
        GLint fogColor = -1;
        GLint fogParams = -1;
    };
    static int ProgramIndex(int lighting, bool textured, int fogMode) {
        return lighting + kLightings * ((textured ? 1 : 0) + 2 * fogMode);
    }

    // Shape, capsule ratio in tenths, slices along x, y, z.
    using MeshKey = std::tuple<int, int, int, int, int>;
    uint32_t Mesh(engine::PrimitiveType shape, int capsuleTenths, const MeshForm& form);
    void CollectItems(const engine::Vector3& cameraPosition, const std::string& target);
    void DrawCamera(engine::Camera& camera, int width, int height, const std::string& target, bool cleared);
    void PointInstances(std::size_t first);
    bool InitSprites();
    void CollectSprites();
    void DrawSprites(const float* view, const float* projection, const engine::Vector3& cameraPosition, int fogMode);

    std::array<Program, kLightings * 2 * kFogModes> programs_;
    std::map<MeshKey, uint32_t> meshIndex_;
    std::vector<GpuMesh> meshes_;
    GLuint instanceBuffer_ = 0;
    int pass_ = 0;
    SpriteProgram spriteProgram_;
    GLuint spriteVao_ = 0;
    GLuint spriteBuffer_ = 0;
    float spriteCurvature_[2] = {0, 0};  // the world's bend: particles have no material
    RenderTexturePool targets_;

    // Rebuilt every frame, kept for their capacity.
    std::vector<engine::Camera*> cameras_;
    std::vector<engine::Renderer*> renderers_;  // this frame's, kept for its room
    std::vector<DrawItem> items_;
    std::vector<DrawInstance> instances_;
    std::vector<DrawBatch> batches_;
    std::vector<engine::ParticleSystem*> particleSystems_;
    std::vector<ParticleSprite> sprites_;
};

}  // namespace tovrin::frontend
