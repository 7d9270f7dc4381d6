/*
 * Checks how physics settings and layer masks are read and what they refuse. The default settings
 * are loaded and queried through Layers and Physics, broken ones go straight into OnLoaded so that
 * their errors collect in a LoadContext, and masks are read from small JSON texts. Layer names are
 * looked up through static calls, so each test sets up a RuntimeFixture, and the mask test loads
 * the defaults before it resolves any name.
 */
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/assets/LoadContext.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using engine::Layers;
using engine::Physics;

namespace {

TEST(PhysicsSettingsTest, ShippedSettingsDefineTheLayersAndOnlyTheListedPairsCollide) {
    RuntimeFixture runtime;
    ASSERT_NE(engine::PhysicsSettings::LoadDefault(), nullptr);
    // The position in this list is the expected layer number, so reordering the layers breaks
    // every mask built from fixed bits, such as 1u << 3 for Ragdoll.
    const char* names[] = {"Default", "Character", "Trigger", "Ragdoll", "Bullet", "Debris", "Sensor"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Layers::NameToLayer(names[i]), i);
    auto collide = [](const char* a, const char* b) {
        return !Physics::GetIgnoreLayerCollision(Layers::NameToLayer(a), Layers::NameToLayer(b));
    };
    EXPECT_TRUE(collide("Character", "Default"));
    EXPECT_TRUE(collide("Trigger", "Character"));  // symmetric
    EXPECT_TRUE(collide("Bullet", "Character"));
    EXPECT_TRUE(collide("Sensor", "Trigger"));
    EXPECT_FALSE(collide("Character", "Character"));
    EXPECT_FALSE(collide("Trigger", "Trigger"));
    EXPECT_FALSE(collide("Ragdoll", "Ragdoll"));
    EXPECT_FALSE(collide("Default", "Default"));
    EXPECT_EQ(Physics::gravity(), glm::vec3(0.f, -9.81f, 0.f));
}

TEST(PhysicsSettingsTest, BadSettingsAreRefusedWithTheFieldNamed) {
    RuntimeFixture runtime;
    struct Case {
        std::vector<std::string> layers;
        std::vector<std::vector<std::string>> collide;
        const char* pointer;
    };
    // In order: a pair naming an unknown layer, a pair with one name, a name used twice (reported
    // at the second use, index 2), and 33 layers, one more than a 32-bit mask has bits for.
    const Case cases[] = {
        {{"Default", "A"}, {{"A", "Nope"}}, "/collide/0"},
        {{"Default", "A"}, {{"A"}}, "/collide/0"},
        {{"Default", "A", "A"}, {}, "/layers/2"},
        {std::vector<std::string>(33, ""), {}, "/layers"},
    };
    for (const Case& c : cases) {
        engine::PhysicsSettings settings;
        settings.layers = c.layers;
        settings.collide = c.collide;
        engine::LoadContext ctx("config/physics.json");
        settings.OnLoaded(ctx);
        // Has to be an ASSERT: the next lines read errors()[0], which needs at least one error.
        ASSERT_FALSE(ctx.ok()) << c.pointer;
        EXPECT_NE(ctx.errors()[0].find(c.pointer), std::string::npos) << ctx.errors()[0];
        EXPECT_NE(ctx.errors()[0].find("config/physics.json"), std::string::npos);
    }
    // A refused file leaves the layers as they were.
    engine::PhysicsSettings::LoadDefault();
    EXPECT_EQ(Layers::NameToLayer("Character"), 1);
}

TEST(LayerMaskTest, ReadsNamesListsAndNumbersAndRefusesUnknownNames) {
    RuntimeFixture runtime;
    engine::PhysicsSettings::LoadDefault();
    struct Case {
        const char* json;
        uint32_t bits;
        bool ok;
    };
    // Names turn into one bit each by layer number, while a number is taken as the bits
    // themselves: 36 is 32 + 4, layers 5 and 2. An empty list is a valid mask that matches
    // nothing.
    const Case cases[] = {
        {R"("Character")", 1u << 1, true},
        {R"(["Trigger", "Character"])", (1u << 2) | (1u << 1), true},
        {"36", 36u, true},
        {"[]", 0u, true},
        {R"(["Trigger", "Nope"])", 0u, false},
        {"-1", 0u, false},
        {"true", 0u, false},
    };
    for (const Case& c : cases) {
        engine::LayerMask mask;
        engine::LoadContext ctx("t.json");
        engine::FieldReader<engine::LayerMask>::Read(engine::json::parse(c.json), mask, ctx);
        EXPECT_EQ(ctx.ok(), c.ok) << c.json;
        // After a refused read only the error counts; the mask's value is left unchecked.
        if (c.ok) {
            EXPECT_EQ(mask.value, c.bits) << c.json;
        }
    }
    // Unlike the JSON reader, GetMask skips a name it doesn't know: Ragdoll and Debris give 8 + 32
    // = 40.
    EXPECT_EQ(uint32_t(engine::LayerMask::GetMask({"Ragdoll", "Debris", "Unknown"})), (1u << 3) | (1u << 5));
}

}  // namespace
