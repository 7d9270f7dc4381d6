/*
 * Switches between two virtual cameras by enabling or disabling them or their objects. SetTarget
 * only stores the object; StartFollowing and SetWin copy it into a camera, so a new target takes
 * effect at the next of those calls.
 */
#include "characters/KamrigGameCamera.h"

#include "engine/assets/Reflect.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

ENGINE_COMPONENT(KamrigGameCamera, engine::Component) {
    t.Field("virtualCamera", &KamrigGameCamera::virtualCamera);
    t.Field("main", &KamrigGameCamera::main);
    t.Field("confetti", &KamrigGameCamera::confetti);
    t.Field("winCamera", &KamrigGameCamera::winCamera);
    t.Field("hitShakeAmplitude", &KamrigGameCamera::hitShakeAmplitude);
    t.Field("hitShakeTime", &KamrigGameCamera::hitShakeTime);
}

void KamrigGameCamera::SetTarget(engine::SceneObject* target) { CameraTarget.Reset(target); }

void KamrigGameCamera::StartFollowing() {
    if (!virtualCamera) return;
    virtualCamera->follow = CameraTarget;
    virtualCamera->SetEnabled(true);
}

void KamrigGameCamera::StopFollowing() {
    if (!virtualCamera) return;
    virtualCamera->follow.Reset();
    virtualCamera->SetEnabled(false);
}

void KamrigGameCamera::SetWin() {
    if (confetti) confetti->Play();
    // The win camera is activated before the follow camera's object is switched off, so with both
    // set there is no moment without an active one.
    if (winCamera) {
        winCamera->object().SetActive(true);
        winCamera->follow = CameraTarget;
    }
    if (virtualCamera) virtualCamera->object().SetActive(false);
}

void KamrigGameCamera::ShakeOnHit() {
    // The brain is looked up on the main camera at each hit; without a camera or brain there is no
    // shake.
    if (engine::CameraBrain* brain = main ? main->GetComponent<engine::CameraBrain>() : nullptr)
        brain->Shake(hitShakeAmplitude, hitShakeTime);
}
