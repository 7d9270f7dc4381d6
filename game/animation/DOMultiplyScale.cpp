/*
 * Plays scale bumps around a remembered rest scale, replacing the bumps in progress.
 */
#include "animation/DOMultiplyScale.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

engine::Sequence DOMultiplyScale::PlayAnim() {
    DOAnim.Kill();
    // The rest scale is taken on the first play only. Read on each play, a replay that cut a bump
    // short at 1.1 would make 1.1 the new rest.
    if (!scaleSeted) {
        defaultScale = object().localScale();
        scaleSeted = true;
    }
    DOAnim = engine::Tweens::Sequence().Append(
        DOAnimationsHandler::DOJumpScales(object(), repeatCounts, defaultScale, multiply, time));
    OnStart(true);
    return DOAnim;
}

ENGINE_COMPONENT(DOMultiplyScale, DOAnimation) {
    t.Field("repeatCounts", &DOMultiplyScale::repeatCounts);
    t.Field("multiply", &DOMultiplyScale::multiply);
    t.Field("time", &DOMultiplyScale::time);
}
