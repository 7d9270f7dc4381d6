#pragma once
// A set of table slots as a bit per slot, visited in slot order: the step walks only the bodies
// and joints in it, in the order a walk over the whole table would meet them.
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

class SlotSet {
public:
    void Insert(int slot) {
        const size_t word = static_cast<size_t>(slot) / 64;
        if (word >= words_.size()) words_.resize(word + 1, 0);
        words_[word] |= Bit(slot);
    }
    void Erase(int slot) {
        const size_t word = static_cast<size_t>(slot) / 64;
        if (word < words_.size()) words_[word] &= ~Bit(slot);
    }
    bool Contains(int slot) const {
        const size_t word = static_cast<size_t>(slot) / 64;
        return word < words_.size() && (words_[word] & Bit(slot));
    }
    // visit(slot) in ascending order; visit may erase the slot it is given.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t word = 0; word < words_.size(); ++word)
            for (uint64_t bits = words_[word]; bits; bits &= bits - 1)
                visit(static_cast<int>(word * 64 + std::countr_zero(bits)));
    }

private:
    static uint64_t Bit(int slot) { return uint64_t{1} << (slot % 64); }
    std::vector<uint64_t> words_;
};

}  // namespace engine
