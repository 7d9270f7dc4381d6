#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr int kSegments = 16;

// A point of a surface of revolution around y: radius, height and the normal's radial and
// vertical parts.
struct ProfilePoint {
    float radius, y, normalRadial, normalY, v;
};

uint16_t Index(const MeshData& m) { return static_cast<uint16_t>(m.vertices.size()); }

void AddLathe(MeshData& m, const std::vector<ProfilePoint>& profile) {
    const uint16_t base = Index(m);
    const int ringSize = kSegments + 1;
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= kSegments; ++j) {
            const float theta = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
            const float c = std::cos(theta), s = std::sin(theta);
            m.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                                  glm::normalize(glm::vec3{p.normalRadial * c, p.normalY, p.normalRadial * s}),
                                  {static_cast<float>(j) / kSegments, p.v}});
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < kSegments; ++j) {
            const auto a = static_cast<uint16_t>(base + i * ringSize + j);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + ringSize);
            const auto d = static_cast<uint16_t>(c + 1);
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    }
}

// A flat disc of radius 0.5 at height y facing up (+1) or down (-1).
void AddCap(MeshData& m, float y, float facing) {
    const uint16_t center = Index(m);
    m.vertices.push_back({{0.f, y, 0.f}, {0.f, facing, 0.f}, {0.5f, 0.5f}});
    for (int j = 0; j <= kSegments; ++j) {
        const float theta = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
        const float c = std::cos(theta), s = std::sin(theta);
        m.vertices.push_back({{0.5f * c, y, 0.5f * s}, {0.f, facing, 0.f}, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
    }
    for (int j = 0; j < kSegments; ++j) {
        const auto p = static_cast<uint16_t>(center + 1 + j);
        const auto q = static_cast<uint16_t>(p + 1);
        if (facing > 0.f) m.indices.insert(m.indices.end(), {center, q, p});
        else m.indices.insert(m.indices.end(), {center, p, q});
    }
}

// A square face of side 1 centred at normal * 0.5 (or at the origin for the quad).
void AddFace(MeshData& m, glm::vec3 normal, glm::vec3 v, glm::vec3 center) {
    const glm::vec3 u = glm::cross(v, normal) * 0.5f;
    v *= 0.5f;
    const uint16_t base = Index(m);
    m.vertices.push_back({center - u - v, normal, {0.f, 0.f}});
    m.vertices.push_back({center + u - v, normal, {1.f, 0.f}});
    m.vertices.push_back({center + u + v, normal, {1.f, 1.f}});
    m.vertices.push_back({center - u + v, normal, {0.f, 1.f}});
    m.indices.insert(m.indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), base,
                                       static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
}

// The vertex of the box's corner at p, added with the given normal if it is not there yet.
uint16_t BoxCorner(MeshData& m, glm::vec3 p, glm::vec3 normal) {
    for (size_t i = 0; i < m.vertices.size(); ++i)
        if (m.vertices[i].position == p) return static_cast<uint16_t>(i);
    m.vertices.push_back({p, normal, {0.f, 0.f}});
    return static_cast<uint16_t>(m.vertices.size() - 1);
}

// A face of the box on corners shared with its neighbours. Its two triangles meet on the
// diagonal from corner 0 to corner 2 and both end on lastCorner (0 or 2), which carries the
// face's normal: lit flat from each triangle's last vertex, a box shades 8 vertices, not 24.
// Each face needs a corner of its own for that, which the choices in BuildPrimitiveMesh give.
void AddBoxFace(MeshData& m, glm::vec3 normal, glm::vec3 v, int lastCorner) {
    const glm::vec3 center = normal * 0.5f;
    const glm::vec3 u = glm::cross(v, normal) * 0.5f;
    v *= 0.5f;
    const std::array<uint16_t, 4> at{BoxCorner(m, center - u - v, normal), BoxCorner(m, center + u - v, normal),
                                     BoxCorner(m, center + u + v, normal), BoxCorner(m, center - u + v, normal)};
    m.vertices[at[static_cast<size_t>(lastCorner)]].normal = normal;
    for (const std::array<int, 3> triangle : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
        // Turned, keeping its winding, until lastCorner comes last.
        const int k = triangle[0] == lastCorner ? 0 : triangle[1] == lastCorner ? 1 : 2;
        for (int i = 1; i <= 3; ++i)
            m.indices.push_back(at[static_cast<size_t>(triangle[static_cast<size_t>((k + i) % 3)])]);
    }
}

void AddSphereRings(std::vector<ProfilePoint>& profile, float fromAngle, float toAngle, int rings, float centerY,
                    float vFrom, float vTo) {
    for (int k = 0; k <= rings; ++k) {
        const float t = static_cast<float>(k) / rings;
        const float phi = fromAngle + (toAngle - fromAngle) * t;
        profile.push_back({0.5f * std::cos(phi), centerY + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi),
                           vFrom + (vTo - vFrom) * t});
    }
}

}  // namespace

glm::vec3 PrimitiveHalfExtents(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Cylinder:
        case PrimitiveMesh::Capsule: return {0.5f, 1.f, 0.5f};
        case PrimitiveMesh::Quad: return {0.5f, 0.5f, 0.f};
        default: return {0.5f, 0.5f, 0.5f};
    }
}

Bounds PrimitiveBounds(PrimitiveMesh mesh, const glm::mat4& model) {
    const glm::vec3 half = PrimitiveHalfExtents(mesh);
    // The world box of a transformed box: each axis' extent sums the absolute matrix terms.
    glm::vec3 extent{0.f};
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 3; ++i) extent[axis] += std::abs(model[i][axis]) * half[i];
    return {glm::vec3(model[3]), extent};
}

bool FlatFaced(const MeshData& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
        const MeshVertex& last = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b - a, last.position - a);
        if (glm::dot(face, face) < 1e-12f || glm::distance(glm::normalize(face), last.normal) > 1e-4f) return false;
    }
    return true;
}

MeshData BuildPrimitiveMesh(PrimitiveMesh mesh) {
    MeshData m;
    const float halfPi = glm::half_pi<float>();
    switch (mesh) {
        case PrimitiveMesh::Box:
            AddBoxFace(m, {1, 0, 0}, {0, 1, 0}, 0);
            AddBoxFace(m, {-1, 0, 0}, {0, 1, 0}, 2);
            AddBoxFace(m, {0, 0, 1}, {0, 1, 0}, 0);
            AddBoxFace(m, {0, 0, -1}, {0, 1, 0}, 0);
            AddBoxFace(m, {0, 1, 0}, {0, 0, 1}, 0);
            AddBoxFace(m, {0, -1, 0}, {0, 0, -1}, 2);
            break;
        case PrimitiveMesh::Quad: {
            AddFace(m, {0, 0, -1}, {0, 1, 0}, {0, 0, 0});
            for (MeshVertex& v : m.vertices) v.uv = {v.position.x + 0.5f, v.position.y + 0.5f};
            break;
        }
        case PrimitiveMesh::Sphere: {
            std::vector<ProfilePoint> profile;
            AddSphereRings(profile, -halfPi, halfPi, 12, 0.f, 0.f, 1.f);
            AddLathe(m, profile);
            break;
        }
        case PrimitiveMesh::Capsule: {
            std::vector<ProfilePoint> profile;
            AddSphereRings(profile, -halfPi, 0.f, 6, -0.5f, 0.f, 0.25f);
            AddSphereRings(profile, 0.f, halfPi, 6, 0.5f, 0.75f, 1.f);
            AddLathe(m, profile);
            break;
        }
        case PrimitiveMesh::Cylinder:
            AddLathe(m, {{0.5f, -1.f, 1.f, 0.f, 0.f}, {0.5f, 1.f, 1.f, 0.f, 1.f}});
            AddCap(m, 1.f, 1.f);
            AddCap(m, -1.f, -1.f);
            break;
        case PrimitiveMesh::Cone:
            // Slant normal of a cone of radius 0.5 and height 1: (1, 0.5) normalised.
            AddLathe(m, {{0.5f, -0.5f, 1.f, 0.5f, 0.f}, {0.f, 0.5f, 1.f, 0.5f, 1.f}});
            AddCap(m, -0.5f, -1.f);
            break;
        case PrimitiveMesh::Count: break;
    }
    m.boundsMax = PrimitiveHalfExtents(mesh);
    m.boundsMin = -m.boundsMax;
    return m;
}

}  // namespace engine
