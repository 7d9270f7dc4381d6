#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/Random.h"
#include "engine/physics/internal/Broadphase.h"

using engine::SweepEntry;
using engine::SweepList;

namespace {

bool Overlap(const SweepEntry& a, const SweepEntry& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY && a.minZ <= b.maxZ &&
           b.minZ <= a.maxZ;
}

std::pair<int, int> Ordered(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

// Boxes of every height (many reaching over one or several band edges) walking along x and
// jumping between bands: after each sort the sweeps find exactly the overlapping pairs, each
// once, and every band holds its boxes by left edge, ties by serial.
TEST(BroadphaseTest, SweepsFindEveryOverlapOnceWithBoxesSpanningBands) {
    engine::Random rng(7);
    SweepList list, other;
    std::vector<engine::Bounds> boxes;
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 extents{rng.Range(0.1f, 1.f), rng.Range(0.1f, i % 10 == 0 ? 9.f : 2.f), rng.Range(0.2f, 1.f)};
        boxes.push_back({{rng.Range(0.f, 40.f), rng.Range(-6.f, 14.f), rng.Range(-1.f, 1.f)}, extents});
        (i % 3 ? list : other).Add(i, uint32_t(i + 1), boxes.back());
    }
    for (int step = 0; step < 20; ++step) {
        for (SweepList* l : {&list, &other}) {
            for (SweepEntry& e : l->entries) {
                engine::Bounds& b = boxes[e.slot];
                b.center.x += rng.Range(-0.3f, 0.3f);
                if (rng.Value() < 0.05f) b.center.y += rng.Range(-5.f, 5.f);
                SweepList::SetBounds(e, b);
            }
            l->Sort();
            for (int band = l->bandLow(); band <= l->bandHigh(); ++band)
                for (const SweepEntry* e = l->BandBegin(band); e + 1 < l->BandEnd(band); ++e)
                    ASSERT_TRUE(e[0].minX < e[1].minX || (e[0].minX == e[1].minX && e[0].serial < e[1].serial));
        }
        std::multiset<std::pair<int, int>> found, expected;
        engine::SweepSelf(list,
                          [&](const SweepEntry& a, const SweepEntry& b) { found.insert(Ordered(a.slot, b.slot)); });
        engine::SweepPairs(list, other,
                           [&](const SweepEntry& a, const SweepEntry& b) { found.insert(Ordered(a.slot, b.slot)); });
        for (size_t i = 0; i < list.entries.size(); ++i) {
            for (size_t k = i + 1; k < list.entries.size(); ++k)
                if (Overlap(list.entries[i], list.entries[k]))
                    expected.insert(Ordered(list.entries[i].slot, list.entries[k].slot));
            for (const SweepEntry& o : other.entries)
                if (Overlap(list.entries[i], o)) expected.insert(Ordered(list.entries[i].slot, o.slot));
        }
        ASSERT_EQ(found, expected) << "step " << step;
    }
}

}  // namespace
