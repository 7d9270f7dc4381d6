#pragma once
#include "animation/ColorAnimation.h"
#include "engine/render/RenderGroup.h"
#include "engine/scene/Ref.h"

// Tweens a character's tint (its render group's, drawn by its tinted mesh parts) from
// StartValue to EndValue: one tween flashes the whole body, where a colour record per part
// tweened each part's material instance to the same values.
class DOTintColor : public ColorAnimation {
public:
    engine::Ref<engine::RenderGroup> Group;  // the one on the same object when unset

protected:
    void FindTargets() override;
    engine::Tween BuildTween(engine::Color from, engine::Color to) override;
};
