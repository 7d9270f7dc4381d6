/*
 * Drives a ParticleSystem by hand with fixed time steps and checks how many particles live, how
 * they look and when the system counts as playing. The fixture takes chance and motion out of the
 * defaults, and a test sets the fields it cares about before Play, which emits the first burst at
 * once. Time passes only through Run, so directly after Play the particles still have age zero.
 */
#include <gtest/gtest.h>

#include "../scene/SceneTestUtil.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test, public SceneFixture {
protected:
    ParticleSystem& system = scene.CreateObject("Effect").AddComponent<ParticleSystem>();

    void SetUp() override {
        // A range with equal ends leaves one possible value, so lifetimes are exactly one second
        // and ages can be worked out by counting steps.
        system.startLifetime = {1.f, 1.f};
        system.startSpeed = {0.f, 0.f};
        system.gravityModifier = 0.f;
    }
    void Run(float seconds, float step = 0.25f) {
        // The small slack keeps rounding in the summed t from adding a step. With the default
        // step, Run(0.75f) simulates at t = 0, 0.25 and 0.5, which is three steps.
        for (float t = 0.f; t < seconds - 1e-4f; t += step) system.Simulate(step);
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenStops) {
    system.burstCount = 12;
    EXPECT_FALSE(system.isPlaying());
    system.Play();
    EXPECT_EQ(system.particleCount(), 12);
    EXPECT_TRUE(system.isPlaying());
    Run(0.75f);
    EXPECT_EQ(system.particleCount(), 12);
    // The age now equals the lifetime of one second, and a particle must be gone at that point,
    // not one step later.
    Run(0.25f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying()) << "done once emission ended and the last particle died";
}

// Storage is held only while playing: the buffer holds maxParticles from the first particle
// (emitting never grows it), goes back when the system falls idle and serves the next one.
TEST_F(ParticleSystemTest, HoldsParticleStorageOnlyWhilePlaying) {
    system.burstCount = 4;
    EXPECT_EQ(system.particles().capacity(), 0u);
    system.Play();
    EXPECT_GE(system.particles().capacity(), static_cast<size_t>(system.maxParticles));
    const ParticleSystem::Particle* storage = system.particles().data();
    // Four particles are alive already, so this asks for more than there is room for; the buffer
    // must stay where it is all the same.
    system.Emit(system.maxParticles);
    EXPECT_EQ(system.particles().data(), storage);
    Run(1.f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particles().capacity(), 0u);

    ParticleSystem& other = scene.CreateObject("Other").AddComponent<ParticleSystem>();
    other.Play();
    // The same address shows that the buffer released by the first system is handed to the next
    // one that plays.
    EXPECT_EQ(other.particles().data(), storage);
    other.Stop();
    EXPECT_EQ(other.particles().data(), storage) << "kept while its particles live";
    other.Clear();
    EXPECT_EQ(other.particles().capacity(), 0u);
}

TEST_F(ParticleSystemTest, RateEmitsOverTheDurationOnly) {
    system.burstCount = 0;
    system.rateOverTime = 8.f;
    system.duration = 1.f;
    system.startLifetime = {10.f, 10.f};
    system.Play();
    // Four steps of 0.25 s at 8 per second give 2 particles each, 8 in all. The lifetime of 10 s
    // keeps any from dying, so the count equals what was emitted.
    Run(1.f);
    EXPECT_EQ(system.particleCount(), 8);
    EXPECT_FALSE(system.isEmitting());
    Run(1.f);
    EXPECT_EQ(system.particleCount(), 8);
}

TEST_F(ParticleSystemTest, LoopingBurstsEveryCycleUntilStopped) {
    system.looping = true;
    system.duration = 0.5f;
    system.burstCount = 3;
    system.startLifetime = {10.f, 10.f};
    system.Play();
    // Cycles of 0.5 s end at 0.5 and 1.0, so there are 3 bursts of 3 particles.
    Run(1.f);
    EXPECT_EQ(system.particleCount(), 9) << "the first burst and one per completed cycle";
    system.Stop();
    Run(1.f);
    EXPECT_EQ(system.particleCount(), 9);
    EXPECT_TRUE(system.isPlaying()) << "live particles keep it playing";
}

TEST_F(ParticleSystemTest, CapsAtMaxParticles) {
    system.maxParticles = 5;
    system.burstCount = 50;
    system.Play();
    EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleSystemTest, GravitySizeAndColourFollowTheAge) {
    system.burstCount = 1;
    system.gravityModifier = 1.f;
    system.startSize = {0.4f, 0.4f};
    system.endSizeScale = 0.f;
    system.startColor = {1.f, 0.f, 0.f, 1.f};
    system.endColor = {0.f, 0.f, 1.f, 0.f};
    system.radius = 0.f;
    system.Play();
    // Half of the lifetime has passed, so values lie midway: the size is 0.4 * 0.5 = 0.2, red
    // falls from 1 to 0.5 and alpha likewise.
    Run(0.5f);
    ASSERT_EQ(system.particleCount(), 1);
    const auto& p = system.particles()[0];
    EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity * 0.5f, 1e-4f);
    EXPECT_LT(p.position.y, 0.f);
    EXPECT_NEAR(system.SizeOf(p), 0.2f, 1e-5f);
    const engine::Color c = system.ColorOf(p);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, PaletteTintsEachParticleWithOneOfItsColours) {
    const engine::Color red{1.f, 0.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
    system.burstCount = 60;
    system.palette = {red, blue};
    // White leaves the palette colour unchanged when multiplied, so at age zero ColorOf can be
    // compared exactly.
    system.startColor = engine::Color::White();
    system.endColor = {1.f, 1.f, 1.f, 0.f};
    system.Play();
    int reds = 0, blues = 0;
    for (const auto& p : system.particles()) {
        const engine::Color c = system.ColorOf(p);
        // The comparison counts as 0 or 1, so the two sums reach 60 only if no particle shows a
        // mixed colour.
        reds += c == red;
        blues += c == blue;
    }
    EXPECT_EQ(reds + blues, 60) << "every particle shows a palette colour";
    EXPECT_GT(reds, 0);
    EXPECT_GT(blues, 0);
    Run(0.5f);
    EXPECT_NEAR(system.ColorOf(system.particles()[0]).a, 0.5f, 1e-5f) << "the fade still applies";
}

TEST_F(ParticleSystemTest, ConeSendsParticlesAlongTheObjectsUp) {
    system.burstCount = 40;
    system.startSpeed = {1.f, 1.f};
    system.coneAngle = 10.f;
    system.object().SetLocalEulerAngles({0.f, 0.f, -90.f});  // up turned to +x
    system.Play();
    // The speed is 1, so x is the cosine of the angle to the axis. At 10 degrees that is about
    // 0.985, just above the limit.
    for (const auto& p : system.particles()) EXPECT_GT(p.velocity.x, 0.98f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeReplaysOnEveryActivation) {
    auto& pooled = scene.CreateObject("Pooled");
    // The object is inactive before the component is added, so the fields below are set before the
    // activation that reads them.
    pooled.SetActive(false);
    auto& fx = pooled.AddComponent<ParticleSystem>();
    fx.playOnAwake = true;
    fx.burstCount = 4;
    fx.startLifetime = {10.f, 10.f};
    pooled.SetActive(true);
    EXPECT_EQ(fx.particleCount(), 4);
    pooled.SetActive(false);
    EXPECT_FALSE(fx.isPlaying()) << "deactivating ends the showing";
    pooled.SetActive(true);
    // No time has been simulated and lifetimes are 10 s, so particles kept from the first showing
    // would make this 8.
    EXPECT_EQ(fx.particleCount(), 4) << "a fresh burst, none left from before";
}

}  // namespace
