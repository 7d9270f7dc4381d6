#pragma once
#include <vector>

#include "animation/ColorAnimation.h"
#include "engine/core/PooledVector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"

// The colour records over the renderer's own material instance.
class MaterialColorAnimation : public ColorAnimation {
public:
    engine::Ref<engine::MeshRenderer> Renderer;    // the one on the same object when unset
    engine::PooledVector<int> MaterialIndexes{0};  // pooled: a few of these in every character

protected:
    void FindTargets() override;
    std::vector<engine::Ref<engine::MeshRenderer>> materials;  // one instance per renderer
};
