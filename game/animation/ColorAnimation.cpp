/*
 * Plays a colour change as a sequence, with subclasses choosing the targets and building the
 * tweens.
 */
#include "animation/ColorAnimation.h"

#include "engine/assets/Reflect.h"
#include "engine/tween/Tweens.h"

engine::Sequence ColorAnimation::PlayAnim() {
    // Stops the previous run first, so two sequences never colour the same targets.
    DOAnim.Kill();
    DOAnim = engine::Tweens::Sequence();
    FindTargets();
    engine::Tween forward = BuildTween(StartValue, EndValue);
    SelectedEase().ApplyTo(forward);
    // Must follow the assignment of DOAnim, since it configures whichever sequence that holds.
    OnStart(true);
    DOAnim.Append(forward);
    if (DoAnimationSettings.playBackwards) {
        engine::Tween back = BuildTween(EndValue, StartValue);
        DOAnim.Append(SelectedEase().ApplyTo(back));
    }
    return DOAnim;
}

ENGINE_ABSTRACT_COMPONENT(ColorAnimation, DOAnimation) {
    t.Field("StartValue", &ColorAnimation::StartValue);
    t.Field("EndValue", &ColorAnimation::EndValue);
    t.Field("time", &ColorAnimation::time);
}
