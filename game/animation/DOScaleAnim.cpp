/*
 * Plays a scale from start to end and, if asked, appends the way back, which doubles the length:
 * 0.5 seconds becomes 1.
 */
#include "animation/DOScaleAnim.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"

engine::Sequence DOScaleAnim::PlayAnim() {
    DOAnim.Kill();
    DOAnim = DOAnimationsHandler::DOSpawnScale(object(), startScale, endScale, time, SelectedEase());
    OnStart(true);
    if (DoAnimationSettings.playBackwards) {
        // The way back takes Ease() where the way out takes SelectedEase().
        DOAnim.Append(DOAnimationsHandler::DOSpawnScale(object(), endScale, startScale, time, Ease()));
        object().SetLocalScale(startScale);  // building the way back showed its own start
    }
    return DOAnim;
}

ENGINE_COMPONENT(DOScaleAnim, DOAnimation) {
    t.Field("startScale", &DOScaleAnim::startScale);
    t.Field("endScale", &DOScaleAnim::endScale);
    t.Field("time", &DOScaleAnim::time);
}
