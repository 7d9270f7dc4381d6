#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin bottom-left
    glm::vec2 uv;        // into the font atlas; the atlas's white texel for flat colour
    uint32_t color;      // RGBA8, straight alpha
};

// The triangles of one frame's UI, in drawing order, all sampling one texture (the font atlas,
// which holds a white texel for untextured shapes). Cleared each frame; its buffers keep their
// capacity so a steady frame allocates nothing.
class UiDrawList {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    static uint32_t Pack(const Color& c);

    void SetWhiteUv(glm::vec2 uv) { whiteUv_ = uv; }
    glm::vec2 whiteUv() const { return whiteUv_; }

    void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, uint32_t color);
    // Corners counter-clockwise from the bottom-left; textured with the given UVs.
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], uint32_t color);
    void AddQuad(const glm::vec2 (&corners)[4], uint32_t color);
    // A convex polygon as a fan.
    void AddConvex(const glm::vec2* points, int count, uint32_t color);

private:
    glm::vec2 whiteUv_{0.f, 0.f};
};

}  // namespace engine
