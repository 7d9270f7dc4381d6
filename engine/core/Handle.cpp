#include "engine/core/Handle.h"

namespace engine {

Handle HandleTable::Acquire() {
    if (slots_.empty()) slots_.emplace_back();  // slot 0 is never handed out: the null handle
    uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].used = true;
    ++live_;
    return {index, slots_[index].generation};
}

void HandleTable::Release(Handle handle) {
    if (!Alive(handle)) return;
    Slot& slot = slots_[handle.index];
    slot.used = false;
    ++slot.generation;
    freeList_.push_back(handle.index);
    --live_;
}

}  // namespace engine
