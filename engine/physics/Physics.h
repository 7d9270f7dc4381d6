#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.f};   // on the collider's surface; for a cast that starts inside, the
                            // collider's point nearest the origin
    glm::vec3 normal{0.f};  // out of the collider; against the direction for a start inside
    float distance = 0.f;   // along the direction; 0 for a start inside
};

enum class QueryTriggers { Collide, Ignore };

// Queries against the colliders' current poses, and the world-wide settings.
class Physics {
public:
    // The current runtime's gravity: -9.81 on y unless the settings say otherwise.
    static const glm::vec3& gravity();
    static void SetGravity(const glm::vec3& gravity);

    // The nearest hit along the ray within maxDistance.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                        uint32_t layerMask = LayerMask::kEverything, QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider the sphere touches on its way, nearest first (ties by creation order).
    // Returns the count; out is cleared first.
    static int SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float distance,
                             uint32_t layerMask, std::vector<RaycastHit>& out,
                             QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider touching the sphere, in creation order. Returns the count; out is cleared.
    static int OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                             QueryTriggers triggers = QueryTriggers::Collide);

    // Whether colliders on these layers touch (from the settings; all pairs before they load).
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
};

}  // namespace engine
