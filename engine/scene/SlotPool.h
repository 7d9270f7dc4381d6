#pragma once
// Storage for objects of one type, handed out from chunks of kChunk slots instead of one heap
// block each: the objects of a template instantiated together sit side by side, and a level
// of thousands of objects is tens of blocks. Freed slots are reused last freed first; chunks
// stay until the pool goes. The address sanitizer build gives every object a heap block of its
// own, where a use after free shows.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/AddressSanitizer.h"

namespace engine {

template <class T, size_t kChunk = 256>
class SlotPool {
public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Uninitialised storage for one T; construct it with placement new.
    void* Allocate() {
        if constexpr (!kPooled) return ::operator new(sizeof(T));
        if (!free_) {
            chunks_.push_back(std::make_unique<Slot[]>(kChunk));
            Slot* chunk = chunks_.back().get();
            for (size_t i = kChunk; i-- > 0;) {
                chunk[i].next = free_;
                free_ = &chunk[i];
            }
        }
        Slot* slot = free_;
        free_ = slot->next;
        return slot->storage;
    }

    // Destroys t and gives its slot back.
    void Release(T* t) {
        t->~T();
        if constexpr (!kPooled) return ::operator delete(static_cast<void*>(t));
        Slot* slot = reinterpret_cast<Slot*>(t);
        slot->next = free_;
        free_ = slot;
    }

private:
    static constexpr bool kPooled = !kAddressSanitizer;
    union Slot {
        Slot* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    Slot* free_ = nullptr;
};

}  // namespace engine
