/*
 * Replaces the global operator new and delete so that heap use can be counted. The new forms go
 * through Counted, which adds to three shared atomic counters, and the delete forms go through
 * Free, which takes the block and its bytes off the live totals; the allocation count only rises.
 */
#include "bench/core/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> allocations{0};
std::atomic<int64_t> liveBlocks{0};
std::atomic<int64_t> liveBytes{0};

// A null result throws before anything is counted, so failed requests leave the totals alone.
void* Counted(void* p) {
    if (!p) throw std::bad_alloc();
    allocations.fetch_add(1, std::memory_order_relaxed);
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

// malloc(0) may return null, which Counted would take for a failure, so an empty request asks for
// one byte.
void* Allocate(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    const std::size_t a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment: 20 bytes at 16 become (20 + 15) / 16 * 16
    // = 32.
    return Counted(std::aligned_alloc(a, (size + a - 1) / a * a));
}

void Free(void* p) noexcept {
    if (!p) return;
    liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    // The size must be read before the block is freed; it is the same measure Counted added, so
    // the two cancel out.
    liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

uint64_t bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }
uint64_t bench::LiveBlocks() { return static_cast<uint64_t>(liveBlocks.load(std::memory_order_relaxed)); }
uint64_t bench::LiveBytes() { return static_cast<uint64_t>(liveBytes.load(std::memory_order_relaxed)); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
