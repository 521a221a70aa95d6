#pragma once
// The render textures cameras draw into, by the name a camera's targetTexture gives.
// Materials and UI images that name one show what its camera drew this frame.
#include <string>
#include <unordered_map>

#include "frontend/GlApi.h"

namespace tovrin::frontend {

class RenderTexturePool {
public:
    RenderTexturePool() = default;
    ~RenderTexturePool();
    RenderTexturePool(const RenderTexturePool&) = delete;
    RenderTexturePool& operator=(const RenderTexturePool&) = delete;

    // Binds the named target for drawing, made or resized to width x height first;
    // false (logged once per name) when the driver cannot make it.
    bool Bind(const std::string& name, int width, int height);
    // The colour texture of a target drawn before; 0 for any other name.
    GLuint Texture(const std::string& name) const;

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
        bool failed = false;
    };
    static void Release(Target& t);

    std::unordered_map<std::string, Target> targets_;
};

}  // namespace tovrin::frontend
