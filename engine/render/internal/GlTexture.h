#pragma once
#include "engine/render/internal/GlApi.h"

namespace engine {

// A 2D texture: one channel (font atlases, masks) or RGBA. Needs a current GL context.
class GlTexture {
public:
    enum class Format { R8, RGBA8 };
    struct Options {
        bool linear = true;       // filtering; false for crisp pixels
        bool clampToEdge = true;  // false repeats
    };

    GlTexture() = default;
    ~GlTexture() { Release(); }
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Allocates width x height texels, filled from pixels (rows bottom first, tightly packed) or
    // left undefined when pixels is null.
    void Create(int width, int height, Format format, const void* pixels, Options options);
    void Create(int width, int height, Format format, const void* pixels) {
        Create(width, height, format, pixels, Options{});
    }
    void Update(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit) const;
    void Release();

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return id_ != 0; }

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::RGBA8;
};

}  // namespace engine
