/*
 * Builds one sequence from the groups that are set and active in the hierarchy, leaving out a
 * group whose PlayAnim gives an empty sequence; with none left, nothing is joined to the result.
 */
#include "characters/OnTakeDamageEffects.h"

#include "animation/DoSequenceJoin.h"
#include "engine/assets/Reflect.h"
#include "engine/tween/Tweens.h"

ENGINE_COMPONENT(OnTakeDamageEffects, engine::Component) {
    t.Field("dOAnimations", &OnTakeDamageEffects::dOAnimations);
}

engine::Sequence OnTakeDamageEffects::Play() {
    engine::Sequence flash = engine::Tweens::Sequence();
    for (const auto& group : dOAnimations)
        if (group && group->object().activeInHierarchy())
            if (engine::Sequence played = group->PlayAnim()) flash.Join(played);
    return flash;
}
