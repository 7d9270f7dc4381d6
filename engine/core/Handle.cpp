/*
 * Hands out table slots, the last freed first, and takes them back; both steps add one to the
 * slot's generation, which is what makes older handles read as dead.
 */
#include "engine/core/Handle.h"

namespace engine {

Handle HandleTable::Acquire() {
    if (generations_.empty()) generations_.push_back(0);  // slot 0 is never handed out: the null handle
    uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<uint32_t>(generations_.size());
        generations_.push_back(0);
    }
    ++live_;
    // A new slot goes from 0 to 1, its release makes it 2 and its reuse 3, so the first handle
    // stays dead after the reuse.
    return {index, ++generations_[index]};
}

void HandleTable::Release(Handle handle) {
    // A null or stale handle, or a second release, stops here, so a slot cannot enter the free
    // list twice.
    if (!Alive(handle)) return;
    ++generations_[handle.index];
    freeList_.push_back(handle.index);
    --live_;
}

}  // namespace engine
