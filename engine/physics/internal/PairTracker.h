#pragma once
// Overlapping pairs from one step to the next: which began, which go on and which ended. The
// pairs live in an open-addressing hash table keyed by the two serials, so a step costs one
// probe per overlapping pair and one pass over the table for the ended ones; no sorting. The
// order of everything depends only on the order of the calls, so equal steps give equal orders.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct TrackedPair {
    uint64_t key = 0;            // lower serial << 32 | higher serial; 0 marks a free table slot
    uint32_t stamp = 0;          // the step that last saw the pair
    int slotA = -1, slotB = -1;  // A has the lower serial

    uint32_t serialA() const { return uint32_t(key >> 32); }
    uint32_t serialB() const { return uint32_t(key & 0xFFFFFFFFu); }
    static uint64_t Key(uint32_t a, uint32_t b) { return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a; }
};

enum class PairEvent : uint8_t { Exit, Enter, Stay };

class PairTracker {
public:
    void BeginStep() { ++stamp_; }
    // The pair of serials a and b (never 0) overlaps this step: Enter the first time, then Stay.
    PairEvent Touch(uint32_t serialA, int slotA, uint32_t serialB, int slotB);
    // Forgets every pair not touched since BeginStep, calling ended(pair) for each, in table order.
    template <class Ended>
    void EndStep(Ended ended) {
        endedKeys_.clear();
        // One well-predicted test per slot: free slots have key 0 and fail the first half.
        for (const TrackedPair& p : table_)
            if ((p.key != 0) & (p.stamp != stamp_)) endedKeys_.push_back(p.key);
        for (uint64_t key : endedKeys_) {
            const size_t i = Find(key);
            const TrackedPair p = table_[i];
            Erase(i);
            ended(p);
        }
    }

    size_t size() const { return count_; }

private:
    size_t Find(uint64_t key) const;  // the slot holding key, or the free slot where it would go
    void Erase(size_t index);
    void Grow();

    std::vector<TrackedPair> table_;  // size a power of two, at most half full
    std::vector<uint64_t> endedKeys_;
    size_t count_ = 0;
    uint32_t stamp_ = 0;
};

}  // namespace engine
