#pragma once
#include <vector>

#include "engine/render/RenderGroup.h"
#include "engine/render/internal/ComponentList.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The enabled drawing components of one kind and beside each the render group on or above its
// object when it was enabled, kept apart so that culling a group's members reads none of them.
// Both lists move together: removal fills the gap with the last entry of each.
template <class T>
struct GroupedList {
    std::vector<T*> items;
    std::vector<Ref<RenderGroup>> groups;

    template <class SlotOf>
    void Add(T& item, SlotOf slotOf) {
        if (slotOf(&item) >= 0) return;
        ListAdd(items, item, slotOf);
        groups.emplace_back(item.object().template GetComponentInParent<RenderGroup>());
    }

    template <class SlotOf>
    void Remove(T& item, SlotOf slotOf) {
        const int slot = slotOf(&item);
        if (slot < 0) return;
        groups[static_cast<size_t>(slot)] = groups.back();
        groups.pop_back();
        ListRemove(items, item, slotOf);
    }
};

}  // namespace engine
