#include "engine/render/PrimitiveMesh.h"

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

MeshData BuildPrimitiveMesh(PrimitiveMesh mesh) {
    MeshData m;
    const float halfPi = glm::half_pi<float>();
    switch (mesh) {
        case PrimitiveMesh::Box:
            for (const glm::vec3 n : {glm::vec3{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}})
                AddFace(m, n, {0, 1, 0}, n * 0.5f);
            AddFace(m, {0, 1, 0}, {0, 0, 1}, {0, 0.5f, 0});
            AddFace(m, {0, -1, 0}, {0, 0, -1}, {0, -0.5f, 0});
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
