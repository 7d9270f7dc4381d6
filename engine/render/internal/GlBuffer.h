#pragma once
#include <cstddef>

#include "engine/render/internal/GlApi.h"

namespace engine {

// A GL buffer object (vertices, indices, per-instance data). Upload reuses the storage when the
// data fits and grows it (doubling) when it does not, so streaming per-frame data allocates
// rarely. Needs a current GL context; owns the buffer.
class GlBuffer {
public:
    explicit GlBuffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}
    ~GlBuffer() { Release(); }
    GlBuffer(GlBuffer&& other) noexcept;
    GlBuffer& operator=(GlBuffer&& other) noexcept;
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;

    // Binds the buffer and replaces its contents; usage is GL_STATIC_DRAW or GL_DYNAMIC_DRAW.
    void Upload(const void* data, size_t bytes, GLenum usage = GL_DYNAMIC_DRAW);
    // Binds the buffer and makes room for bytes (the contents are undefined after a growth);
    // Write then fills it piece by piece, so data kept in several lists needs no gathering.
    void Reserve(size_t bytes, GLenum usage = GL_DYNAMIC_DRAW);
    void Write(size_t offset, const void* data, size_t bytes) const;
    void Bind() const { glBindBuffer(target_, id_); }
    // Binds bytes from offset to an indexed binding point of target (a uniform buffer's block).
    void BindRange(GLenum target, GLuint index, size_t offset, size_t bytes) const {
        glBindBufferRange(target, index, id_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes));
    }
    void Release();

    GLuint id() const { return id_; }
    GLenum target() const { return target_; }
    size_t capacity() const { return capacity_; }

private:
    GLenum target_;
    GLuint id_ = 0;
    size_t capacity_ = 0;
};

}  // namespace engine
