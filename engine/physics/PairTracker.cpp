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
    TrackedPair& p = table_[Find(key)];
    p.stamp = stamp_;
    if (p.key == key) return PairEvent::Stay;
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
            hole = i;
        }
    }
    table_[hole] = TrackedPair{};
    --count_;
}

void PairTracker::Grow() {
    std::vector<TrackedPair> old;
    old.swap(table_);
    table_.assign(old.empty() ? 64 : old.size() * 2, TrackedPair{});
    // The table is at most half full, so this many pairs can end in one step.
    endedKeys_.reserve(table_.size() / 2);
    for (const TrackedPair& p : old)
        if (p.key) table_[Find(p.key)] = p;
}

}  // namespace engine
