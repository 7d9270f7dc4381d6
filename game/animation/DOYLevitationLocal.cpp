#include "game/animation/DOYLevitationLocal.h"

#include "engine/assets/Reflect.h"
#include "game/animation/DOAnimationsHandler.h"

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
