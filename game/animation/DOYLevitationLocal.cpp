/*
 * Starts an endless bob of its object. The previous one is killed first, since it would never end
 * by itself and both would drive the position.
 */
#include "animation/DOYLevitationLocal.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"

engine::Sequence DOYLevitationLocal::PlayAnim() {
    DOAnim.Kill();
    DOAnim = DOAnimationsHandler::DOYLevitationLocal(object(), deltaYMove, time, SelectedEase());
    OnStart(true);
    return DOAnim;
}

ENGINE_COMPONENT(DOYLevitationLocal, DOAnimation) {
    t.Field("deltaYMove", &DOYLevitationLocal::deltaYMove);
    t.Field("time", &DOYLevitationLocal::time);
}
