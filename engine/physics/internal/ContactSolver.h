#pragma once
// Sequential impulses over contact points and ball-socket joints, a fixed number of rounds in
// a fixed order: simple, stable for piles of a few bodies, and deterministic.
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct SolverBody {
    glm::vec3 x{0.f};  // centre of mass
    glm::vec3 v{0.f}, w{0.f};
    float invMass = 0.f;        // 0: static or kinematic
    glm::mat3 invInertia{0.f};  // world space; 0 for frozen rotation
};

struct SolverContact {
    int a = -1, b = -1;     // body indices, -1 for the static world
    glm::vec3 normal{0.f};  // from a towards b
    glm::vec3 rA{0.f}, rB{0.f};
    glm::vec3 t1{0.f}, t2{0.f};
    float separation = 0.f;
    float friction = 0.5f, bounciness = 0.f;
    float massN = 0.f, massT1 = 0.f, massT2 = 0.f;
    float target = 0.f;  // the normal speed the contact aims for
    float jn = 0.f, jt1 = 0.f, jt2 = 0.f;
};

struct SolverJoint {
    int a = -1, b = -1;  // a: the joint's body; b: the connected one or -1 (a world point)
    glm::vec3 rA{0.f}, rB{0.f};
    glm::vec3 error{0.f};  // anchor on b minus anchor on a
    glm::mat3 invK{0.f};
};

class ContactSolver {
public:
    std::vector<SolverBody> bodies;
    std::vector<SolverContact> contacts;
    std::vector<SolverJoint> joints;

    void Clear() {
        bodies.clear();
        contacts.clear();
        joints.clear();
    }
    // Contacts must have a, b, normal, separation, rA, rB, friction and bounciness set.
    void Prepare(float dt);
    void Solve(int iterations);

private:
    float dt_ = 0.02f;
};

}  // namespace engine
