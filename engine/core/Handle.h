#pragma once
#include <cstdint>
#include <vector>

#if defined(__cpp_lib_constexpr_vector)
#define HORDE_CONSTINIT_VECTOR constinit
#else
#define HORDE_CONSTINIT_VECTOR
#endif

namespace engine {

// A generational index into the global handle table. It stays valid while the thing it names is
// alive and reads as dead from the moment that thing is destroyed, even before its memory goes.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

class HandleTable {
public:
    static Handle Acquire();
    static void Release(Handle handle);
    // Inline: every weak reference asks it on every use.
    // A slot's generation is odd while it is handed out and even while free, so a handle
    // matches only the generation it was given while that is still in use.
    static bool Alive(Handle handle) {
        return handle.index != 0 && handle.index < generations_.size() &&
               generations_[handle.index] == handle.generation;
    }
    static uint32_t LiveCount() { return live_; }

private:
    // Constant-initialised where the library's vector allows it (nothing takes a handle during
    // static initialisation either way); slot 0 is the null handle, added by the first Acquire.
    // One word a slot: every scene object and component holds a handle.
    static HORDE_CONSTINIT_VECTOR inline std::vector<uint32_t> generations_;
    static HORDE_CONSTINIT_VECTOR inline std::vector<uint32_t> freeList_;
    static constinit inline uint32_t live_ = 0;
};

}  // namespace engine
