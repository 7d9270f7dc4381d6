/*
 * Compiles a vertex and a fragment shader body under a shared header and links them into one owned
 * GL program. Build reports failures through its error text, prefixed with the program's name and
 * the stage that failed. Moves hand over the program id, leaving the source with 0 so that it is
 * deleted only once.
 */
#include "engine/render/internal/GlProgram.h"

#include <utility>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// GLSL ES needs the version directive on the first line, so shader bodies must not carry their
// own.
constexpr std::string_view kHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n";

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null, so 1 means an empty log.
    if (length <= 1) return "no log";
    std::vector<char> log(static_cast<size_t>(length));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    std::string text(log.data());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Returns 0 on failure with the reason in log; on success the caller owns the shader and must
// delete it.
GLuint Compile(GLenum stage, std::string_view body, std::string& log) {
    const std::string source = std::string(kHeader) + std::string(body);
    const GLuint shader = glCreateShader(stage);
    if (shader == 0) {
        log = "glCreateShader failed (no GL context?)";
        return 0;
    }
    // The null length array below makes GL read up to the terminator, which c_str() supplies.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

bool GlProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                      std::string& error) {
    // The old program goes first, so after a failed Build the id is 0 rather than the previous
    // program.
    Release();
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, log);
    if (!vs) {
        error = std::string(name) + ": vertex shader: " + log;
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, log);
    if (!fs) {
        // The vertex shader has already compiled and would leak if only the fragment stage's
        // failure were reported.
        glDeleteShader(vs);
        error = std::string(name) + ": fragment shader: " + log;
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Shaders still attached are only marked for deletion; GL frees them once the program is
    // deleted, so this suits both link outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(name) + ": link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

void GlProgram::Release() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
}

void GlProgram::BindBlock(const char* name, GLuint binding) const {
    const GLuint block = glGetUniformBlockIndex(id_, name);
    // A block that the linked program doesn't use has no index; skipping it lets callers bind a
    // common set of blocks to every program.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(id_, block, binding);
}

void GlProgram::Set(GLint location, const glm::mat4& m) {
    // GLM stores matrices by column, as GL expects, so no transpose. The value goes to the program
    // currently in use.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
