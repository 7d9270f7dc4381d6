#pragma once
// Sort-and-sweep along x, in horizontal bands. Each list holds the boxes of one layer's solids
// or triggers, sorted by their left edge; a step's motion barely changes the order, so an
// insertion sort restores it in about linear time. The side-view world stacks floors above each
// other at the same x, so every list is also split into bands of height kBandHeight (a box sits
// in every band it spans) and only boxes of the same band are swept against each other; a pair
// counts in the lowest band both share, so it is reported once.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/Bounds.h"

namespace engine {

struct SweepEntry {
    float minX, maxX, minY, maxY, minZ, maxZ;
    int slot;         // collider slot
    uint32_t serial;  // the collider's registration number, to spot stale entries
    int16_t lowBand, highBand;
};

class SweepList {
public:
    static constexpr float kBandHeight = 4.f;
    static constexpr int kBands = 256;  // y from -256 to 768; beyond, the end bands take all

    std::vector<SweepEntry> entries;  // sorted by (lowBand, minX, serial) after Sort
    bool dirty = true;                // bounds or order may be out of date

    void Add(int slot, uint32_t serial, const Bounds& b);
    // Drops entries for which stale(entry) holds.
    template <class Stale>
    void RemoveIf(Stale stale) {
        size_t out = 0;
        for (size_t i = 0; i < entries.size(); ++i)
            if (!stale(entries[i])) entries[out++] = entries[i];
        if (out != entries.size()) dirty = true;
        entries.resize(out);
    }
    static void SetBounds(SweepEntry& e, const Bounds& b) {
        const glm::vec3 lo = b.min(), hi = b.max();
        e.minX = lo.x;
        e.maxX = hi.x;
        e.minY = lo.y;
        e.maxY = hi.y;
        e.minZ = lo.z;
        e.maxZ = hi.z;
        e.lowBand = BandOf(lo.y);
        e.highBand = BandOf(hi.y);
    }
    static int16_t BandOf(float y) {
        const float band = y * (1.f / kBandHeight) + float(kBands / 4);
        // Clamped without branches (NaN fails the test and takes band 0); truncation is floor
        // for positives.
        return static_cast<int16_t>(std::min(band > 0.f ? band : 0.f, float(kBands - 1)));
    }
    // Restores the order (an insertion sort, or a full sort after many adds) and the bands.
    void Sort();

    // The bands in use are bandLow()..bandHigh(); the groups are valid for those.
    int bandLow() const { return bandLow_; }
    int bandHigh() const { return bandHigh_; }
    const SweepEntry* BandBegin(int band) const { return Groups() + bandStart_[band]; }
    const SweepEntry* BandEnd(int band) const { return Groups() + bandStart_[band + 1]; }
    // How many boxes of band's group reach up into it from a lower band (they come first).
    int ReachingCount(int band) const { return tall_ ? reachingCount_[band] : 0; }

    // visit(entry) once for every entry of the last Sort whose box meets lo..hi: in the bands
    // the box spans, from the first entry that can reach lo.x (none is wider than the widest).
    template <class Visit>
    void ForEachMeeting(const glm::vec3& lo, const glm::vec3& hi, Visit&& visit) const {
        const int first = BandOf(lo.y);
        const int low = first > bandLow_ ? first : bandLow_;
        const int high = BandOf(hi.y) < bandHigh_ ? BandOf(hi.y) : bandHigh_;
        for (int band = low; band <= high; ++band) {
            const SweepEntry* end = BandEnd(band);
            const SweepEntry* e = std::lower_bound(BandBegin(band), end, lo.x - widest_,
                                                   [](const SweepEntry& entry, float x) { return entry.minX < x; });
            for (; e != end && e->minX <= hi.x; ++e)
                if (e->maxX >= lo.x && e->minY <= hi.y && e->maxY >= lo.y && e->minZ <= hi.z && e->maxZ >= lo.z &&
                    (e->lowBand > first ? e->lowBand : first) == band)
                    visit(*e);
        }
    }

private:
    // Where no box spans two bands, the sorted entries are the groups already: they are read in
    // place. Between sorts the entries only grow at the end (joins), which leaves the groups be.
    const SweepEntry* Groups() const { return tall_ ? banded_.data() : entries.data(); }
    bool FindFlatBands();  // whether no box spans two bands; if so, the groups are found
    void GroupTallBands();
    void MergeReachingBoxes(int band);

    size_t added_ = 0;
    int bandLow_ = 0, bandHigh_ = -1;
    bool tall_ = false;                 // some box spans more than one band
    float widest_ = 0.f;                // the largest maxX - minX
    std::vector<SweepEntry> banded_;    // entries grouped by band, each group by (minX, serial)
    std::vector<SweepEntry> reaching_;  // scratch for MergeReachingBoxes
    std::array<uint32_t, kBands + 1> bandStart_{};
    std::array<uint32_t, kBands> reachingCount_;  // valid for the bands in use while tall_
};

// A box's reach in y and z, for testing its neighbours against it: whether a neighbour's box
// meets it there (touching counts), and whether their pair counts in a band, without branches.
// With SSE the four compares are one: the neighbour's extents with the upper ends negated,
// (minY, -maxY, minZ, -maxZ), are lane by lane at most the box's (maxY, -minY, maxZ, -minZ),
// computed once per run; negation is exact and NaN fails either way, as in the scalar test.
class NeighbourTest {
public:
    explicit NeighbourTest(const SweepEntry& e) : e_(e) {
#if defined(__SSE2__)
        const __m128 extents = _mm_loadu_ps(&e.minY);
        reach_ = _mm_xor_ps(_mm_shuffle_ps(extents, extents, _MM_SHUFFLE(2, 3, 0, 1)), UpperEnds());
#endif
    }
    bool MeetsInYZ(const SweepEntry& k) const {
#if defined(__SSE2__)
        static_assert(offsetof(SweepEntry, maxZ) == offsetof(SweepEntry, minY) + 3 * sizeof(float));
        return _mm_movemask_ps(_mm_cmple_ps(_mm_xor_ps(_mm_loadu_ps(&k.minY), UpperEnds()), reach_)) == 0xF;
#else
        return (e_.minY <= k.maxY) & (k.minY <= e_.maxY) & (e_.minZ <= k.maxZ) & (k.minZ <= e_.maxZ);
#endif
    }
    // Without kBandCheck the caller knows one of the two starts in band, so the pair counts there.
    template <bool kBandCheck>
    bool MeetsInBand(const SweepEntry& k, int band) const {
        const bool meets = MeetsInYZ(k);
        if constexpr (kBandCheck) return meets & ((e_.lowBand > k.lowBand ? e_.lowBand : k.lowBand) == band);
        return meets;
    }

private:
#if defined(__SSE2__)
    static __m128 UpperEnds() { return _mm_castsi128_ps(_mm_set_epi32(INT32_MIN, 0, INT32_MIN, 0)); }
    __m128 reach_;
#endif
    const SweepEntry& e_;
};

// hit(*k) for each k from k on whose left edge is within e's x extent, whose box meets e's in y
// and z, and whose pair with e counts in band, in list order. About half the neighbours in x
// fail the test, which a branch would mispredict, so the tests of a longer run go branch-free
// into a small buffer of hits first.
template <bool kBandCheck, class Hit>
void ForEachMeetingRun(const SweepEntry& e, const SweepEntry* k, const SweepEntry* end, int band, Hit&& hit) {
    if (k == end || k->minX > e.maxX) return;  // most runs: nothing within e's extent
    const NeighbourTest test(e);
    if (k + 1 == end || k[1].minX > e.maxX) {  // or one neighbour
        if (test.MeetsInBand<kBandCheck>(*k, band)) hit(*k);
        return;
    }
    constexpr ptrdiff_t kChunk = 32;
    const SweepEntry* hits[kChunk];
    do {
        const SweepEntry* const chunkEnd = end - k > kChunk ? k + kChunk : end;  // one bound, not two
        int count = 0;
        for (; k != chunkEnd && k->minX <= e.maxX; ++k) {
            hits[count] = k;
            count += test.MeetsInBand<kBandCheck>(*k, band);
        }
        for (int i = 0; i < count; ++i) hit(*hits[i]);
    } while (k != end && k->minX <= e.maxX);
}

// A merged sweep of two groups of one band sorted by x. visit(entryOfA, entryOfB).
template <bool kBandCheck, class Visit>
void SweepBand(const SweepEntry* A, const SweepEntry* aEnd, const SweepEntry* B, const SweepEntry* bEnd, int band,
               Visit& visit) {
    while (A != aEnd && B != bEnd) {
        if (A->minX <= B->minX) {
            const SweepEntry& e = *A++;
            ForEachMeetingRun<kBandCheck>(e, B, bEnd, band, [&](const SweepEntry& k) { visit(e, k); });
        } else {
            const SweepEntry& e = *B++;
            ForEachMeetingRun<kBandCheck>(e, A, aEnd, band, [&](const SweepEntry& k) { visit(k, e); });
        }
    }
}

// Every pair (one from a, one from b) whose boxes overlap: per band, a merged sweep of the two
// sorted groups. Only a pair of two boxes reaching up from lower bands may count in a lower
// band, so the band is tested only where both groups hold such boxes. visit(entryOfA, entryOfB).
template <class Visit>
void SweepPairs(const SweepList& a, const SweepList& b, Visit&& visit) {
    const int low = a.bandLow() > b.bandLow() ? a.bandLow() : b.bandLow();
    const int high = a.bandHigh() < b.bandHigh() ? a.bandHigh() : b.bandHigh();
    for (int band = low; band <= high; ++band) {
        const SweepEntry *A = a.BandBegin(band), *aEnd = a.BandEnd(band);
        const SweepEntry *B = b.BandBegin(band), *bEnd = b.BandEnd(band);
        if (A == aEnd || B == bEnd) continue;
        if (a.ReachingCount(band) && b.ReachingCount(band)) SweepBand<true>(A, aEnd, B, bEnd, band, visit);
        else SweepBand<false>(A, aEnd, B, bEnd, band, visit);
    }
}

// Every overlapping pair within one group of one band sorted by x.
template <bool kBandCheck, class Visit>
void SweepGroup(const SweepEntry* begin, const SweepEntry* end, int band, Visit& visit) {
    for (const SweepEntry* i = begin; i != end; ++i)
        ForEachMeetingRun<kBandCheck>(*i, i + 1, end, band, [&](const SweepEntry& k) { visit(*i, k); });
}

// Every overlapping pair within one list; the band is tested only where two boxes of a group
// reach up from lower bands.
template <class Visit>
void SweepSelf(const SweepList& list, Visit&& visit) {
    for (int band = list.bandLow(); band <= list.bandHigh(); ++band) {
        const SweepEntry *begin = list.BandBegin(band), *end = list.BandEnd(band);
        if (list.ReachingCount(band) > 1) SweepGroup<true>(begin, end, band, visit);
        else SweepGroup<false>(begin, end, band, visit);
    }
}

}  // namespace engine
