#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

class Collider;
class Rigidbody;
class CharacterJoint;

// The physics world of the current runtime. Colliders, bodies and joints join it when enabled and
// leave when disabled or destroyed. Step is the runtime frame's physics phase:
//   1 read every collider's pose from its object   2 integrate dynamic bodies
//   3 resolve contacts and joints, write dynamic poses back   4 find trigger overlaps
//   5 deliver trigger hooks: exits, then enters, then stays, each in pair order
// Nothing is allocated in a steady-state step.
class PhysicsWorld {
public:
    static void Step(float dt);

    static size_t ColliderCount();
    static size_t BodyCount();
    static size_t ParkedBodyCount();      // kinematic bodies no collider belongs to: out of the step
    static size_t TriggerContactCount();  // overlapping trigger pairs after the last step

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterJoint;
    static void Add(Collider& c);
    static void Remove(Collider& c);
    static void Add(Rigidbody& b);
    static void Remove(Rigidbody& b);
    static void Add(CharacterJoint& j);
    static void Remove(CharacterJoint& j);
    static void Unpark(Rigidbody& b);  // a body that turned dynamic
};

}  // namespace engine
