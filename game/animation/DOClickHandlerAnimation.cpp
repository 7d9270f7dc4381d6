/*
 * Plays a short punch of rotation and scale, then deactivates the object. Enabling it again resets
 * its angles first.
 */
#include "animation/DOClickHandlerAnimation.h"

#include "core/GameCore.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void DOClickHandlerAnimation::OnEnable() {
    // Must come before the base call, so that anything started there turns from zero angles.
    object().SetLocalEulerAngles(glm::vec3(0.f));
    DOAnimation::OnEnable();
}

engine::Sequence DOClickHandlerAnimation::PlayAnim() {
    GameCore* core = GameCore::Instance();
    // With click handling switched off the object hides itself and the caller gets an empty
    // sequence; without a core the punch still plays.
    if (core && !core->UseClickhandle) {
        object().SetActive(false);
        return engine::Tweens::Sequence();
    }
    // The completion callback may run after the object is gone, so it holds a reference it can
    // test.
    engine::Ref<engine::SceneObject> self(&object());
    DOAnim = engine::Tweens::Sequence();
    DOAnim.Append(
        engine::DOPunchRotation(object(), {0.f, 0.f, 40.f}, rotateTime, 1, 1.f).SetDelay(delayPunch).OnComplete([self] {
            if (self) self->SetActive(false);
        }));
    // Hiding hangs on the rotation punch alone. By default that ends at 0.1 + 0.5 = 0.6, after the
    // scale punch at 0.2 + 0.2 = 0.4.
    DOAnim.Join(engine::DOPunchScale(object(), glm::vec3(delayTime), 0.2f, 10, 1.f).SetDelay(delayScale));
    OnStart(true);
    return DOAnim;
}

ENGINE_COMPONENT(DOClickHandlerAnimation, DOAnimation) {
    t.Field("rotateTime", &DOClickHandlerAnimation::rotateTime);
    t.Field("delayTime", &DOClickHandlerAnimation::delayTime);
    t.Field("delayPunch", &DOClickHandlerAnimation::delayPunch);
    t.Field("delayScale", &DOClickHandlerAnimation::delayScale);
}
