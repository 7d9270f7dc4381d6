#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/internal/ShapeCast.h"
#include "engine/physics/internal/ShapeMath.h"
#include "engine/physics/internal/WorldState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const glm::vec3& Physics::gravity() { return WorldState::Get().gravity; }
void Physics::SetGravity(const glm::vec3& gravity) { WorldState::Get().gravity = gravity; }

namespace {

struct QueryHit {
    RaycastHit hit;
    uint32_t serial;
};

// Wider than the query reaches by far more than rounding, so that the box only ever rejects
// colliders the exact tests would miss.
constexpr float kReachMargin = 0.01f;

// The box around a sphere of radius r moving from a to b, grown by the margin.
Bounds Reach(const glm::vec3& a, const glm::vec3& b, float r) {
    return {(a + b) * 0.5f, glm::abs(b - a) * 0.5f + r + kReachMargin};
}

// Queries see every collider where it is now, as placed from its object's current pose; only
// the shapes whose box meets the query's reach go on to the exact test. The order of the visits
// does not matter: the hits are sorted by distance and serial.
template <class Visit>
void VisitIfInReach(const ColliderProxy& p, const Bounds& reach, uint32_t layerMask, QueryTriggers triggers,
                    Visit&& visit) {
    const int layer = p.collider->object().layer();
    if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return;
    if (triggers == QueryTriggers::Ignore && p.collider->isTrigger) return;
    const WorldShape shape = PhysicsStep::CurrentShape(p);
    if (reach.Intersects(shape.aabb)) visit(p, shape);
}

// The colliders code did not touch since the step are where its sorted lists hold them: their
// entries (swept boxes, which hold the shapes) are searched in the lists of the mask's layers,
// and only the entries meeting the reach are read further. The colliders code moved are placed
// from the queues of the mask's layers and searched in their records.
template <class Visit>
void ForEachCandidate(const Bounds& reach, uint32_t layerMask, QueryTriggers triggers, Visit&& visit) {
    WorldState& w = WorldState::Get();
    if (w.shapeEdits != w.shapeEditsSynced) {
        w.liveColliders.ForEach(
            [&](int slot) { VisitIfInReach(w.colliders[slot], reach, layerMask, triggers, visit); });
        return;
    }
    const glm::vec3 lo = reach.min(), hi = reach.max();
    auto listed = [&](const SweepEntry& e) {
        const ColliderProxy& p = w.colliders[e.slot];
        if (!p.collider || p.serial != e.serial || w.Moved(p) || !p.inLayers) return;
        if (triggers == QueryTriggers::Ignore && p.collider->isTrigger) return;
        // A shape carried along by its body differs from its placing in the last bits (the
        // reach's margin covers that for the box test).
        const ColliderPlacement& placed = w.Placed(p);
        const WorldShape shape =
            placed.placedVersion == ColliderPlacement::kUnplaced ? PhysicsStep::CurrentShape(p) : placed.shape;
        if (reach.Intersects(shape.aabb)) visit(p, shape);
    };
    for (uint32_t layers = layerMask; layers; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        w.solids[layer].ForEachMeeting(lo, hi, listed);
        w.triggers[layer].ForEachMeeting(lo, hi, listed);
        PhysicsStep::PlaceQueued(layer);
        for (const MovedRecord& r : w.moves[layer].placed) {
            if (!reach.Intersects(r.box)) continue;
            const ColliderProxy& p = w.colliders[r.slot];
            if (!p.collider || p.serial != r.serial || !w.Moved(p) || p.queuedIn >= 0 ||
                w.Placed(p).placings != r.placing)
                continue;
            if (triggers == QueryTriggers::Ignore && p.collider->isTrigger) continue;
            visit(p, w.Placed(p).shape);
        }
    }
}

bool Direction(const glm::vec3& direction, glm::vec3& unit) {
    const float len = glm::length(direction);
    if (!(len > 1e-9f) || !std::isfinite(len)) return false;
    unit = direction / len;
    return true;
}

float SaneDistance(float d) { return std::isfinite(d) ? std::max(d, 0.f) : (d > 0.f ? 1e9f : 0.f); }

WorldShape Ball(const glm::vec3& center, float radius) {
    WorldShape s;
    s.type = ShapeType::Sphere;
    s.center = s.p0 = s.p1 = center;
    s.radius = radius;
    s.aabb = {center, glm::vec3(radius)};
    return s;
}

bool Earlier(const QueryHit& a, const QueryHit& b) {
    return a.hit.distance < b.hit.distance || (a.hit.distance == b.hit.distance && a.serial < b.serial);
}

std::vector<QueryHit>& Scratch() { return Runtime::Current().State<std::vector<QueryHit>>(); }

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggers triggers) {
    glm::vec3 dir;
    if (!Direction(direction, dir) || !std::isfinite(origin.x + origin.y + origin.z)) return false;
    maxDistance = SaneDistance(maxDistance);
    QueryHit best{};
    bool found = false;
    ForEachCandidate(Reach(origin, origin + dir * maxDistance, 0.f), layerMask, triggers,
                     [&](const ColliderProxy& p, const WorldShape& shape) {
                         float t;
                         glm::vec3 n;
                         if (!CastSphere(shape, origin, dir, 0.f, maxDistance, t, n)) return;
                         const QueryHit candidate{{p.collider, origin + dir * t, n, t}, p.serial};
                         if (!found || Earlier(candidate, best)) best = candidate;
                         found = true;
                     });
    if (found) hit = best.hit;
    return found;
}

int Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float distance,
                           uint32_t layerMask, std::vector<RaycastHit>& out, QueryTriggers triggers) {
    out.clear();
    glm::vec3 dir;
    if (!Direction(direction, dir) || !std::isfinite(origin.x + origin.y + origin.z)) return 0;
    radius = std::isfinite(radius) ? std::fabs(radius) : 0.f;
    distance = SaneDistance(distance);
    const WorldShape start = Ball(origin, radius);
    std::vector<QueryHit>& hits = Scratch();
    hits.clear();
    ForEachCandidate(Reach(origin, origin + dir * distance, radius), layerMask, triggers,
                     [&](const ColliderProxy& p, const WorldShape& shape) {
                         if (Overlaps(shape, start) ||
                             (radius == 0.f && shape.type == ShapeType::Box && ClosestPoint(shape, origin) == origin)) {
                             hits.push_back({{p.collider, ClosestPoint(shape, origin), -dir, 0.f}, p.serial});
                             return;
                         }
                         float t;
                         glm::vec3 n;
                         if (CastSphere(shape, origin, dir, radius, distance, t, n))
                             hits.push_back({{p.collider, origin + dir * t - n * radius, n, t}, p.serial});
                     });
    std::sort(hits.begin(), hits.end(), Earlier);
    for (const QueryHit& h : hits) out.push_back(h.hit);
    return static_cast<int>(out.size());
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                           QueryTriggers triggers) {
    out.clear();
    if (!std::isfinite(center.x + center.y + center.z)) return 0;
    const WorldShape ball = Ball(center, std::isfinite(radius) ? std::fabs(radius) : 0.f);
    std::vector<QueryHit>& hits = Scratch();
    hits.clear();
    ForEachCandidate(Reach(center, center, ball.radius), layerMask, triggers,
                     [&](const ColliderProxy& p, const WorldShape& shape) {
                         if (Overlaps(shape, ball)) hits.push_back({{p.collider, {}, {}, 0.f}, p.serial});
                     });
    std::sort(hits.begin(), hits.end(), [](const QueryHit& a, const QueryHit& b) { return a.serial < b.serial; });
    for (const QueryHit& h : hits) out.push_back(h.hit.collider);
    return static_cast<int>(out.size());
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return !((WorldState::Get().layerMatrix[a] >> b) & 1u);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = WorldState::Get().layerMatrix;
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
}

}  // namespace engine
