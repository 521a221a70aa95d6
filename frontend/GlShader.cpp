/*
 * Compiles a vertex and a fragment stage, links them into a program and remembers uniform
 * locations by name. Build does its work on new GL objects and replaces the held program only
 * after a successful link, so a failed rebuild leaves the earlier program and its locations
 * usable. As with other GL calls, the context must be current, also when the object is destroyed.
 */
#include "frontend/GlShader.h"

#include <vector>

#include "engine/core/Log.h"

namespace tovrin::frontend {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the closing null in the length and reports 0 for no log; at least one zeroed char
    // keeps the text terminated.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        engine::Debug::LogError("Window: the " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                " shader does not compile: " + InfoLog(s, false));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both reach the log in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them once the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        engine::Debug::LogError("Window: the " + name + " shader does not link: " + InfoLog(p, true));
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = p;
    // Locations belong to one linked program and may differ in the next.
    uniforms_.clear();
    return true;
}

GLint GlShader::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, name);
    // A location of -1 is stored as well, so an unused name is not asked for again.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace tovrin::frontend
