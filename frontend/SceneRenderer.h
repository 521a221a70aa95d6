#pragma once
// Draws the 3D scene: every active renderer as its primitive shape in its material's
// colour, through each live camera, lit by one fixed sun and the scene's ambient light,
// with fog and the world bent by the track's curvature. Cameras that name a target
// texture draw into it first, so materials and images that show it see this frame.
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "frontend/GlApi.h"
#include "frontend/GlShader.h"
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
    void Render(int width, int height);

    const RenderTexturePool& renderTextures() const { return targets_; }

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ebo = 0;
        GLsizei count = 0;
    };

    // Shape, capsule ratio in tenths, slices along x, y, z.
    using MeshKey = std::tuple<int, int, int, int, int>;
    const GpuMesh& Mesh(engine::PrimitiveType shape, int capsuleTenths, const MeshForm& form);
    void DrawCamera(engine::Camera& camera, int width, int height, const std::string& target);

    GlShader shader_;
    std::map<MeshKey, GpuMesh> meshes_;
    RenderTexturePool targets_;
};

}  // namespace tovrin::frontend
