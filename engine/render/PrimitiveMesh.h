#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

// The built-in shapes, in unit sizes centred on the origin: Box 1x1x1; Sphere of diameter 1;
// Cylinder and Capsule of diameter 1 and height 2 along y; Quad 1x1 in the xy plane facing -z
// (towards a camera looking along +z); Cone of base diameter 1 and height 1, apex up.
enum class PrimitiveMesh : uint8_t { Box, Cylinder, Sphere, Capsule, Quad, Cone, Count };

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles with outward faces counter-clockwise seen from outside. The flat-faced shapes (box,
// quad) give each triangle's last vertex the normal of its face, which is all flat lighting
// reads, so the box's triangles share its 8 corners.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    glm::vec3 boundsMin{0.f};
    glm::vec3 boundsMax{0.f};
};

// Builds the geometry of a primitive (deterministic; the renderer uploads each once).
MeshData BuildPrimitiveMesh(PrimitiveMesh mesh);
// Whether every triangle's last vertex carries the triangle's own normal. Flat lighting takes a
// triangle's values from that vertex (the provoking vertex of GLES and WebGL), so such a mesh is
// lit once per vertex and every pixel still gets its face's light.
bool FlatFaced(const MeshData& mesh);
// Local half extents of a primitive's bounds.
glm::vec3 PrimitiveHalfExtents(PrimitiveMesh mesh);
// World-space box around a primitive drawn with a model matrix.
Bounds PrimitiveBounds(PrimitiveMesh mesh, const glm::mat4& model);

}  // namespace engine
