/*
 * Tweens the tint of a render group, either the authored one or the one found on its own object.
 */
#include "animation/DOTintColor.h"

#include "engine/assets/Reflect.h"
#include "engine/tween/Tweens.h"

void DOTintColor::FindTargets() {
    if (!Group) Group = GetComponent<engine::RenderGroup>();
}

engine::Tween DOTintColor::BuildTween(engine::Color from, engine::Color to) {
    // The group reference is copied into the setter, so the tween needs neither this record nor a
    // living group.
    return engine::Tweens::To(
        [group = Group](engine::Color c) {
            if (engine::RenderGroup* g = group.get()) g->SetTint(c);
        },
        from, to, time);
}

ENGINE_COMPONENT(DOTintColor, ColorAnimation) { t.Field("Group", &DOTintColor::Group); }
