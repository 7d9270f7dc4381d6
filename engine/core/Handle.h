#pragma once
#include <cstdint>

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
    static bool Alive(Handle handle);
    static uint32_t LiveCount();
};

}  // namespace engine
