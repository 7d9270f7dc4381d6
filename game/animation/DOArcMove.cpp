/*
 * Plays a three-axis move to a target object's position or, when none is set, to a fixed point.
 * PlayAnim picks the destination and StartAnim builds the move.
 */
#include "animation/DOArcMove.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"

engine::Sequence DOArcMove::PlayAnim() {
    DOAnim.Kill();
    // The target's position is sampled at play time, so a moving target isn't followed.
    StartAnim(endPositionTarget ? endPositionTarget->position() : endPosision);
    OnStart(true);
    return DOAnim;
}

engine::Sequence DOArcMove::StartAnim(glm::vec3 target) {
    // The scaling builds up over plays: with multiplierTime 2, a time of 0.5 becomes 1 on the
    // first call and 2 on the second.
    timeX *= multiplierTime;
    timeY *= multiplierTime;
    timeZ *= multiplierTime;
    DOAnim = DOAnimationsHandler::DOArcMove(object(), target, timeX, timeY, timeZ, SelectedEase());
    return DOAnim;
}

ENGINE_COMPONENT(DOArcMove, DOAnimation) {
    t.Field("timeX", &DOArcMove::timeX);
    t.Field("timeY", &DOArcMove::timeY);
    t.Field("timeZ", &DOArcMove::timeZ);
    t.Field("multiplierTime", &DOArcMove::multiplierTime);
    t.Field("endPosision", &DOArcMove::endPosision);
    t.Field("endPositionTarget", &DOArcMove::endPositionTarget);
}
