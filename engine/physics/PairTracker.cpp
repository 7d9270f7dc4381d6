#include "engine/physics/internal/PairTracker.h"

namespace engine {

void PairTracker::Insert(size_t slot, uint64_t key, Slots slots) {
    used_[slot / 64] |= Bit(slot);
    keys_[slot] = key;
    slots_[slot] = slots;
    ++count_;
}

void PairTracker::Erase(size_t index) {
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const size_t mask = mask_;  // a local: the stores below could alias the member
    size_t hole = index;
    for (size_t i = (index + 1) & mask; keys_[i]; i = (i + 1) & mask) {
        const size_t home = Hash(keys_[i]) & mask;
        // Move i into the hole unless its home lies cyclically in (hole, i].
        const bool homeBetween = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (!homeBetween) {
            keys_[hole] = keys_[i];
            slots_[hole] = slots_[i];
            touched_[hole / 64] = (touched_[hole / 64] & ~Bit(hole)) | (touched_[i / 64] & Bit(i) ? Bit(hole) : 0);
            hole = i;
        }
    }
    keys_[hole] = 0;
    used_[hole / 64] &= ~Bit(hole);
    touched_[hole / 64] &= ~Bit(hole);
    --count_;
}

void PairTracker::Grow() {
    std::vector<uint64_t> oldKeys, oldTouched;
    std::vector<Slots> oldSlots;
    oldKeys.swap(keys_);
    oldSlots.swap(slots_);
    oldTouched.swap(touched_);
    const size_t size = oldKeys.empty() ? 64 : oldKeys.size() * 2;
    keys_.assign(size, 0);
    slots_.assign(size, Slots{-1, -1});
    used_.assign(size / 64, 0);
    touched_.assign(size / 64, 0);
    capacity_ = size / 2;
    mask_ = size - 1;
    // The table is at most half full, so this many pairs can end in one step.
    endedKeys_.reserve(size / 2);
    for (size_t i = 0; i < oldKeys.size(); ++i) {
        if (!oldKeys[i]) continue;
        const size_t slot = Find(oldKeys[i]);
        keys_[slot] = oldKeys[i];
        slots_[slot] = oldSlots[i];
        used_[slot / 64] |= Bit(slot);
        if (oldTouched[i / 64] & Bit(i)) touched_[slot / 64] |= Bit(slot);
    }
}

}  // namespace engine
