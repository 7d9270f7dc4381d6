#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneTestUtil.h"
#include "engine/core/internal/AddressSanitizer.h"
#include "engine/scene/Ref.h"

using engine::SceneObject;

// g++ takes Component's destroying operator delete, handed the Component part of a type whose
// Component is not its first base, for a free at an offset into a block.
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"

namespace {

struct Side {
    virtual ~Side() = default;
    int pad = 7;
};
// Its Component part is not at its start, so freeing it must find the whole object.
struct Pooled : Side, engine::Component {
    int value = 0;
};

}  // namespace

// Components of one type sit side by side; a destroyed one keeps its memory to the end of the
// frame, and its slot then goes to the next of its type, which old references never reach.
TEST(ComponentPools, SlotsAreSharedByTypeKeptToTheFrameEndAndReused) {
    SceneFixture f;
    std::vector<Pooled*> made;
    for (int i = 0; i < 4; ++i) made.push_back(&f.scene.CreateObject("o").AddComponent<Pooled>());
    if (!engine::kAddressSanitizer) {
        for (size_t i = 1; i < made.size(); ++i)
            EXPECT_EQ(reinterpret_cast<char*>(made[i]) - reinterpret_cast<char*>(made[i - 1]), sizeof(Pooled));
    }

    Pooled& gone = *made[1];
    gone.value = 41;
    engine::Ref<Pooled> old(&gone);
    engine::Destroy(gone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(gone.destroyed());
    EXPECT_EQ(gone.value, 41) << "freed at the end of the frame, not at the destroy";
    f.Frames(1);

    // One made by the caller comes from the heap and goes back there.
    SceneObject& o = f.scene.CreateObject("heap");
    o.AddComponent(std::make_unique<Pooled>());
    engine::Destroy(o);
    f.Frames(1);

    Pooled& next = f.scene.CreateObject("next").AddComponent<Pooled>();
    if (!engine::kAddressSanitizer) {
        EXPECT_EQ(&next, &gone);
    }
    EXPECT_EQ(next.value, 0);
    EXPECT_FALSE(old) << "a reference to the old component never reaches the new one";
    EXPECT_TRUE(engine::Ref<Pooled>(&next));
    EXPECT_EQ(f.scene.ComponentCount(), 4u);
}
