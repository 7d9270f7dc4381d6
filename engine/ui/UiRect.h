#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle (x right, y up).
struct UiRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    glm::vec2 size() const { return {width(), height()}; }
    glm::vec2 min() const { return {xMin, yMin}; }
    glm::vec2 max() const { return {xMax, yMax}; }
    glm::vec2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool operator==(const UiRect&) const = default;
};

// A 2D affine map as a 3x3 matrix acting on (x, y, 1).
inline glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

}  // namespace engine
