/*
 * Makes, resizes and frees one GL framebuffer per name, each with a colour texture to sample later
 * and a depth renderbuffer. Bind finds or creates the entry, rebuilds it when the size has changed
 * and leaves it bound for drawing; Texture then hands out its colour texture. All of it needs a
 * current GL context, the destructor included.
 */
#include "frontend/RenderTexturePool.h"

#include "engine/core/Log.h"

namespace tovrin::frontend {

RenderTexturePool::~RenderTexturePool() {
    for (auto& [name, t] : targets_) Release(t);
}

void RenderTexturePool::Release(Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // With the names zeroed, a second Release does nothing and Bind sees that the target has to be
    // built again.
    t.framebuffer = t.color = t.depth = 0;
}

bool RenderTexturePool::Bind(const std::string& name, int width, int height) {
    Target& t = targets_[name];
    // A name that failed once is refused from then on, at any size, so the warning is not repeated
    // each frame.
    if (t.failed) return false;
    if (!t.framebuffer || t.width != width || t.height != height) {
        Release(t);
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        t.width = width;
        t.height = height;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            engine::Debug::LogWarning("Window: render texture '" + name + "' cannot be made; its camera is not drawn");
            Release(t);
            t.failed = true;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, width, height);
    return true;
}

GLuint RenderTexturePool::Texture(const std::string& name) const {
    // Looking up with find adds no entry for an unknown name. A failed target gives 0 as well,
    // since Release zeroed its names.
    auto it = targets_.find(name);
    return it == targets_.end() ? 0 : it->second.color;
}

}  // namespace tovrin::frontend
