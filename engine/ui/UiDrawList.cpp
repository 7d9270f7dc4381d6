/*
 * Appends coloured triangles to shared vertex and index buffers. Shapes without a texture take the
 * white texel's coordinates as they are added, so SetWhiteUv has to come before them.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

namespace engine {

uint32_t UiDrawList::Pack(const Color& c) {
    // Rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    // Red is the lowest byte, so on a little-endian machine the bytes lie in r, g, b, a order.
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

void UiDrawList::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, uint32_t color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, whiteUv_, color});
    vertices.push_back({b, whiteUv_, color});
    vertices.push_back({c, whiteUv_, color});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void UiDrawList::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], uint32_t color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    // Two triangles share the diagonal from corner 0 to corner 2.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiDrawList::AddQuad(const glm::vec2 (&corners)[4], uint32_t color) {
    const glm::vec2 uvs[4] = {whiteUv_, whiteUv_, whiteUv_, whiteUv_};
    AddQuad(corners, uvs, color);
}

void UiDrawList::AddConvex(const glm::vec2* points, int count, uint32_t color) {
    if (count < 3) return;
    const auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < count; ++i) vertices.push_back({points[i], whiteUv_, color});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

}  // namespace engine
