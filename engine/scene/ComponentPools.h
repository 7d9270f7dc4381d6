#pragma once
// Components come from one pool per type: the components of one type sit side by side in
// chunks, in the order they were made, so a pass over the horde's components of one kind
// walks memory forwards instead of chasing one heap block each. Addresses never move, and a
// component is freed (its slot given back for the next one of its type) when its owner drops
// it, which the scene does at the end of the frame it was destroyed in. A component made with
// a plain new (a test's make_unique) is deleted as before: Component's operator delete tells
// them apart.
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace engine {

class Component;

class ComponentPools {
public:
    // A T from T's pool; deleting it gives its slot back.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        static const uint16_t pool = Register(sizeof(T), alignof(T));
        T* t = new (Allocate(pool)) T(std::forward<Args>(args)...);
        Mark(*t, pool);
        return std::unique_ptr<T>(t);
    }

    // Storage of a destroyed component back to the pool it came from.
    static void Release(uint16_t pool, void* storage);

private:
    static uint16_t Register(size_t size, size_t align);  // ids from 1: 0 is the plain heap
    static void* Allocate(uint16_t pool);
    static void Mark(Component& component, uint16_t pool);
};

}  // namespace engine
