#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// A view the camera brain can show. Its object follows `follow` at `followOffset` (world space),
// each axis closing the gap with a time constant of `damping` seconds (0 snaps), and turns to
// look at `lookAt` when set (otherwise keeps its authored rotation). The live one is the enabled
// virtual camera on an active object with the highest priority; on ties the one enabled last.
// With `minHalfWidth` set, a screen too narrow to show that many units either side of the
// followed point (at its depth) moves the view back along `followOffset` until it does, so the
// point keeps its place in the picture at every aspect.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    glm::vec3 followOffset{0.f, 3.f, -12.f};
    glm::vec3 damping{0.f};
    float fieldOfView = 60.f;
    float minHalfWidth = 0.f;

    // followOffset, lengthened as far as minHalfWidth asks at the current screen aspect.
    glm::vec3 FramedOffset() const;

    ~VirtualCamera() override;

    // Moves the object towards its target by dt; snapping when asked (a camera going live).
    void UpdateState(float dt, bool snap);
    glm::vec3 statePosition() const;
    glm::quat stateRotation() const;

    static VirtualCamera* Live();
    static const std::vector<VirtualCamera*>& All();  // in enabling order

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableOrder_ = 0;
    bool tracking_ = false;  // false until the first update after enabling: that one snaps
    friend class CameraBrain;
};

}  // namespace engine
