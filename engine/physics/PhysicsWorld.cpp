#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BoxPushOut.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/WorldState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

WorldState& WorldState::Get() { return Runtime::Current().State<WorldState>(); }

namespace {

constexpr float kMaxStep = 0.1f;          // longer steps are cut to this
constexpr float kMaxSpeed = 100.f;
constexpr float kMaxAngularSpeed = 50.f;
constexpr int kIterations = 10;
constexpr int kJointProjections = 3;
constexpr float kSleepEnergy = 0.005f;     // kinetic energy per unit mass below which a body may sleep
constexpr float kSleepTime = 0.5f;
constexpr float kContactMargin = 0.02f;

WorldState& W() { return WorldState::Get(); }

// A sum is finite only when every term is: one test for a whole vector.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x + v.y + v.z); }
bool Finite(const glm::quat& q) { return std::isfinite(q.x + q.y + q.z + q.w); }

int LayerOf(const Collider& c) { return std::clamp(c.object().layer(), 0, 31); }

SweepList& ListOf(int layer, bool trigger) { return trigger ? W().triggers[layer] : W().solids[layer]; }

template <class T>
int TakeSlot(std::vector<T>& table, std::vector<int>& freeSlots) {
    if (!freeSlots.empty()) {
        const int slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    table.emplace_back();
    return static_cast<int>(table.size()) - 1;
}

// What one step works on besides the world's tables; kept between steps so that a steady step
// allocates nothing.
struct BoxPair {
    int body;      // body slot
    int box;       // collider slot on the body
    int solid;     // collider slot of the solid
};

struct JointWork {
    int a, b;                 // solver indices; b may be -1
    glm::vec3 localA;         // anchor offsets from the centres of mass, in each body's frame
    glm::vec3 localB;         // or the fixed world point when b is -1
};

struct PendingEvent {
    PairEvent kind;
    int slotA, slotB;
    uint32_t serialA, serialB;
};

struct Scratch {
    ContactSolver solver;
    std::vector<int> solverBodies;      // body slot of each solver body
    std::vector<glm::quat> orientations;
    std::vector<float> gyration2;       // mean squared radius of gyration, for the sleep test
    std::vector<BoxPair> boxPairs;
    std::vector<JointWork> joints;
    std::vector<PendingEvent> events;
    std::vector<std::pair<int, int>> triggerCandidates;  // collider slots, from the step's sweep
    std::vector<Collider*> colliders;
};

Scratch& S() { return Runtime::Current().State<Scratch>(); }

}  // namespace

// The step's stages, as one friend of the components whose internals they work on.
struct PhysicsStep {
    static void ResolveBody(ColliderProxy& p) {
        Rigidbody* rb = p.collider->attachedRigidbody();
        if (rb && rb->slot_ >= 0) {
            p.body = rb->slot_;
            p.bodySerial = W().bodies[rb->slot_].serial;
        } else {
            p.body = -1;
            p.bodySerial = 0;
        }
    }

    static BodyState* BodyOf(const ColliderProxy& p) { return p.body >= 0 ? &W().bodies[p.body] : nullptr; }

    static void ReportNaN(Rigidbody& rb) {
        if (rb.nanReported_) return;
        rb.nanReported_ = true;
        Log::Warning("Rigidbody on \"" + rb.object().Path() + "\": NaN position or velocity, body reset");
    }

    // ---- Sync: poses in from the scene ----

    static void SyncBodies() {
        WorldState& w = W();
        w.sleepers.clear();
        for (int slot = 0; slot < static_cast<int>(w.bodies.size()); ++slot) {
            BodyState& s = w.bodies[slot];
            if (!s.rb) continue;
            Rigidbody& rb = *s.rb;
            s.dynamic = false;
            s.boxPairs = 0;
            s.massCollider = -1;
            s.solverIndex = -1;
            if (rb.isKinematic) {
                // Moved only by code and treated as scenery: nothing to read.
                rb.sleeping_ = false;
                s.wasKinematic = true;
                continue;
            }
            SceneObject& o = rb.object();
            // Roots are read straight from their local pose: no matrix to rebuild.
            glm::vec3 pos = o.parent() ? o.position() : o.localPosition();
            glm::quat rot = o.parent() ? o.rotation() : o.localRotation();
            if (!Finite(pos + rb.velocity + rb.angularVelocity + rb.force_ + rb.torque_ + rb.angularImpulse_ +
                        rb.angularAcceleration_) ||
                !Finite(rot)) {
                ReportNaN(rb);
                rb.velocity = rb.angularVelocity = rb.force_ = rb.torque_ = glm::vec3(0.f);
                rb.angularImpulse_ = rb.angularAcceleration_ = glm::vec3(0.f);
                if (!Finite(pos)) {
                    pos = s.wroteBack ? s.lastPosition : glm::vec3(0.f);
                    o.SetPosition(pos);
                }
                if (!Finite(rot)) {
                    rot = s.wroteBack ? s.lastRotation : glm::quat(1.f, 0.f, 0.f, 0.f);
                    o.SetRotation(rot);
                }
            }
            s.objectPosition = pos;
            s.objectRotation = rot;
            s.depth = 0;
            for (const SceneObject* p = o.parent(); p; p = p->parent()) ++s.depth;
            if (rb.sleeping_) {
                const bool movedByCode = s.wroteBack && (glm::distance(pos, s.lastPosition) > 1e-3f ||
                                                         std::fabs(glm::dot(rot, s.lastRotation)) < 1.f - 1e-6f);
                const glm::vec3 zero(0.f);
                if (movedByCode || rb.isKinematic != s.wasKinematic || rb.velocity != zero || rb.angularVelocity != zero ||
                    rb.force_ != zero || rb.torque_ != zero || rb.angularImpulse_ != zero || rb.angularAcceleration_ != zero)
                    rb.WakeUp();
            }
            if (rb.sleeping_) w.sleepers.push_back(slot);
            s.wasKinematic = false;
            s.dynamic = !rb.sleeping_;
            s.frozen = rb.freezeRotation;
        }
    }

    static void MoveToList(ColliderProxy& p, int slot, int layer, bool trigger) {
        SweepList& from = ListOf(p.layer, p.trigger);
        from.RemoveIf([&](const SweepEntry& e) { return e.slot == slot && e.serial == p.serial; });
        p.layer = layer;
        p.trigger = trigger;
        ListOf(layer, trigger).Add(slot, p.serial, p.shape.aabb);
    }

    static void SyncColliders() {
        WorldState& w = W();
        for (int slot = 0; slot < static_cast<int>(w.colliders.size()); ++slot) {
            ColliderProxy& p = w.colliders[slot];
            if (!p.collider) continue;
            if (p.body >= 0 && (!w.bodies[p.body].rb || w.bodies[p.body].serial != p.bodySerial)) ResolveBody(p);
            const Bounds before = p.shape.aabb;
            p.shape = p.collider->ComputeWorldShape();
            const Bounds& after = p.shape.aabb;
            if (p.body >= 0 || before.center != after.center || before.extents != after.extents)
                ListOf(p.layer, p.trigger).dirty = true;
            const int layer = LayerOf(*p.collider);
            if (layer != p.layer || p.collider->isTrigger != p.trigger) MoveToList(p, slot, layer, p.collider->isTrigger);
            if (BodyState* b = BodyOf(p); b && !p.trigger) {
                // The mass follows the first solid collider, preferring one on the body's own object.
                const bool own = &p.collider->object() == &b->rb->object();
                if (b->massCollider < 0 || (own && &w.colliders[b->massCollider].collider->object() != &b->rb->object()))
                    b->massCollider = slot;
            }
        }
        for (int layer = 0; layer < 32; ++layer) {
            if (!w.stale[layer]) continue;
            auto gone = [&](const SweepEntry& e) { return !w.Alive(e.slot, e.serial); };
            w.solids[layer].RemoveIf(gone);
            w.triggers[layer].RemoveIf(gone);
            w.stale[layer] = false;
        }
    }

    // ---- Bodies into the solver ----

    // Inverse inertia in world space for a body of mass m shaped like its mass collider.
    static glm::mat3 InverseInertia(const WorldShape* shape, float m, float& gyration2) {
        glm::mat3 basis(1.f);
        glm::vec3 inertia;
        if (!shape) {
            inertia = glm::vec3(0.1f * m);  // a 0.5 m ball
        } else if (shape->type == ShapeType::Box) {
            basis = shape->axes;
            const glm::vec3 d = shape->half * 2.f;
            inertia = m / 12.f * glm::vec3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
        } else {
            const glm::vec3 seg = shape->p1 - shape->p0;
            const float len = glm::length(seg), r = shape->radius;
            if (len > 1e-6f) {
                const glm::vec3 a = seg / len;
                const glm::vec3 t1 = std::fabs(a.x) < 0.57f ? glm::normalize(glm::cross(a, glm::vec3(1.f, 0.f, 0.f)))
                                                            : glm::normalize(glm::cross(a, glm::vec3(0.f, 1.f, 0.f)));
                basis = glm::mat3(a, t1, glm::cross(a, t1));
            }
            // A box around the capsule: close enough for bones.
            const float l = len + 2.f * r, d = 2.f * r;
            inertia = m / 12.f * glm::vec3(2.f * d * d, l * l + d * d, l * l + d * d);
        }
        inertia = glm::max(inertia, glm::vec3(1e-3f * m));
        gyration2 = (inertia.x + inertia.y + inertia.z) / (3.f * m);
        const glm::mat3 inv(glm::vec3(1.f / inertia.x, 0.f, 0.f), glm::vec3(0.f, 1.f / inertia.y, 0.f),
                            glm::vec3(0.f, 0.f, 1.f / inertia.z));
        return basis * inv * glm::transpose(basis);
    }

    static void LoadSolverBodies(float dt) {
        WorldState& w = W();
        Scratch& s = S();
        s.solver.Clear();
        s.solverBodies.clear();
        s.orientations.clear();
        s.gyration2.clear();
        for (int slot = 0; slot < static_cast<int>(w.bodies.size()); ++slot) {
            BodyState& b = w.bodies[slot];
            if (!b.rb || !b.dynamic) continue;
            Rigidbody& rb = *b.rb;
            const float mass = std::isfinite(rb.mass) && rb.mass > 1e-6f ? rb.mass : 1.f;
            const WorldShape* shape = b.massCollider >= 0 ? &w.colliders[b.massCollider].shape : nullptr;
            SolverBody sb;
            sb.x = shape ? shape->center : b.objectPosition;
            sb.invMass = 1.f / mass;
            float gyration2 = 0.f;
            const glm::vec3 offset = sb.x - b.objectPosition;
            b.comOffset = b.objectRotation.w >= 1.f ? offset : glm::inverse(b.objectRotation) * offset;
            b.startCom = sb.x;

            glm::vec3 v = rb.velocity;
            if (rb.useGravity) v += Physics::gravity * dt;
            v += rb.force_ * (sb.invMass * dt);
            if (rb.drag > 0.f) v *= 1.f / (1.f + rb.drag * dt);
            if (glm::dot(v, v) > kMaxSpeed * kMaxSpeed) v = glm::normalize(v) * kMaxSpeed;
            glm::vec3 av(0.f);
            if (!b.frozen) {
                sb.invInertia = InverseInertia(shape, mass, gyration2);
                av = rb.angularVelocity + sb.invInertia * (rb.torque_ * dt + rb.angularImpulse_) +
                     rb.angularAcceleration_ * dt;
                if (rb.angularDrag > 0.f) av *= 1.f / (1.f + rb.angularDrag * dt);
                if (glm::dot(av, av) > kMaxAngularSpeed * kMaxAngularSpeed) av = glm::normalize(av) * kMaxAngularSpeed;
            }
            rb.force_ = rb.torque_ = rb.angularImpulse_ = rb.angularAcceleration_ = glm::vec3(0.f);
            sb.v = v;
            sb.w = av;
            b.sweep = v * dt;
            b.solverIndex = static_cast<int>(s.solver.bodies.size());
            s.solver.bodies.push_back(sb);
            s.solverBodies.push_back(slot);
            s.orientations.push_back(b.objectRotation);
            s.gyration2.push_back(gyration2);
        }
    }

    // ---- Solid contacts ----

    // Boxes of moving bodies are swept over the step's motion, so one sort and one sweep find
    // both the solid contacts and the trigger candidates. Lists whose boxes did not move keep
    // their bounds and order unless all is asked for.
    static void UpdateSweepBounds(bool swept, bool all) {
        WorldState& w = W();
        auto refresh = [&](SweepList& list) {
            if (!list.dirty && !all) return;
            for (SweepEntry& e : list.entries) {
                ColliderProxy& p = w.colliders[e.slot];
                Bounds b = p.shape.aabb;
                if (swept) {
                    const BodyState* body = BodyOf(p);
                    if (body && body->dynamic) {
                        const glm::vec3 move = body->sweep;
                        b.center += move * 0.5f;
                        b.extents += glm::abs(move) * 0.5f + kContactMargin;
                    }
                }
                p.swept = b;
                SweepList::SetBounds(e, b);
            }
            list.Sort();
            list.dirty = false;
        };
        for (int layer = 0; layer < 32; ++layer) {
            refresh(w.solids[layer]);
            refresh(w.triggers[layer]);
        }
    }

    static bool IsBoxMover(const BodyState* b, const ColliderProxy& p) {
        return b && b->dynamic && b->frozen && p.shape.type == ShapeType::Box;
    }

    static void SolidPair(int slot1, int slot2, float dt) {
        WorldState& w = W();
        Scratch& s = S();
        const ColliderProxy& p1 = w.colliders[slot1];
        const ColliderProxy& p2 = w.colliders[slot2];
        if (p1.body >= 0 && p1.body == p2.body) return;
        BodyState* b1 = BodyOf(p1);
        BodyState* b2 = BodyOf(p2);
        const bool d1 = b1 && b1->dynamic, d2 = b2 && b2->dynamic;
        if (!d1 && !d2) return;
        if (IsBoxMover(b1, p1) && !d2 && p2.shape.type == ShapeType::Box && p2.shape.axisAligned) {
            s.boxPairs.push_back({p1.body, slot1, slot2});
            ++b1->boxPairs;
            return;
        }
        if (IsBoxMover(b2, p2) && !d1 && p1.shape.type == ShapeType::Box && p1.shape.axisAligned) {
            s.boxPairs.push_back({p2.body, slot2, slot1});
            ++b2->boxPairs;
            return;
        }
        // An awake body touching a sleeping one wakes it for the next step.
        if (d1 && b2 && !d2 && b2->rb->IsSleeping()) b2->rb->WakeUp();
        if (d2 && b1 && !d1 && b1->rb->IsSleeping()) b1->rb->WakeUp();
        const SolverBody* s1 = d1 ? &s.solver.bodies[b1->solverIndex] : nullptr;
        const SolverBody* s2 = d2 ? &s.solver.bodies[b2->solverIndex] : nullptr;
        const float margin = kContactMargin + ((s1 ? glm::length(s1->v) : 0.f) + (s2 ? glm::length(s2->v) : 0.f)) * dt;
        Manifold m;
        if (!Collide(p1.shape, p2.shape, margin, m)) return;
        for (int i = 0; i < m.count; ++i) {
            SolverContact c;
            c.a = d1 ? b1->solverIndex : -1;
            c.b = d2 ? b2->solverIndex : -1;
            c.normal = m.normal;
            c.separation = m.points[i].separation;
            if (s1) c.rA = m.points[i].point - s1->x;
            if (s2) c.rB = m.points[i].point - s2->x;
            c.friction = 0.5f * (p1.collider->friction + p2.collider->friction);
            c.bounciness = std::max(p1.collider->bounciness, p2.collider->bounciness);
            s.solver.contacts.push_back(c);
        }
    }

    static void FindSolidContacts(float dt) {
        WorldState& w = W();
        S().boxPairs.clear();
        auto visit = [dt](const SweepEntry& a, const SweepEntry& b) { SolidPair(a.slot, b.slot, dt); };
        for (int a = 0; a < 32; ++a) {
            if (w.solids[a].entries.empty()) continue;
            for (int b = a; b < 32; ++b) {
                if (!((w.layerMatrix[a] >> b) & 1u) || w.solids[b].entries.empty()) continue;
                if (a == b) SweepSelf(w.solids[a], visit);
                else SweepPairs(w.solids[a], w.solids[b], visit);
            }
        }
    }

    // Every pair of a trigger and another collider whose layers collide and whose boxes overlap,
    // at least one of them on a body and not both on the same one. visit(slot1, slot2).
    template <class Visit>
    static void SweepTriggerPairs(Visit&& pair) {
        WorldState& w = W();
        auto visit = [&](const SweepEntry& a, const SweepEntry& b) {
            const ColliderProxy& p1 = w.colliders[a.slot];
            const ColliderProxy& p2 = w.colliders[b.slot];
            if ((p1.body >= 0 || p2.body >= 0) && p1.body != p2.body) pair(a.slot, b.slot);
        };
        for (int a = 0; a < 32; ++a)
            for (int b = a; b < 32; ++b) {
                if (!((w.layerMatrix[a] >> b) & 1u)) continue;
                if (a == b) {
                    SweepPairs(w.triggers[a], w.solids[a], visit);
                    SweepSelf(w.triggers[a], visit);
                } else {
                    SweepPairs(w.triggers[a], w.solids[b], visit);
                    SweepPairs(w.triggers[a], w.triggers[b], visit);
                    SweepPairs(w.solids[a], w.triggers[b], visit);
                }
            }
    }

    // ---- Joints ----

    static bool StillRegistered(const BodySlot& b) {
        const WorldState& w = W();
        return b.slot >= 0 && w.bodies[b.slot].rb && w.bodies[b.slot].serial == b.serial;
    }

    static BodySlot SlotOf(const Rigidbody* rb) {
        if (!rb || rb->slot_ < 0) return {};
        return {rb->slot_, W().bodies[rb->slot_].serial};
    }

    // The joint's two bodies as registered now: from last step's slots while those still hold
    // the same registrations and connectedBody is the same, else through the handles.
    static bool ResolveJointBodies(JointState& js) {
        CharacterJoint& j = *js.joint;
        const Handle connected = j.connectedBody.handle();
        const bool otherKnown = js.otherFor == connected && (js.other.slot >= 0 ? StillRegistered(js.other)
                                                                               : connected == Handle{});
        if (StillRegistered(js.own) && otherKnown) return true;
        if (!js.body) js.body = j.body();  // a body added after the joint
        js.own = SlotOf(js.body.get());
        js.other = SlotOf(j.connectedBody.get());
        js.otherFor = connected;
        return js.own.slot >= 0;
    }

    static void PrepareJoints() {
        WorldState& w = W();
        Scratch& s = S();
        s.joints.clear();
        for (JointState& js : w.joints) {
            if (!js.joint || !ResolveJointBodies(js)) continue;
            CharacterJoint& j = *js.joint;
            Rigidbody* own = w.bodies[js.own.slot].rb;
            Rigidbody* other = js.other.slot >= 0 ? w.bodies[js.other.slot].rb : nullptr;
            // Joints between kinematic (animated) bones cost nothing.
            const BodyState& ownState = w.bodies[js.own.slot];
            const BodyState* otherState = other ? &w.bodies[js.other.slot] : nullptr;
            const bool ownMoves = ownState.dynamic, otherMoves = otherState && otherState->dynamic;
            if (j.autoConfigureConnectedAnchor && !(js.configured && js.configuredFor == j.connectedBody.handle())) {
                // Taken once per connected body, from the pose of the step it is first seen in.
                const glm::vec3 anchorWorld = own->object().TransformPoint(j.anchor);
                j.connectedAnchor = other ? other->object().InverseTransformPoint(anchorWorld) : anchorWorld;
                js.configured = true;
                js.configuredFor = j.connectedBody.handle();
            }
            if (!ownMoves && !otherMoves) continue;
            const glm::vec3 anchorWorld = own->object().TransformPoint(j.anchor);
            const glm::vec3 connectedWorld = other ? other->object().TransformPoint(j.connectedAnchor) : j.connectedAnchor;
            // The moving side is a; the other is b, or a fixed point when it does not move.
            const BodyState& A = ownMoves ? ownState : *otherState;
            const BodyState* B = ownMoves && otherMoves ? otherState : nullptr;
            const glm::vec3 pA = ownMoves ? anchorWorld : connectedWorld;
            const glm::vec3 pB = ownMoves ? connectedWorld : anchorWorld;

            SolverJoint sj;
            sj.a = A.solverIndex;
            sj.b = B ? B->solverIndex : -1;
            const SolverBody& sa = s.solver.bodies[sj.a];
            sj.rA = pA - sa.x;
            sj.rB = B ? pB - s.solver.bodies[sj.b].x : glm::vec3(0.f);
            sj.error = pB - pA;
            s.solver.joints.push_back(sj);

            JointWork work;
            work.a = sj.a;
            work.b = sj.b;
            work.localA = glm::inverse(s.orientations[sj.a]) * sj.rA;
            work.localB = B ? glm::inverse(s.orientations[sj.b]) * sj.rB : pB;
            s.joints.push_back(work);
        }
    }

    // Pulls joint anchors back together after the positions moved, by mass share.
    static void ProjectJoints() {
        Scratch& s = S();
        for (int round = 0; round < kJointProjections; ++round)
            for (const JointWork& j : s.joints) {
                SolverBody& a = s.solver.bodies[j.a];
                const glm::vec3 pA = a.x + s.orientations[j.a] * j.localA;
                const glm::vec3 pB = j.b >= 0 ? s.solver.bodies[j.b].x + s.orientations[j.b] * j.localB : j.localB;
                const glm::vec3 error = pB - pA;
                const float wa = a.invMass, wb = j.b >= 0 ? s.solver.bodies[j.b].invMass : 0.f;
                if (wa + wb <= 0.f) continue;
                a.x += error * (wa / (wa + wb));
                if (j.b >= 0) s.solver.bodies[j.b].x -= error * (wb / (wa + wb));
            }
    }

    // ---- Motion ----

    static void IntegratePositions(float dt) {
        Scratch& s = S();
        for (size_t i = 0; i < s.solver.bodies.size(); ++i) {
            SolverBody& b = s.solver.bodies[i];
            b.x += b.v * dt;
            if (b.w != glm::vec3(0.f)) {
                glm::quat& q = s.orientations[i];
                q = glm::normalize(q + glm::quat(0.f, b.w.x, b.w.y, b.w.z) * q * (0.5f * dt));
            }
        }
    }

    static void PushOutBoxes() {
        WorldState& w = W();
        Scratch& s = S();
        for (int round = 0; round < 2; ++round)
            for (const BoxPair& pair : s.boxPairs) {
                const BodyState& body = w.bodies[pair.body];
                if (round > 0 && body.boxPairs < 2) continue;  // a single solid is done in one round
                SolverBody& sb = s.solver.bodies[body.solverIndex];
                const Bounds& start = w.colliders[pair.box].shape.aabb;
                const glm::vec3 shift = sb.x - body.startCom;
                Bounds moved{start.center + shift, start.extents};
                const Bounds& solid = w.colliders[pair.solid].shape.aabb;
                if (!moved.Intersects(solid) && !start.Intersects(solid) && round > 0) continue;
                const glm::vec3 normal = PushBoxOut(start, moved, solid);
                if (normal == glm::vec3(0.f)) continue;
                sb.x += moved.center - (start.center + shift);
                const float into = glm::dot(sb.v, normal);
                if (into < 0.f) sb.v -= normal * into;
            }
    }

    static void UpdateSleep(float dt) {
        WorldState& w = W();
        Scratch& s = S();
        for (size_t i = 0; i < s.solver.bodies.size(); ++i) {
            const BodyState& body = w.bodies[s.solverBodies[i]];
            if (body.frozen) continue;  // characters never sleep
            Rigidbody& rb = *body.rb;
            const SolverBody& b = s.solver.bodies[i];
            const float energy = 0.5f * (glm::dot(b.v, b.v) + glm::dot(b.w, b.w) * s.gyration2[i]);
            const bool slow = energy < kSleepEnergy;
            rb.sleepTimer_ = slow ? rb.sleepTimer_ + dt : 0.f;
        }
        // Jointed bodies sleep together.
        for (const JointWork& j : s.joints) {
            if (j.b < 0) continue;
            Rigidbody& a = *w.bodies[s.solverBodies[j.a]].rb;
            Rigidbody& b = *w.bodies[s.solverBodies[j.b]].rb;
            a.sleepTimer_ = b.sleepTimer_ = std::min(a.sleepTimer_, b.sleepTimer_);
        }
    }

    static void WriteBack() {
        WorldState& w = W();
        Scratch& s = S();
        int maxDepth = 0;
        for (int slot : s.solverBodies) maxDepth = std::max(maxDepth, w.bodies[slot].depth);
        // Parents first: moving a parent carries its children, which are then set where they belong.
        for (int depth = 0; depth <= maxDepth; ++depth)
            for (size_t i = 0; i < s.solverBodies.size(); ++i) {
                BodyState& body = w.bodies[s.solverBodies[i]];
                if (body.depth != depth) continue;
                Rigidbody& rb = *body.rb;
                SolverBody& sb = s.solver.bodies[i];
                glm::quat q = rb.freezeRotation ? body.objectRotation : s.orientations[i];
                if (!Finite(sb.x) || !Finite(q) || !Finite(sb.v) || !Finite(sb.w)) {
                    ReportNaN(rb);
                    sb.x = body.startCom;
                    q = body.objectRotation;
                    sb.v = sb.w = glm::vec3(0.f);
                }
                const glm::vec3 position = sb.x - q * body.comOffset;
                body.displacement = position - body.objectPosition;
                if (body.displacement != glm::vec3(0.f)) rb.object().SetPosition(position);
                if (!rb.freezeRotation) rb.object().SetRotation(q);
                rb.velocity = sb.v;
                rb.angularVelocity = sb.w;
                if (!body.frozen && rb.sleepTimer_ >= kSleepTime) {
                    rb.Sleep();
                    w.sleepers.push_back(s.solverBodies[i]);
                }
                body.lastPosition = position;
                body.lastRotation = q;
                body.wroteBack = true;
            }
    }

    // Whether some collider ended the step outside the box it was swept over.
    static bool RefreshBodyColliders() {
        WorldState& w = W();
        bool escaped = false;
        for (ColliderProxy& p : w.colliders) {
            if (!p.collider || p.body < 0) continue;
            const BodyState& b = w.bodies[p.body];
            if (b.dynamic && b.frozen) {
                // Bodies that cannot turn only moved: carry their shapes along.
                const glm::vec3 d = b.displacement;
                p.shape.center += d;
                p.shape.p0 += d;
                p.shape.p1 += d;
                p.shape.aabb.center += d;
            } else if (b.dynamic || p.collider->object().parent()) {
                p.shape = p.collider->ComputeWorldShape();
            } else {
                continue;
            }
            const glm::vec3 gap = glm::abs(p.shape.aabb.center - p.swept.center) + p.shape.aabb.extents - p.swept.extents;
            escaped |= gap.x > 0.f || gap.y > 0.f || gap.z > 0.f;
        }
        return escaped;
    }

    // ---- Triggers ----

    static void TriggerCandidate(int slot1, int slot2) {
        WorldState& w = W();
        const ColliderProxy& p1 = w.colliders[slot1];
        const ColliderProxy& p2 = w.colliders[slot2];
        if (!Overlaps(p1.shape, p2.shape)) return;
        const PairEvent kind = w.triggerPairs.Touch(p1.serial, slot1, p2.serial, slot2);
        const bool firstLower = p1.serial < p2.serial;
        S().events.push_back({kind, firstLower ? slot1 : slot2, firstLower ? slot2 : slot1,
                              firstLower ? p1.serial : p2.serial, firstLower ? p2.serial : p1.serial});
    }

    // The trigger pairs at the end of the step, from the candidates the step's sweep found, or
    // from a fresh sweep when something was pushed beyond its swept box.
    static void FindTriggerPairs(bool sweepAgain) {
        Scratch& s = S();
        s.events.clear();
        W().triggerPairs.BeginStep();
        if (sweepAgain) {
            UpdateSweepBounds(false, true);
            SweepTriggerPairs(TriggerCandidate);
            return;
        }
        for (const auto& [a, b] : s.triggerCandidates) TriggerCandidate(a, b);
    }

    static void CollectExits() {
        WorldState& w = W();
        // A collider that left the world ended its contacts silently.
        w.triggerPairs.EndStep([&](const TrackedPair& p) {
            if (w.Alive(p.slotA, p.serialA()) && w.Alive(p.slotB, p.serialB()))
                S().events.push_back({PairEvent::Exit, p.slotA, p.slotB, p.serialA(), p.serialB()});
        });
    }

    static void CallHooks(SceneObject& object, Collider& other, PairEvent kind, const PendingEvent& e) {
        const WorldState& w = W();
        for (size_t i = 0; i < object.components().size(); ++i) {
            if (!w.Alive(e.slotA, e.serialA) || !w.Alive(e.slotB, e.serialB)) return;
            Component& c = *object.components()[i];
            if (c.destroyed() || !c.isActiveAndEnabled()) continue;
            switch (kind) {
                case PairEvent::Exit: c.OnTriggerExit(other); break;
                case PairEvent::Enter: c.OnTriggerEnter(other); break;
                case PairEvent::Stay: c.OnTriggerStay(other); break;
            }
        }
    }

    static void Deliver() {
        WorldState& w = W();
        w.delivering = true;
        const std::vector<PendingEvent>& events = S().events;
        for (PairEvent kind : {PairEvent::Exit, PairEvent::Enter, PairEvent::Stay})
            for (size_t i = 0; i < events.size(); ++i) {
                const PendingEvent e = events[i];
                if (e.kind != kind || !w.Alive(e.slotA, e.serialA) || !w.Alive(e.slotB, e.serialB)) continue;
                Collider* a = w.colliders[e.slotA].collider;
                Collider* b = w.colliders[e.slotB].collider;
                // The volume hears first.
                if (b->isTrigger && !a->isTrigger) std::swap(a, b);
                CallHooks(a->object(), *b, kind, e);
                CallHooks(b->object(), *a, kind, e);
            }
        w.delivering = false;
    }

    static void WakeSleepersNear(const Bounds& area) {
        WorldState& w = W();
        Bounds grown{area.center, area.extents + 0.05f};
        for (int slot : w.sleepers) {
            const BodyState& b = w.bodies[slot];
            if (!b.rb || !b.rb->IsSleeping()) continue;
            const Bounds near = b.massCollider >= 0 && w.colliders[b.massCollider].collider
                                    ? w.colliders[b.massCollider].shape.aabb
                                    : Bounds{b.objectPosition, glm::vec3(0.f)};
            if (grown.Intersects(near)) b.rb->WakeUp();
        }
    }

};

// ---- The step ----

void PhysicsWorld::Step(float dt) {
    using P = PhysicsStep;
    WorldState& w = W();
    if (w.delivering) return;  // a trigger hook cannot run a step inside a step
    if (!(dt > 0.f)) dt = 0.f;
    dt = std::min(dt, kMaxStep);
    P::SyncBodies();
    P::SyncColliders();
    const bool moving = dt > 0.f;
    if (moving) P::LoadSolverBodies(dt);
    P::UpdateSweepBounds(moving, false);
    Scratch& s = S();
    s.triggerCandidates.clear();
    P::SweepTriggerPairs([&](int a, int b) { s.triggerCandidates.push_back({a, b}); });
    bool escaped = false;
    if (moving) {
        P::FindSolidContacts(dt);
        P::PrepareJoints();
        s.solver.Prepare(dt);
        s.solver.Solve(kIterations);
        P::IntegratePositions(dt);
        P::PushOutBoxes();
        P::ProjectJoints();
        P::UpdateSleep(dt);
        P::WriteBack();
        escaped = P::RefreshBodyColliders();
    }
    P::FindTriggerPairs(escaped);
    P::CollectExits();
    P::Deliver();
}

size_t PhysicsWorld::ColliderCount() { return W().colliderCount; }
size_t PhysicsWorld::BodyCount() { return W().bodyCount; }
size_t PhysicsWorld::TriggerContactCount() { return W().triggerPairs.size(); }

// ---- Registration ----

void PhysicsWorld::Add(Collider& c) {
    if (c.slot_ >= 0) return;
    WorldState& w = W();
    const int slot = TakeSlot(w.colliders, w.freeColliders);
    ColliderProxy& p = w.colliders[slot];
    p = ColliderProxy();
    p.collider = &c;
    p.serial = w.nextSerial++;
    p.layer = LayerOf(c);
    p.trigger = c.isTrigger;
    PhysicsStep::ResolveBody(p);
    p.shape = c.ComputeWorldShape();
    ListOf(p.layer, p.trigger).Add(slot, p.serial, p.shape.aabb);
    c.slot_ = slot;
    ++w.colliderCount;
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.slot_ < 0) return;
    WorldState& w = W();
    const int slot = c.slot_;
    ColliderProxy& p = w.colliders[slot];
    const Bounds area = p.shape.aabb;
    w.stale[p.layer] = true;
    // Only the collider's own body can take its mass from it.
    if (BodyState* b = PhysicsStep::BodyOf(p); b && b->massCollider == slot) b->massCollider = -1;
    p.collider = nullptr;
    w.freeColliders.push_back(slot);
    c.slot_ = -1;
    --w.colliderCount;
    // Bodies resting on it must notice it is gone.
    PhysicsStep::WakeSleepersNear(area);
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.slot_ >= 0) return;
    WorldState& w = W();
    const int slot = TakeSlot(w.bodies, w.freeBodies);
    BodyState& s = w.bodies[slot];
    s = BodyState();
    s.rb = &b;
    s.serial = w.nextSerial++;
    s.objectPosition = s.lastPosition = b.object().position();
    s.objectRotation = s.lastRotation = b.object().rotation();
    s.wasKinematic = b.isKinematic;
    b.slot_ = slot;
    ++w.bodyCount;
    // Colliders below now move with this body.
    std::vector<Collider*>& below = S().colliders;
    below.clear();
    b.object().GetComponentsInChildren(below, true);
    for (Collider* c : below)
        if (c->slot_ >= 0) PhysicsStep::ResolveBody(w.colliders[c->slot_]);
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.slot_ < 0) return;
    WorldState& w = W();
    w.bodies[b.slot_].rb = nullptr;
    w.freeBodies.push_back(b.slot_);
    b.slot_ = -1;
    --w.bodyCount;
    // Its colliders find their new body (or none) at the next sync.
}

void PhysicsWorld::Add(CharacterJoint& j) {
    if (j.slot_ >= 0) return;
    WorldState& w = W();
    const int slot = TakeSlot(w.joints, w.freeJoints);
    w.joints[slot] = JointState();
    w.joints[slot].joint = &j;
    w.joints[slot].body = j.body();
    j.slot_ = slot;
}

void PhysicsWorld::Remove(CharacterJoint& j) {
    if (j.slot_ < 0) return;
    WorldState& w = W();
    w.joints[j.slot_] = JointState();
    w.freeJoints.push_back(j.slot_);
    j.slot_ = -1;
}

}  // namespace engine
