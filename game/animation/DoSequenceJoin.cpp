/*
 * Plays a group of records as one sequence, with its own ease laid over the whole.
 */
#include "animation/DoSequenceJoin.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

engine::Sequence DoSequenceJoin::PlayAnim() {
    engine::Sequence joined = engine::Tweens::Sequence();
    // Objects are activated before any member plays, so members on them start on active objects.
    for (const auto& o : enableOnStart)
        if (o) o->SetActive(true);
    // Dead references and members that return no sequence are skipped.
    for (const auto& member : tweens)
        if (DOAnimation* m = member.get())
            if (engine::Sequence s = m->PlayAnim()) joined.Join(s);
    return SelectedEase().ApplyTo(joined);
}

ENGINE_COMPONENT(DoSequenceJoin, DOAnimation) {
    t.Field("tweens", &DoSequenceJoin::tweens);
    t.Field("enableOnStart", &DoSequenceJoin::enableOnStart);
}
