#pragma once
// The first collider slot of each watched scene object, by the index of the object's handle.
// An open-addressing table with linear probing, at most half full: a look-up is a hash and
// mostly one compare, and the table grows with the watched objects, not with every handle of
// the scene (a character has about 190 handles and 3 watched objects).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class WatchHeads {
public:
    WatchHeads() : entries_(kMinSize) {}

    // The head slot of the object whose handle has this index, -1 for none.
    int Find(uint32_t index) const {
        for (size_t i = Home(index);; i = (i + 1) & Mask()) {
            const Entry& e = entries_[i];
            if (e.index == index) return e.head;
            if (e.index == kFree) return -1;
        }
    }
    // Sets the object's head slot; -1 forgets the object.
    void Set(uint32_t index, int head);

private:
    static constexpr uint32_t kFree = ~uint32_t{0};
    static constexpr size_t kMinSize = 64;
    struct Entry {
        uint32_t index = kFree;
        int head = -1;
    };

    size_t Mask() const { return entries_.size() - 1; }
    size_t Home(uint32_t index) const {
        // Fibonacci hashing: the handles of one character are neighbours, which it spreads.
        return static_cast<size_t>((uint64_t{index} * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void Erase(size_t i);
    void Grow();

    std::vector<Entry> entries_;  // a power of two
    size_t count_ = 0;
    int shift_ = 64 - 6;  // 64 - log2(entries_.size())
};

}  // namespace engine
