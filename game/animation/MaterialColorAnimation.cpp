#include "animation/MaterialColorAnimation.h"

#include "engine/assets/Reflect.h"
#include "engine/tween/Tweens.h"

engine::Sequence MaterialColorAnimation::PlayAnim() {
    if (!Renderer) Renderer = GetComponent<engine::MeshRenderer>();
    DOAnim.Kill();
    DOAnim = engine::Tweens::Sequence();
    // A renderer holds one material instance: index 0 names it, other indexes name nothing.
    materials.clear();
    for (int index : MaterialIndexes)
        if (index == 0 && Renderer) materials.push_back(Renderer);
    engine::Tween forward = BuildTween(StartValue, EndValue);
    SelectedEase().ApplyTo(forward);
    OnStart(true);
    DOAnim.Append(forward);
    if (DoAnimationSettings.playBackwards) {
        engine::Tween back = BuildTween(EndValue, StartValue);
        DOAnim.Append(SelectedEase().ApplyTo(back));
    }
    return DOAnim;
}

ENGINE_ABSTRACT_COMPONENT(MaterialColorAnimation, DOAnimation) {
    t.Field("StartValue", &MaterialColorAnimation::StartValue);
    t.Field("EndValue", &MaterialColorAnimation::EndValue);
    t.Field("Renderer", &MaterialColorAnimation::Renderer);
    t.Field("MaterialIndexes", &MaterialColorAnimation::MaterialIndexes);
    t.Field("time", &MaterialColorAnimation::time);
}
