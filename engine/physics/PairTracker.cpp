#include "engine/physics/internal/PairTracker.h"

namespace engine {
namespace {
size_t Hash(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return static_cast<size_t>(key);
}
}  // namespace

size_t PairTracker::Find(uint64_t key) const {
    const size_t mask = table_.size() - 1;
    size_t i = Hash(key) & mask;
    while (table_[i].key && table_[i].key != key) i = (i + 1) & mask;
    return i;
}

PairEvent PairTracker::Touch(uint32_t serialA, int slotA, uint32_t serialB, int slotB) {
    if ((count_ + 1) * 2 > table_.size()) Grow();
    const uint64_t key = TrackedPair::Key(serialA, serialB);
    const size_t slot = Find(key);
    TrackedPair& p = table_[slot];
    touched_[slot / 64] |= Bit(slot);
    if (p.key == key) return PairEvent::Stay;
    used_[slot / 64] |= Bit(slot);
    p.key = key;
    const bool aFirst = serialA < serialB;
    p.slotA = aFirst ? slotA : slotB;
    p.slotB = aFirst ? slotB : slotA;
    ++count_;
    return PairEvent::Enter;
}

void PairTracker::Erase(size_t index) {
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const size_t mask = table_.size() - 1;
    size_t hole = index;
    for (size_t i = (index + 1) & mask; table_[i].key; i = (i + 1) & mask) {
        const size_t home = Hash(table_[i].key) & mask;
        // Move i into the hole unless its home lies cyclically in (hole, i].
        const bool homeBetween = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (!homeBetween) {
            table_[hole] = table_[i];
            touched_[hole / 64] = (touched_[hole / 64] & ~Bit(hole)) | (touched_[i / 64] & Bit(i) ? Bit(hole) : 0);
            hole = i;
        }
    }
    table_[hole] = TrackedPair{};
    used_[hole / 64] &= ~Bit(hole);
    touched_[hole / 64] &= ~Bit(hole);
    --count_;
}

void PairTracker::Grow() {
    std::vector<TrackedPair> old;
    old.swap(table_);
    std::vector<uint64_t> oldTouched;
    oldTouched.swap(touched_);
    table_.assign(old.empty() ? 64 : old.size() * 2, TrackedPair{});
    used_.assign(table_.size() / 64, 0);
    touched_.assign(table_.size() / 64, 0);
    // The table is at most half full, so this many pairs can end in one step.
    endedKeys_.reserve(table_.size() / 2);
    for (size_t i = 0; i < old.size(); ++i) {
        if (!old[i].key) continue;
        const size_t slot = Find(old[i].key);
        table_[slot] = old[i];
        used_[slot / 64] |= Bit(slot);
        if (oldTouched[i / 64] & Bit(i)) touched_[slot / 64] |= Bit(slot);
    }
}

}  // namespace engine
