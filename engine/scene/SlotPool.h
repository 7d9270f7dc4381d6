#pragma once
// A ChunkPool for objects of type T (see engine/core/ChunkPool.h).
#include "engine/core/ChunkPool.h"

namespace engine {

template <class T>
class SlotPool {
public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Uninitialised storage for one T; construct it with placement new.
    void* Allocate() { return pool_.Allocate(); }

    // Destroys t and gives its slot back.
    void Release(T* t) {
        t->~T();
        pool_.Release(t);
    }

private:
    ChunkPool pool_{sizeof(T), alignof(T)};
};

}  // namespace engine
