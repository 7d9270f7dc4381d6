#pragma once
// Storage for objects of one size, handed out from chunks instead of one heap block each:
// objects made together sit side by side, and thousands of them are tens of blocks. Chunks
// start small and double up to kMaxChunk slots, so a type with a single object costs little.
// Freed slots are reused last freed first; chunks stay until the pool goes, so an address
// never moves. The address sanitizer build gives every object a heap block of its own, where
// a use after free shows.
#include <cstddef>
#include <vector>

namespace engine {

class ChunkPool {
public:
    static constexpr size_t kFirstChunk = 8;
    static constexpr size_t kMaxChunk = 256;

    ChunkPool(size_t size, size_t align);
    ~ChunkPool();
    ChunkPool(const ChunkPool&) = delete;
    ChunkPool& operator=(const ChunkPool&) = delete;

    // Uninitialised storage for one object; construct it with placement new.
    void* Allocate();
    // Gives back the storage of an object already destroyed.
    void Release(void* slot);

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    void AddChunk();

    size_t align_;
    size_t size_;
    size_t nextChunk_ = kFirstChunk;
    std::vector<void*> chunks_;
    FreeSlot* free_ = nullptr;
};

}  // namespace engine
