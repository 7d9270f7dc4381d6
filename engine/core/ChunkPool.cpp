#include "engine/core/ChunkPool.h"

#include <algorithm>
#include <new>

#include "engine/core/internal/AddressSanitizer.h"

namespace engine {
namespace {
constexpr bool kPooled = !kAddressSanitizer;
}

// A slot holds the object or, while free, the link to the next free slot; its size is a
// multiple of its alignment, so every slot of a chunk is aligned.
ChunkPool::ChunkPool(size_t size, size_t align)
    : align_(std::max(align, alignof(FreeSlot))),
      size_((std::max(size, sizeof(FreeSlot)) + align_ - 1) / align_ * align_) {}

ChunkPool::~ChunkPool() {
    for (void* chunk : chunks_) ::operator delete(chunk, std::align_val_t(align_));
}

void* ChunkPool::Allocate() {
    if constexpr (!kPooled) return ::operator new(size_, std::align_val_t(align_));
    if (!free_) AddChunk();
    FreeSlot* slot = free_;
    free_ = slot->next;
    return slot;
}

void ChunkPool::Release(void* slot) {
    if constexpr (!kPooled) return ::operator delete(slot, std::align_val_t(align_));
    FreeSlot* freed = static_cast<FreeSlot*>(slot);
    freed->next = free_;
    free_ = freed;
}

// The new chunk's slots go on the free list in address order, first slot first out.
void ChunkPool::AddChunk() {
    const size_t count = nextChunk_;
    nextChunk_ = std::min(nextChunk_ * 2, kMaxChunk);
    chunks_.push_back(::operator new(size_* count, std::align_val_t(align_)));
    auto* bytes = static_cast<unsigned char*>(chunks_.back());
    for (size_t i = count; i-- > 0;) {
        auto* slot = reinterpret_cast<FreeSlot*>(bytes + i * size_);
        slot->next = free_;
        free_ = slot;
    }
}

}  // namespace engine
