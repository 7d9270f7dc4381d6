#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

// Boxes walking along x and jumping between bands: after each sort the sweeps find exactly the
// overlapping pairs, each once, and every band holds its boxes by left edge, ties by serial. The
// tall scene has boxes of every height (many reaching over one or several band edges, so pairs
// of two boxes from lower bands occur); in the flat one every box stays inside one band, so the
// sorted list is the groups.
TEST(BroadphaseTest, SweepsFindEveryOverlapOnceWithBoxesSpanningBandsOrNot) {
    for (const bool tall : {true, false}) {
        SCOPED_TRACE(tall ? "tall" : "flat");
        engine::Random rng(7);
        SweepList list, other;
        std::vector<engine::Bounds> boxes;
        for (int i = 0; i < 300; ++i) {
            const float height = tall ? rng.Range(0.1f, i % 10 == 0 ? 9.f : 2.f) : rng.Range(0.1f, 1.f);
            const float y = tall ? rng.Range(-6.f, 14.f) : SweepList::kBandHeight * (rng.Range(-1, 4) + 0.5f);
            boxes.push_back({{rng.Range(0.f, 40.f), y, rng.Range(-1.f, 1.f)},
                             {rng.Range(0.1f, 1.f), height, rng.Range(0.2f, 1.f)}});
            (i % 3 ? list : other).Add(i, uint32_t(i + 1), boxes.back());
        }
        for (int step = 0; step < 20; ++step) {
            for (SweepList* l : {&list, &other}) {
                for (SweepEntry& e : l->entries) {
                    engine::Bounds& b = boxes[e.slot];
                    b.center.x += rng.Range(-0.3f, 0.3f);
                    if (rng.Value() < 0.05f)
                        b.center.y += tall ? rng.Range(-5.f, 5.f) : SweepList::kBandHeight * float(rng.Range(-1, 2));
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
            engine::SweepPairs(
                list, other, [&](const SweepEntry& a, const SweepEntry& b) { found.insert(Ordered(a.slot, b.slot)); });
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
}

// Colliders join a list between steps while queries read its last sort: the groups stay those of
// the sort, also when the joins move the entries (flat boxes, whose groups are the entries).
TEST(BroadphaseTest, JoinsAfterASortLeaveItsGroupsAsTheyWere) {
    SweepList list;
    for (int i = 0; i < 8; ++i) list.Add(i, uint32_t(i + 1), {{float(i), 2.f, 0.f}, {0.5f, 0.5f, 0.5f}});
    list.Sort();
    for (int i = 8; i < 1000; ++i) list.Add(i, uint32_t(i + 1), {{float(i % 8), 2.f, 0.f}, {0.5f, 0.5f, 0.5f}});
    std::vector<int> seen;
    list.ForEachMeeting({-10.f, -10.f, -10.f}, {10.f, 10.f, 10.f},
                        [&](const SweepEntry& e) { seen.push_back(e.slot); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Boxes meet in y and z when their extents overlap or touch, on each of the four sides; a NaN
// extent meets nothing, and zeros of either sign are equal.
TEST(BroadphaseTest, BoxesMeetInYAndZWhenTheyOverlapOrTouch) {
    const float nan = std::nanf("");
    auto entry = [](float minY, float maxY, float minZ, float maxZ) {
        SweepEntry e{};
        e.minY = minY, e.maxY = maxY, e.minZ = minZ, e.maxZ = maxZ;
        return e;
    };
    const SweepEntry unit = entry(0.f, 1.f, 0.f, 1.f);
    const std::pair<SweepEntry, bool> cases[] = {
        {entry(0.5f, 2.f, 0.5f, 2.f), true},    {entry(1.f, 2.f, 0.f, 1.f), true},
        {entry(-1.f, 0.f, 0.f, 1.f), true},     {entry(0.f, 1.f, 1.f, 2.f), true},
        {entry(0.f, 1.f, -1.f, -0.f), true},    {entry(1.01f, 2.f, 0.f, 1.f), false},
        {entry(-1.f, -0.01f, 0.f, 1.f), false}, {entry(0.f, 1.f, 1.01f, 2.f), false},
        {entry(0.f, 1.f, -1.f, -0.01f), false}, {entry(nan, 1.f, 0.f, 1.f), false},
        {entry(0.f, 1.f, 0.f, nan), false},     {entry(-10.f, 10.f, -10.f, 10.f), true},
    };
    for (const auto& [other, meets] : cases) {
        EXPECT_EQ(engine::NeighbourTest(unit).MeetsInBand<false>(other, 0), meets) << other.minY << " " << other.minZ;
        EXPECT_EQ(engine::NeighbourTest(other).MeetsInBand<false>(unit, 0), meets) << other.minY << " " << other.minZ;
    }
}

// Heights map to bands of 4 m with band 64 starting at 0; beyond the world's range the end
// bands take all, and a NaN height (bad data) lands in the lowest band rather than anywhere.
TEST(BroadphaseTest, HeightsOutsideTheBandsClampToTheEndsAndNaNToTheLowest) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::pair<float, int> cases[] = {
        {0.f, 64},  {3.99f, 64},   {4.f, 65},    {-0.01f, 63}, {-256.f, 0}, {-1e30f, 0},
        {-kInf, 0}, {763.9f, 254}, {764.f, 255}, {1e30f, 255}, {kInf, 255}, {std::nanf(""), 0},
    };
    for (const auto& [y, band] : cases) EXPECT_EQ(SweepList::BandOf(y), band) << "y " << y;
}

}  // namespace
