#pragma once
#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/internal/GlApi.h"

namespace engine {

// A linked vertex + fragment shader pair. Sources are GLSL ES 3.00 bodies; Build puts the
// "#version 300 es" line and the precision in front, so the same text serves desktop and WebGL2.
// Needs a current GL context; owns the program and deletes it.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram() { Release(); }
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with "<name>: vertex shader: <compiler log>" (or fragment / link) in error.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, std::string& error);
    void Release();

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    // -1 when the program has no such active uniform (setting -1 is a harmless no-op).
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    // Feeds the uniform block `name` from buffer binding point `binding` (nothing when the
    // program has no such block).
    void BindBlock(const char* name, GLuint binding) const;

    static void Set(GLint location, int v) { glUniform1i(location, v); }
    static void Set(GLint location, float v) { glUniform1f(location, v); }
    static void Set(GLint location, const glm::vec2& v) { glUniform2f(location, v.x, v.y); }
    static void Set(GLint location, const glm::vec3& v) { glUniform3f(location, v.x, v.y, v.z); }
    static void Set(GLint location, const glm::vec4& v) { glUniform4f(location, v.x, v.y, v.z, v.w); }
    static void Set(GLint location, const glm::mat4& m);

private:
    GLuint id_ = 0;
};

}  // namespace engine
