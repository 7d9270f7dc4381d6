/*
 * Owns a vertex array object, created on the first Bind, and records attribute layouts into it.
 * Bind must come before Attribute, which writes to whichever array is bound.
 */
#include "engine/render/internal/GlVertexArray.h"

#include <cstdint>
#include <utility>

#include "engine/render/internal/GlBuffer.h"

namespace engine {

GlVertexArray::GlVertexArray(GlVertexArray&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlVertexArray& GlVertexArray::operator=(GlVertexArray&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void GlVertexArray::Bind() {
    if (!id_) glGenVertexArrays(1, &id_);
    glBindVertexArray(id_);
}

void GlVertexArray::Release() {
    if (id_) glDeleteVertexArrays(1, &id_);
    id_ = 0;
}

void GlVertexArray::Attribute(const GlBuffer& buffer, GLuint index, int components, size_t stride, size_t offset,
                              GLuint divisor, GLenum type, bool normalized) {
    // The attribute pointer captures the buffer bound at that moment, so this must precede it.
    buffer.Bind();
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(offset)));
    // Divisor 0 advances the attribute per vertex, 1 per instance.
    glVertexAttribDivisor(index, divisor);
}

}  // namespace engine
