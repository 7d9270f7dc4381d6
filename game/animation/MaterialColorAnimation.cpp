#include "animation/MaterialColorAnimation.h"

#include "engine/assets/Reflect.h"

void MaterialColorAnimation::FindTargets() {
    if (!Renderer) Renderer = GetComponent<engine::MeshRenderer>();
    // A renderer holds one material instance: index 0 names it, other indexes name nothing.
    materials.clear();
    for (int index : MaterialIndexes)
        if (index == 0 && Renderer) materials.push_back(Renderer);
}

ENGINE_ABSTRACT_COMPONENT(MaterialColorAnimation, ColorAnimation) {
    t.Field("Renderer", &MaterialColorAnimation::Renderer);
    t.Field("MaterialIndexes", &MaterialColorAnimation::MaterialIndexes);
}
