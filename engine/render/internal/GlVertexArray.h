#pragma once
#include <cstddef>

#include "engine/render/internal/GlApi.h"

namespace engine {

class GlBuffer;

// A vertex array object: which buffers feed which attributes. Needs a current GL context.
class GlVertexArray {
public:
    GlVertexArray() = default;
    ~GlVertexArray() { Release(); }
    GlVertexArray(GlVertexArray&& other) noexcept;
    GlVertexArray& operator=(GlVertexArray&& other) noexcept;
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;

    // Creates the array on first use and binds it.
    void Bind();
    static void Unbind() { glBindVertexArray(0); }
    void Release();

    // Float attribute `index` read from buffer (bound here) at offset with stride; a divisor of 1
    // makes it per instance. Call while this array is bound.
    static void Attribute(const GlBuffer& buffer, GLuint index, int components, size_t stride, size_t offset,
                          GLuint divisor = 0, GLenum type = GL_FLOAT, bool normalized = false);

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace engine
