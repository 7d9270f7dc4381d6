#pragma once
// Storage for small arrays in power-of-two sizes, each size from a ChunkPool of its own, so
// that the thousands of short lists a crowd of scene objects holds (children, components)
// share a few chunks instead of one heap block each. Arrays larger than kMaxPooled bytes come
// from the heap.
#include <cstddef>

namespace engine {

class ArrayPools {
public:
    static constexpr size_t kMaxPooled = 4096;

    // bytes is a power of two of at least sizeof(void*); the storage is pointer aligned.
    static void* Allocate(size_t bytes);
    static void Release(void* storage, size_t bytes);
};

}  // namespace engine
