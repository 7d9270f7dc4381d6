/*
 * Moves its object to the target's position through the shared builder, nested in a fresh
 * sequence.
 */
#include "animation/DOMoveObjectToObject.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/tween/Tweens.h"

engine::Sequence DOMoveObjectToObject::PlayAnim() {
    DOAnim = engine::Tweens::Sequence();
    // Without a target the sequence stays empty, yet OnStart still runs.
    if (Target) DOAnim.Append(DOAnimationsHandler::DOMoveObjectToObject(object(), *Target, Time, SelectedEase()));
    OnStart(true);
    return DOAnim;
}

ENGINE_COMPONENT(DOMoveObjectToObject, DOAnimation) {
    t.Field("Time", &DOMoveObjectToObject::Time);
    t.Field("Target", &DOMoveObjectToObject::Target);
}
