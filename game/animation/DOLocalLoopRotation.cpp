#include "game/animation/DOLocalLoopRotation.h"

#include "engine/assets/Reflect.h"
#include "game/animation/DOAnimationsHandler.h"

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
