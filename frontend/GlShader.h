#pragma once
// A linked shader program with its uniform locations looked up once by name.
#include <string>
#include <unordered_map>

#include "frontend/GlApi.h"

namespace tovrin::frontend {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False, with the driver's message logged, when a stage does not compile or link.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(program_); }
    // -1 for a name the program does not use (GL ignores such uniforms).
    GLint Uniform(const char* name);
    GLuint program() const { return program_; }

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace tovrin::frontend
