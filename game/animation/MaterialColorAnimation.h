#pragma once
#include <vector>

#include "animation/DOAnimation.h"
#include "engine/core/Color.h"
#include "engine/core/PooledVector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"

// The colour sequence shared by the material and shader colour records: start to end (and back
// with play-back set) over the renderer's own material instance.
class MaterialColorAnimation : public DOAnimation {
public:
    engine::Color StartValue;
    engine::Color EndValue;
    engine::Ref<engine::MeshRenderer> Renderer;    // the one on the same object when unset
    engine::PooledVector<int> MaterialIndexes{0};  // pooled: a dozen of these in every character
    float time = 0.5f;

    engine::Sequence PlayAnim() override;

protected:
    virtual engine::Tween BuildTween(engine::Color from, engine::Color to) = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> materials;  // one instance per renderer
};
