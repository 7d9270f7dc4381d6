#include "engine/physics/internal/Broadphase.h"

#include <algorithm>

namespace engine {
namespace {

bool Before(const SweepEntry& a, const SweepEntry& b) {
    return a.minX < b.minX || (a.minX == b.minX && a.serial < b.serial);
}

}  // namespace

void SweepList::Add(int slot, uint32_t serial, const Bounds& b) {
    SweepEntry e{};
    e.slot = slot;
    e.serial = serial;
    SetBounds(e, b);
    entries.push_back(e);
    ++added_;
    dirty = true;
}

void SweepList::Sort() {
    if (added_ > 32) {
        std::sort(entries.begin(), entries.end(), Before);
    } else {
        for (size_t i = 1; i < entries.size(); ++i) {
            if (!Before(entries[i], entries[i - 1])) continue;
            const SweepEntry e = entries[i];
            size_t k = i;
            while (k > 0 && Before(e, entries[k - 1])) {
                entries[k] = entries[k - 1];
                --k;
            }
            entries[k] = e;
        }
    }
    added_ = 0;
    // Counting sort into bands; walking the x order keeps each band sorted by x.
    bandLow_ = kBands;
    bandHigh_ = -1;
    widest_ = 0.f;
    for (const SweepEntry& e : entries) {
        bandLow_ = std::min<int>(bandLow_, e.lowBand);
        bandHigh_ = std::max<int>(bandHigh_, e.highBand);
        widest_ = std::max(widest_, e.maxX - e.minX);
    }
    if (bandHigh_ < 0) {
        bandLow_ = 0;
        banded_.clear();
        return;
    }
    std::fill(bandStart_.begin() + bandLow_, bandStart_.begin() + bandHigh_ + 2, 0u);
    for (const SweepEntry& e : entries)
        for (int b = e.lowBand; b <= e.highBand; ++b) ++bandStart_[b + 1];
    for (int b = bandLow_; b <= bandHigh_; ++b) bandStart_[b + 1] += bandStart_[b];
    banded_.resize(bandStart_[bandHigh_ + 1]);
    std::array<uint32_t, kBands> next;
    std::copy(bandStart_.begin() + bandLow_, bandStart_.begin() + bandHigh_ + 1, next.begin() + bandLow_);
    for (const SweepEntry& e : entries)
        for (int b = e.lowBand; b <= e.highBand; ++b) banded_[next[b]++] = e;
}

}  // namespace engine
