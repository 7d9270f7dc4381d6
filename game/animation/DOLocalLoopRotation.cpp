/*
 * Turns its own object with the shared rotation builder, killing the previous turn first so that
 * two never drive the same angles.
 */
#include "animation/DOLocalLoopRotation.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"

engine::Sequence DOLocalLoopRotation::PlayAnim() {
    DOAnim.Kill();
    DOAnim = DOAnimationsHandler::DORotate(object(), Rotation, Time, SelectedEase());
    OnStart(true);
    return DOAnim;
}

ENGINE_COMPONENT(DOLocalLoopRotation, DOAnimation) {
    t.Field("Time", &DOLocalLoopRotation::Time);
    t.Field("Rotation", &DOLocalLoopRotation::Rotation);
}
