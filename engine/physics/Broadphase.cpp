#include "engine/physics/internal/Broadphase.h"

#include <algorithm>

namespace engine {
namespace {

// The order within a band: by left edge, ties by serial.
bool XBefore(const SweepEntry& a, const SweepEntry& b) {
    return a.minX < b.minX || (a.minX == b.minX && a.serial < b.serial);
}

// The list's order: band first. A box rarely changes band, so the insertion sort sees only the
// swaps of neighbours on one floor, not those of boxes on different floors at the same x.
bool Before(const SweepEntry& a, const SweepEntry& b) {
    return a.lowBand < b.lowBand || (a.lowBand == b.lowBand && XBefore(a, b));
}

template <class Before>
void InsertionSort(SweepEntry* begin, SweepEntry* end, Before before) {
    for (SweepEntry* i = begin + (begin != end); i < end; ++i) {
        if (!before(*i, i[-1])) continue;
        const SweepEntry e = *i;
        SweepEntry* k = i;
        for (; k > begin && before(e, k[-1]); --k) *k = k[-1];
        *k = e;
    }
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
    if (added_ > 32) std::sort(entries.begin(), entries.end(), Before);
    else InsertionSort(entries.data(), entries.data() + entries.size(), Before);
    added_ = 0;
    tall_ = !FindFlatBands();
    if (tall_) GroupTallBands();
}

// The list runs band by band, so where no box spans two bands (a horde on its floors) a band's
// group starts where the lowest band changes: one pass finds the groups, the widest box and
// whether the list is flat, writing only the starts of the bands in use.
bool SweepList::FindFlatBands() {
    const SweepEntry* const begin = entries.data();
    const SweepEntry* const end = begin + entries.size();
    if (begin == end) {
        widest_ = 0.f;
        bandLow_ = 0;
        bandHigh_ = -1;
        return true;
    }
    // Locals, so that the compiler keeps them in registers.
    float widest = 0.f;
    int run = begin->lowBand, spans = 0;
    bandLow_ = run;
    bandStart_[run] = 0;
    for (const SweepEntry* e = begin; e != end; ++e) {
        widest = std::max(widest, e->maxX - e->minX);
        spans |= e->lowBand ^ e->highBand;
        while (run < e->lowBand) bandStart_[++run] = uint32_t(e - begin);  // the bands between are empty
    }
    widest_ = widest;
    bandHigh_ = run;
    bandStart_[run + 1] = uint32_t(end - begin);
    return spans == 0;
}

// Counting sort into bands; walking the list's order keeps each band's own boxes by x.
void SweepList::GroupTallBands() {
    bandLow_ = kBands;
    bandHigh_ = -1;
    // The list runs band by band, so a run's boxes are counted in a register, not one by one in
    // memory; only the bands above a box's lowest are counted one by one.
    bandStart_.fill(0);
    int run = 0;
    uint32_t inRun = 0;
    for (const SweepEntry& e : entries) {
        bandLow_ = std::min<int>(bandLow_, e.lowBand);
        bandHigh_ = std::max<int>(bandHigh_, e.highBand);
        if (e.lowBand != run) {
            bandStart_[run + 1] += inRun;
            run = e.lowBand;
            inRun = 0;
        }
        inRun += e.lowBand <= e.highBand;
        for (int b = e.lowBand + 1; b <= e.highBand; ++b) ++bandStart_[b + 1];
    }
    bandStart_[run + 1] += inRun;
    if (bandHigh_ < 0) {  // every box upside down: no band holds one
        bandLow_ = 0;
        return;
    }
    for (int b = bandLow_; b <= bandHigh_; ++b) bandStart_[b + 1] += bandStart_[b];
    banded_.resize(bandStart_[bandHigh_ + 1]);
    std::array<uint32_t, kBands> next;
    std::copy(bandStart_.begin() + bandLow_, bandStart_.begin() + bandHigh_ + 1, next.begin() + bandLow_);
    // Likewise a run's boxes go to one cursor: the boxes reaching up into a band all come before
    // its own run.
    run = -1;
    SweepEntry* out = nullptr;
    for (const SweepEntry& e : entries) {
        if (e.lowBand > e.highBand) continue;
        if (e.lowBand != run) {
            run = e.lowBand;
            out = banded_.data() + next[run];
        }
        *out++ = e;
        for (int b = e.lowBand + 1; b <= e.highBand; ++b) banded_[next[b]++] = e;
    }
    for (int b = bandLow_; b <= bandHigh_; ++b) MergeReachingBoxes(b);
}

// A band's group starts with the boxes reaching up into it from lower bands (in their bands'
// order), followed by its own boxes by x; merges the two by x.
void SweepList::MergeReachingBoxes(int band) {
    SweepEntry* begin = banded_.data() + bandStart_[band];
    SweepEntry* end = banded_.data() + bandStart_[band + 1];
    SweepEntry* own = begin;
    while (own != end && own->lowBand < band) ++own;
    reachingCount_[band] = uint32_t(own - begin);
    if (own == begin) return;
    InsertionSort(begin, own, XBefore);  // usually one run from the band below: already sorted
    reaching_.assign(begin, own);
    SweepEntry* out = begin;
    for (const SweepEntry& e : reaching_) {
        while (own != end && XBefore(*own, e)) *out++ = *own++;
        *out++ = e;
    }
}

}  // namespace engine
