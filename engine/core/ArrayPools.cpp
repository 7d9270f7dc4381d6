/*
 * Routes each request by its byte size: to the heap above kMaxPooled, otherwise to one ChunkPool
 * per power of two, made on first use.
 */
#include "engine/core/ArrayPools.h"

#include <bit>
#include <new>

#include "engine/core/Assert.h"
#include "engine/core/ChunkPool.h"

namespace engine {
namespace {

constexpr int kClasses = std::countr_zero(ArrayPools::kMaxPooled / sizeof(void*)) + 1;

// Never destroyed: a list may outlive static destruction's order (a scene in a static).
ChunkPool& PoolFor(size_t bytes) {
    static ChunkPool* pools[kClasses] = {};
    // With 8-byte pointers 64 bytes gives 8, so index 3, and 4096 gives 512, so index 9, the last
    // of 10 classes.
    const int index = std::countr_zero(bytes / sizeof(void*));
    if (!pools[index]) pools[index] = new ChunkPool(bytes, alignof(void*));
    return *pools[index];
}

}  // namespace

void* ArrayPools::Allocate(size_t bytes) {
    ENGINE_ASSERT(std::has_single_bit(bytes) && bytes >= sizeof(void*));
    if (bytes > kMaxPooled) return ::operator new(bytes);
    return PoolFor(bytes).Allocate();
}

void ArrayPools::Release(void* storage, size_t bytes) {
    // bytes must be the size passed to Allocate, as it alone decides where the storage goes back.
    if (bytes > kMaxPooled) return ::operator delete(storage);
    PoolFor(bytes).Release(storage);
}

}  // namespace engine
