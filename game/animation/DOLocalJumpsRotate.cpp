/*
 * Turns a target to an angle blended between two authored rotations, replacing the turn in
 * progress.
 */
#include "animation/DOLocalJumpsRotate.h"

#include <algorithm>

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/tween/Tweens.h"

engine::Sequence DOLocalJumpsRotate::PlayAnim() {
    DOAnim.Kill();
    StartAnim(persent);
    OnStart(true);
    return DOAnim;
}

engine::Sequence DOLocalJumpsRotate::StartAnim(float p) {
    // Killed here as well because StartAnim is public and can be called without PlayAnim.
    DOAnim.Kill();
    p = std::clamp(p, 0.f, 1.f);
    // 0 gives maxRotation and 1 gives minRotation. With the default rotations, 0.25 gives -45
    // degrees about z. A missing target yields an empty sequence.
    const glm::vec3 angles = maxRotation + (minRotation - maxRotation) * p;
    DOAnim =
        target ? DOAnimationsHandler::DoJumpRotate(*target, angles, Time, SelectedEase()) : engine::Tweens::Sequence();
    return DOAnim;
}

ENGINE_COMPONENT(DOLocalJumpsRotate, DOAnimation) {
    t.Field("maxRotation", &DOLocalJumpsRotate::maxRotation);
    t.Field("minRotation", &DOLocalJumpsRotate::minRotation);
    t.Field("target", &DOLocalJumpsRotate::target);
    t.Field("persent", &DOLocalJumpsRotate::persent);
    t.Field("Time", &DOLocalJumpsRotate::Time);
}
