#pragma once
#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiDrawList;

// Writes flat-coloured shapes into a draw list. Points are given in a frame (centre + unit, so
// icons can be drawn in a unit square), clipped to the visible part of an image fill in the
// element's own units, then mapped to the screen.
class ShapeBuilder {
public:
    ShapeBuilder(UiDrawList& out, const glm::mat3& toScreen);

    // Limits what follows to the filled part of rect; false when nothing is visible.
    bool SetFill(const UiRect& rect, FillMethod method, int origin, bool clockwise, float amount);
    // Points after this are local = center + p * unit.
    void SetFrame(glm::vec2 center, glm::vec2 unit);

    void Convex(const glm::vec2* points, int count, uint32_t color);
    void Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, uint32_t color);
    void Box(glm::vec2 min, glm::vec2 max, uint32_t color);
    void RoundedBox(glm::vec2 min, glm::vec2 max, float radius, uint32_t color);
    void Ellipse(glm::vec2 center, glm::vec2 radii, uint32_t color);
    // The band between two ellipses from angle a0 to a1 (radians, counter-clockwise).
    void Band(glm::vec2 center, glm::vec2 outer, glm::vec2 inner, float a0, float a1, uint32_t color);
    // A closed outline that every ray from center crosses once, as a fan.
    void Fan(glm::vec2 center, const glm::vec2* rim, int count, uint32_t color);
    // A thick line.
    void Stroke(glm::vec2 a, glm::vec2 b, float width, uint32_t color);

    // Segments for a full circle of this radius (frame units), finer when larger on screen.
    int Segments(float radius) const;

private:
    struct Plane {
        glm::vec2 normal;  // keeps points with dot(normal, p) <= offset
        float offset;
    };
    struct ClipSet {
        Plane planes[2];
        int count = 0;
    };
    glm::vec2 Local(glm::vec2 p) const { return center_ + p * unit_; }
    void Emit(const glm::vec2* local, int count, uint32_t color);

    UiDrawList& out_;
    glm::mat3 toScreen_;
    float screenScale_;
    glm::vec2 center_{0.f, 0.f};
    glm::vec2 unit_{1.f, 1.f};
    ClipSet sets_[4];
    int setCount_ = 1;
};

}  // namespace engine
