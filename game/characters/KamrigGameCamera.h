#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

// Points the level's follow camera at the player and, on a win, hands over to the win camera
// with confetti. The rig blends the main camera to whichever virtual camera is active.
class KamrigGameCamera : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::Camera> main;
    engine::Ref<engine::ParticleSystem> confetti;
    engine::Ref<engine::VirtualCamera> winCamera;  // its object starts inactive
    engine::Ref<engine::SceneObject> CameraTarget;
    float hitShakeAmplitude = 0.18f;  // units
    float hitShakeTime = 0.25f;       // seconds, unscaled

    virtual void SetTarget(engine::SceneObject* target);
    virtual void StartFollowing();
    virtual void StopFollowing();
    engine::Camera* Main() const { return main.get(); }
    void SetWin();
    // A short jolt of the drawn view when the player is hit; the view the game reads stays put.
    void ShakeOnHit();

protected:
    void Start() override { StartFollowing(); }
};
