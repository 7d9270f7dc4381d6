#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/PrimitiveMesh.h"

namespace {

using engine::PrimitiveMesh;

// Culling relies on every triangle winding counter-clockwise seen from outside, i.e. its face
// normal agreeing with the vertex normals, and the bounds promise where the surface lies.
TEST(PrimitiveMeshTest, EveryShapeFacesOutwardWithinItsBounds) {
    for (int i = 0; i < static_cast<int>(PrimitiveMesh::Count); ++i) {
        const auto kind = static_cast<PrimitiveMesh>(i);
        const engine::MeshData mesh = engine::BuildPrimitiveMesh(kind);
        ASSERT_FALSE(mesh.indices.empty()) << i;
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << i;
        const glm::vec3 half = engine::PrimitiveHalfExtents(kind);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f) << i;
        }
        EXPECT_NEAR(glm::distance(hi, half), 0.f, 1e-4f) << "shape " << i << " fills its bounds";
        EXPECT_NEAR(glm::distance(lo, -half), 0.f, 1e-4f) << "shape " << i;
        int inward = 0;
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            ASSERT_LT(mesh.indices[t + 2], mesh.vertices.size());
            const auto& a = mesh.vertices[mesh.indices[t]];
            const auto& b = mesh.vertices[mesh.indices[t + 1]];
            const auto& c = mesh.vertices[mesh.indices[t + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // the collapsed triangles at a pole
            if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0) << "shape " << i << " has triangles wound inwards";
    }
}

// The box is lit flat from each triangle's last vertex: every one of its 8 shared corners that
// ends a triangle must carry that triangle's face normal, or a face takes a neighbour's light.
TEST(PrimitiveMeshTest, FlatShapesEndEveryTriangleOnItsFaceNormal) {
    const struct {
        PrimitiveMesh kind;
        bool flat;
        size_t vertices;
    } cases[] = {{PrimitiveMesh::Box, true, 8},      {PrimitiveMesh::Quad, true, 4},
                 {PrimitiveMesh::Sphere, false, 0},  {PrimitiveMesh::Cylinder, false, 0},
                 {PrimitiveMesh::Capsule, false, 0}, {PrimitiveMesh::Cone, false, 0}};
    for (const auto& c : cases) {
        const engine::MeshData mesh = engine::BuildPrimitiveMesh(c.kind);
        EXPECT_EQ(engine::FlatFaced(mesh), c.flat) << static_cast<int>(c.kind);
        if (c.vertices) {
            EXPECT_EQ(mesh.vertices.size(), c.vertices) << static_cast<int>(c.kind);
        }
    }
    const engine::MeshData box = engine::BuildPrimitiveMesh(PrimitiveMesh::Box);
    EXPECT_EQ(box.indices.size(), 36u);
    int facing[6] = {};  // triangles per axis direction: two for each face
    for (size_t t = 0; t < box.indices.size(); t += 3) {
        const glm::vec3 n = box.vertices[box.indices[t + 2]].normal;
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(n[axis]) > 0.5f) {
                ++facing[2 * axis + (n[axis] > 0.f ? 1 : 0)];
            }
    }
    for (int f = 0; f < 6; ++f) EXPECT_EQ(facing[f], 2) << "direction " << f;
}

}  // namespace
