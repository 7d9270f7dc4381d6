#pragma once
// Overlapping pairs from one step to the next: which began, which go on and which ended. The
// pairs live in an open-addressing hash table keyed by the two serials, so a step costs one
// probe per overlapping pair, among the keys alone (the pairs' collider slots sit in an array
// beside them); a bit per table slot says which slots hold a pair and another which of those
// the step touched, so the ended ones are found a word of 64 slots at a time, without reading
// the table. No sorting. The order of everything depends only on the order of
// the calls, so equal steps give equal orders.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct TrackedPair {
    uint64_t key = 0;            // lower serial << 32 | higher serial; 0 marks a free table slot
    int slotA = -1, slotB = -1;  // A has the lower serial

    uint32_t serialA() const { return uint32_t(key >> 32); }
    uint32_t serialB() const { return uint32_t(key & 0xFFFFFFFFu); }
    static uint64_t Key(uint32_t a, uint32_t b) { return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a; }
};

enum class PairEvent : uint8_t { Exit, Enter, Stay };

class PairTracker {
public:
    void BeginStep() { std::fill(touched_.begin(), touched_.end(), 0); }
    // The pair of serials a and b (never 0) overlaps this step: Enter the first time, then Stay.
    // Inline: it runs once per overlapping pair, and most pairs go on from the step before.
    PairEvent Touch(uint32_t serialA, int slotA, uint32_t serialB, int slotB) {
        if (count_ >= capacity_) Grow();
        const uint64_t key = TrackedPair::Key(serialA, serialB);
        const size_t slot = Find(key);
        touched_[slot / 64] |= Bit(slot);
        if (keys_[slot] == key) return PairEvent::Stay;
        Insert(slot, key, serialA < serialB ? Slots{slotA, slotB} : Slots{slotB, slotA});
        return PairEvent::Enter;
    }
    // Forgets every pair not touched since BeginStep, calling ended(pair) for each, in table order.
    template <class Ended>
    void EndStep(Ended ended) {
        endedKeys_.clear();
        for (size_t word = 0; word < used_.size(); ++word)
            for (uint64_t bits = used_[word] & ~touched_[word]; bits; bits &= bits - 1)
                endedKeys_.push_back(keys_[word * 64 + std::countr_zero(bits)]);
        for (uint64_t key : endedKeys_) {
            const size_t i = Find(key);
            const TrackedPair p{key, slots_[i].a, slots_[i].b};
            Erase(i);
            ended(p);
        }
    }

    size_t size() const { return count_; }

private:
    static size_t Hash(uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<size_t>(key);
    }
    // The slot holding key, or the free slot where it would go.
    size_t Find(uint64_t key) const {
        size_t i = Hash(key) & mask_;
        while (keys_[i] && keys_[i] != key) i = (i + 1) & mask_;
        return i;
    }
    struct Slots {
        int a, b;
    };
    void Insert(size_t slot, uint64_t key, Slots slots);
    void Erase(size_t index);
    void Grow();
    static uint64_t Bit(size_t slot) { return uint64_t{1} << (slot % 64); }

    // The table: a key per slot (TrackedPair::key, 0 for a free slot), size a power of two (at
    // least 64), at most half full, and the pair's collider slots at the same index.
    std::vector<uint64_t> keys_;
    std::vector<Slots> slots_;
    std::vector<uint64_t> used_, touched_;  // a bit per table slot
    std::vector<uint64_t> endedKeys_;
    size_t count_ = 0;
    size_t capacity_ = 0;  // pairs before the table grows: half its size
    size_t mask_ = 0;      // its size - 1
};

}  // namespace engine
