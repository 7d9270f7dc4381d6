#pragma once
// Geometry of placed shapes: placement from a transform, closest points, overlap tests.
#include <glm/mat4x4.hpp>

#include "engine/physics/Shape.h"

namespace engine {

// The shape under a transform. Negative or NaN sizes count as their magnitude or zero.
WorldShape PlaceShape(const LocalShape& local, const glm::mat4& localToWorld);
// The same from a pose without a parent, which needs no matrix.
WorldShape PlaceShape(const LocalShape& local, const glm::vec3& position, const glm::quat& rotation,
                      const glm::vec3& scale);

// The point of the shape nearest p (p itself when inside).
glm::vec3 ClosestPoint(const WorldShape& shape, const glm::vec3& p);
glm::vec3 ClosestPointOnBox(const WorldShape& box, const glm::vec3& p);
// Parameter in [0, 1] of the point of a..b nearest p.
float ClosestParameter(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p);
// The nearest points of the segments p0..p1 and q0..q1.
void ClosestPointsOfSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1,
                             glm::vec3& onP, glm::vec3& onQ);
// The nearest points of a segment and a box (on the box's surface or inside it).
void ClosestPointsSegmentBox(const glm::vec3& p0, const glm::vec3& p1, const WorldShape& box, glm::vec3& onSegment,
                             glm::vec3& onBox);

// Whether the shapes share volume (touching faces do not count).
bool Overlaps(const WorldShape& a, const WorldShape& b);

// Half the box's extent along unit direction n.
float ProjectedRadius(const WorldShape& box, const glm::vec3& n);

}  // namespace engine
