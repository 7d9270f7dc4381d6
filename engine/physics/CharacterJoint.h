#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Rigidbody;

// Holds the body on its own object to connectedBody at a shared point: anchor in this body's
// local space, connectedAnchor in the connected body's (in world space when there is none).
// With autoConfigureConnectedAnchor the connected anchor is taken from the pose at the first
// physics step that sees the joint with its connected body (again when connectedBody changes), so
// the bodies stay joined as they were placed; code may overwrite it afterwards. The joint holds
// position only; bones swing freely about the shared point.
class CharacterJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.f};
    glm::vec3 connectedAnchor{0.f};
    bool autoConfigureConnectedAnchor = true;

    ~CharacterJoint() override;

    Rigidbody* body() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsStep;
    int slot_ = -1;
};

}  // namespace engine
