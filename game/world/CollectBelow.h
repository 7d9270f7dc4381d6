#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

// The active components of type T on root and below it, in hierarchy order, as weak references:
// how the level and its parts collect their pieces once, when they initialise.
template <class T>
void CollectBelow(const engine::SceneObject& root, std::vector<engine::Ref<T>>& out) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found);
    out.assign(found.begin(), found.end());
}
