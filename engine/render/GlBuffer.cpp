/*
 * Owns one GL buffer object that is created on first use and grows by doubling. Upload reserves
 * room and then writes from offset 0; Reserve also leaves the buffer bound, which Write relies on.
 */
#include "engine/render/internal/GlBuffer.h"

#include <utility>

namespace engine {

GlBuffer::GlBuffer(GlBuffer&& other) noexcept
    : target_(other.target_), id_(std::exchange(other.id_, 0)), capacity_(std::exchange(other.capacity_, 0)) {}

GlBuffer& GlBuffer::operator=(GlBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        target_ = other.target_;
        id_ = std::exchange(other.id_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void GlBuffer::Upload(const void* data, size_t bytes, GLenum usage) {
    Reserve(bytes, usage);
    Write(0, data, bytes);
}

void GlBuffer::Reserve(size_t bytes, GLenum usage) {
    if (!id_) glGenBuffers(1, &id_);
    glBindBuffer(target_, id_);
    if (bytes > capacity_) {
        // From empty, 1000 bytes grow 256, 512, 1024. Reallocating discards the old contents, and
        // usage takes effect only here.
        size_t grown = capacity_ ? capacity_ : 256;
        while (grown < bytes) grown *= 2;
        glBufferData(target_, static_cast<GLsizeiptr>(grown), nullptr, usage);
        capacity_ = grown;
    }
}

void GlBuffer::Write(size_t offset, const void* data, size_t bytes) const {
    if (bytes > 0) glBufferSubData(target_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
}

// Zeroing the capacity makes the next Reserve allocate storage for its new buffer.
void GlBuffer::Release() {
    if (id_) glDeleteBuffers(1, &id_);
    id_ = 0;
    capacity_ = 0;
}

}  // namespace engine
