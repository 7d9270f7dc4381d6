#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/mat4x4.hpp>

#include "engine/physics/internal/ShapeMath.h"

using engine::LocalShape;
using engine::PlaceShape;
using engine::ShapeType;
using engine::WorldShape;

namespace {

// Equal as numbers (a -0 equals a +0), NaN equal to NaN.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Same(const glm::vec3& a, const glm::vec3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

void ExpectSameShape(const WorldShape& a, const WorldShape& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_TRUE(Same(a.center, b.center));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Same(a.axes[i], b.axes[i])) << "axis " << i;
    EXPECT_TRUE(Same(a.half, b.half));
    EXPECT_TRUE(Same(a.radius, b.radius));
    EXPECT_TRUE(Same(a.p0, b.p0));
    EXPECT_TRUE(Same(a.p1, b.p1));
    EXPECT_EQ(a.axisAligned, b.axisAligned);
    EXPECT_TRUE(Same(a.aabb.center, b.aabb.center));
    EXPECT_TRUE(Same(a.aabb.extents, b.aabb.extents));
}

LocalShape Shape(ShapeType type) {
    LocalShape s;
    s.type = type;
    s.center = {0.25f, -1.5f, 3.f};
    s.halfExtents = {0.4f, 0.9f, 0.3f};
    s.radius = 0.35f;
    s.halfHeight = 0.8f;
    s.axis = 1;
    return s;
}

}  // namespace

// A matrix that only scales along the world axes is placed without working out its axes; the
// shape must be the one the general placing gives, which a -0 off the diagonal sends it through.
TEST(ShapePlacing, ScalingAlongTheAxesGivesTheGeneralPlacing) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const glm::vec3 scales[] = {
        {1.f, 1.f, 1.f},     {0.5f, 2.f, 3.f},  {1e-11f, 1.f, 1.f},  // kept
        {1e-13f, 1.f, 1.f},  {0.f, 1.f, 1.f},   {-2.f, 1.f, 1.f},    // dropped or mirrored
        {0x1p61f, 1.f, 1.f}, {1e30f, 1.f, 1.f}, {inf, 1.f, 1.f},    {nan, 1.f, 1.f},
    };
    for (ShapeType type : {ShapeType::Box, ShapeType::Sphere, ShapeType::Capsule})
        for (const glm::vec3& scale : scales) {
            SCOPED_TRACE(testing::Message()
                         << "type " << int(type) << " scale " << scale.x << " " << scale.y << " " << scale.z);
            glm::mat4 m(1.f);
            m[0].x = scale.x;
            m[1].y = scale.y;
            m[2].z = scale.z;
            m[3] = glm::vec4(7.f, -2.f, 0.5f, 1.f);
            glm::mat4 general = m;
            general[1].x = -0.f;
            ExpectSameShape(PlaceShape(Shape(type), m), PlaceShape(Shape(type), general));
        }
}
