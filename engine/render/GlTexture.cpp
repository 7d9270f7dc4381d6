/*
 * Owns a 2D texture of 8-bit channels, either one channel (R8) or four (RGBA8). Create allocates
 * and fills it, Update replaces a rectangle using the format remembered from Create, and Bind
 * attaches it to a texture unit. Create and Update bind on whichever unit is active, replacing
 * that unit's 2D texture.
 */
#include "engine/render/internal/GlTexture.h"

#include <utility>

#include "engine/core/Assert.h"

namespace engine {
namespace {

GLenum InternalFormat(GlTexture::Format f) { return f == GlTexture::Format::R8 ? GL_R8 : GL_RGBA8; }
GLenum PixelFormat(GlTexture::Format f) { return f == GlTexture::Format::R8 ? GL_RED : GL_RGBA; }

}  // namespace

GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_), format_(other.format_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
        format_ = other.format_;
    }
    return *this;
}

void GlTexture::Create(int width, int height, Format format, const void* pixels, Options options) {
    // A repeated Create keeps the same texture name and redefines its image.
    if (!id_) glGenTextures(1, &id_);
    width_ = width;
    height_ = height;
    format_ = format;
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed: an R8 row 5 pixels wide takes 5 bytes, while GL's default alignment
    // of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InternalFormat(format)), width, height, 0, PixelFormat(format),
                 GL_UNSIGNED_BYTE, pixels);
    const GLint filter = options.linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.clampToEdge ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    // Only level 0 is uploaded, and GL's default minifying filter needs mipmaps, so the texture
    // would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::Update(int x, int y, int width, int height, const void* pixels) {
    ENGINE_CHECK_OR_RETURN(id_);  // Create first
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(format_), GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::Bind(int unit) const {
    // The chosen unit stays active after the call.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

void GlTexture::Release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
}

}  // namespace engine
