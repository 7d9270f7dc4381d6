/*
 * Drives the sound, effect and generic object pools on a silent audio backend and checks which
 * items they hand out, take back and refuse. The fixtures build small catalogues and templates in
 * memory and point the pools at them, so no asset files are read. Sounds are started through
 * static calls that reach the pool made by MakeSfxPool, which therefore has to run first. The
 * effect tests must also run GeneratePool before anything can be played.
 */
#include <gtest/gtest.h>

#include "../../engine/scene/SceneTestUtil.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/audio/GameAudio.h"
#include "game/audio/ObjectPool.h"
#include "game/audio/SFXPool.h"
#include "game/audio/VFXPool.h"

namespace {

// Fills the template's root straight from JSON text, without the asset loader. The caller owns the
// result and must keep it while a pool refers to it.
std::unique_ptr<engine::Template> MakeTemplate(const char* rootJson) {
    auto t = std::make_unique<engine::Template>();
    t->root = engine::json::parse(rootJson);
    return t;
}

// Pools are given the addresses of the clip, the data and the templates, so these are fixture
// members rather than locals of a helper.
class PoolsTest : public ::testing::Test, public SceneFixture {
protected:
    std::unique_ptr<engine::Template> emitter =
        MakeTemplate(R"({"name":"Emitter","components":[{"type":"AudioObject"}]})");
    std::unique_ptr<engine::Template> effect = MakeTemplate(R"({"name":"Puff"})");
    engine::AudioClip clip;  // one second
    ::SFXData data;

    PoolsTest() {
        engine::AudioSystem::Use(engine::MakeNullAudioBackend());
        // 1000 samples at 1000 per second make the one-second length that the waits below rely on.
        clip.SetSamples(std::vector<int16_t>(1000), 1000);
    }
    ~PoolsTest() override { engine::AudioSystem::Shutdown(); }

    SFXPool& MakeSfxPool(int poolSize, float pitchStep = 0.f) {
        // Hit has a clip and a volume of 0.7. Coin has a null clip on purpose, to exercise a sound
        // that cannot play.
        data.Entries = {{"Hit", {&clip}, 0.7f, pitchStep}, {"Coin", {nullptr}, 1.f, 0.f}};
        scene.BeginBuild();  // awakes once its fields are set, as a template would
        auto& pool = scene.CreateObject("SFX").AddComponent<SFXPool>();
        pool.SFXData.asset = &data;
        pool.audioObjectTemplate.asset = emitter.get();
        pool.poolSize = poolSize;
        scene.EndBuild(pool.object());
        return pool;
    }
};

TEST_F(PoolsTest, SoundPoolLimitsEachTypeAndClimbsInPitchWhileItOverlaps) {
    SFXPool& pool = MakeSfxPool(2, 0.5f);
    EXPECT_EQ(pool.FreeCount(), 4u);  // never fewer than four emitters
    std::vector<float> pitches;
    for (int i = 0; i < 7; ++i) pitches.push_back(SFXPool::PlaySFX(SFXType::Hit)->source()->pitch);
    // With a step of 0.5, overlapping plays go 1, 1.5, 2, 2.5 and 3, and then stay at 3 however
    // many more are added.
    EXPECT_EQ(pitches, (std::vector<float>{1, 1.5f, 2, 2.5f, 3, 3, 3}));
    EXPECT_EQ(pool.SoundingOf(SFXType::Hit), 6u);  // the seventh stopped the oldest
    EXPECT_EQ(pool.PlayingCount(), 6u);

    Frames(80, 0.02f);  // one frame plus the clip's second of real time
    EXPECT_EQ(pool.PlayingCount(), 0u);
    // Nothing sounds any more, so the pitch starts at 1 again instead of continuing the climb.
    AudioObject* again = SFXPool::PlaySFX(SFXType::Hit);
    EXPECT_FLOAT_EQ(again->source()->pitch, 1.f);
    EXPECT_EQ(again->object().name(), "Hit");
    EXPECT_FLOAT_EQ(again->GetVolume(), 0.7f);

    SFXPool::ReturnAudioObject(*again);
    // The second return must change nothing. An emitter queued twice could later be handed to two
    // sounds at once, and the count below would be 8 instead of 7.
    SFXPool::ReturnAudioObject(*again);
    EXPECT_EQ(again->object().name(), "Free SFX");
    EXPECT_FALSE(again->object().activeSelf());
    EXPECT_EQ(pool.FreeCount(), 7u);  // grew by three for the seven overlapping plays, queued once each
}

TEST_F(PoolsTest, DelayedPlaysHoldATypeBackForItsCooldown) {
    MakeSfxPool(4);
    Frames(100, 0.1f);  // game time 10 s
    EXPECT_NE(SFXPool::PlaySFXDelayed(SFXType::Hit, 1.f), nullptr);
    Frames(5, 0.1f);
    // Only 0.5 s have passed since the first play, inside its cooldown of 1 s. Six more frames
    // make 1.1 s, and the sound is let through again.
    EXPECT_EQ(SFXPool::PlaySFXDelayed(SFXType::Hit, 1.f), nullptr);
    Frames(6, 0.1f);
    EXPECT_NE(SFXPool::PlaySFXDelayed(SFXType::Hit, 1.f), nullptr);
    EXPECT_NE(SFXPool::PlaySFXDelayed(SFXType::Hit, 0.f), nullptr);  // clears the cooldown
    // Accepted in the same frame as the two plays before it, which is possible only because the
    // zero delay removed the cooldown they left.
    EXPECT_NE(SFXPool::PlaySFXDelayed(SFXType::Hit, 1.f), nullptr);
}

TEST_F(PoolsTest, SoundPoolReportsBadDataAndMissingClips) {
    // Created before the calls under test so that it catches their log lines.
    engine::LogCapture log;
    MakeSfxPool(4);
    EXPECT_EQ(SFXPool::PlaySFX(SFXType::Coin), nullptr);
    EXPECT_TRUE(log.Contains("AudioPlayer : PlaySound : Failed : Coin"));

    data.Entries = {{"Nope", {&clip}, 1.f, 0.f}};
    auto& broken = scene.CreateObject("Broken").AddComponent<SFXPool>();
    // This pool is made outside a build, so its fields are not yet set when it awakes. Init is
    // called by hand once they are.
    broken.SFXData.asset = &data;
    broken.audioObjectTemplate.asset = emitter.get();
    broken.Init();
    EXPECT_TRUE(log.Contains("Error! Failed to parse Nopeas SFXType !"));
    // A name that is no SFXType stops the setup before any emitter is made.
    EXPECT_EQ(broken.FreeCount(), 0u);
}

TEST_F(PoolsTest, ParentedSoundFollowsUntilItsTargetIsDeactivated) {
    MakeSfxPool(4);
    auto& zombie = scene.CreateObject("Zombie");
    AudioObject* audio = SFXPool::PlaySFXParented(SFXType::Hit, &zombie, false, 20.f);
    EXPECT_FLOAT_EQ(audio->source()->spatialBlend, 1.f);
    zombie.SetPosition({3, 0, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(audio->object().position().x, 3.f);
    // Deactivated before the move: the sound must stay at x = 3 and not follow the target to 9.
    zombie.SetActive(false);
    zombie.SetPosition({9, 0, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(audio->object().position().x, 3.f);
}

// Adds an effect pool with a catalogue but does not generate it, so that a test can see the state
// before generation.
class VfxPoolTest : public PoolsTest {
protected:
    ::VFXData vfxData;
    VFXPool* pool = nullptr;
    VfxPoolTest() {
        // One entry with two instances: the smallest ring in which a second play gets a different
        // object and a third returns to the first.
        vfxData.Entries = {{"Puff", {effect.get()}, 2}};
        pool = &scene.CreateObject("VFX").AddComponent<VFXPool>();
        pool->VFXData.asset = &vfxData;
    }
};

TEST_F(VfxPoolTest, EffectsComeOutInARingAndIdsReplaceTheirEarlierPlay) {
    EXPECT_EQ(VFXPool::GetVFX(VFXType(0)), nullptr);  // nothing before the pool is generated
    pool->StartRoutine(pool->GeneratePool());
    VFXInstance* a = VFXPool::PlayVFX(VFXType(0), {1, 0, 0}, "hit");
    VFXInstance* b = VFXPool::PlayVFX(VFXType(0), {2, 0, 0}, "hit");
    EXPECT_NE(a, b);
    // Both plays used the id "hit", so the second switched off the first one's effect.
    EXPECT_FALSE(a->Effect->activeSelf());
    EXPECT_TRUE(b->Effect->activeSelf());
    EXPECT_EQ(VFXPool::PlayVFX(VFXType(0), {5, 0, 0}), a);  // the ring comes round again
    VFXPool::StopVFX("hit");
    EXPECT_FALSE(b->Effect->activeSelf());
    // An unknown id must be ignored. There is no value to check, only that the call returns.
    VFXPool::StopVFX("never played");

    auto& zombie = scene.CreateObject("Zombie");
    zombie.SetPosition({4, 2, 0});
    VFXInstance* c = VFXPool::PlayVFX(VFXType(0), zombie);
    // Played on an object, the effect appears one unit above it: (4, 2, 0) becomes (4, 3, 0).
    EXPECT_EQ(c->Effect->position(), glm::vec3(4, 3, 0));
}

TEST_F(VfxPoolTest, ATypeOutsideTheCatalogueIsRefusedWithAnErrorLine) {
    pool->StartRoutine(pool->GeneratePool());
    engine::LogCapture log;
    // Covers the first index past a catalogue of one, a larger one and a negative one, so both
    // ends of the range are checked.
    for (const VFXType type : {VFXType(1), VFXType(int(GameEffect::Confetti)), VFXType(-1)}) {
        EXPECT_EQ(VFXPool::PlayVFX(type, {1, 0, 0}), nullptr) << int(type);
        EXPECT_TRUE(log.Contains("VFXPool: no effect " + std::to_string(int(type)) + " in its catalogue of 1"));
    }
    GameAudio::ShowEffect(GameEffect::CoinBurst, {0, 0, 0});
    EXPECT_TRUE(log.Contains("VFXPool: no effect 3"));
    // Refused plays must leave the pool usable for a valid type.
    EXPECT_NE(VFXPool::PlayVFX(VFXType(0), {1, 0, 0}), nullptr);
}

TEST_F(VfxPoolTest, TheCatalogueNeedsAnEntryForEveryEffectTheGamePlays) {
    // Takes counts on both sides of the limit: too few entries fail the load, exactly enough pass,
    // and an extra one does no harm.
    for (const size_t count : {size_t(1), size_t(4), kGameEffectNames.size(), kGameEffectNames.size() + 1}) {
        vfxData.Entries.assign(count, {"Puff", {effect.get()}, 2});
        engine::LoadContext ctx{"audio/vfx_data.json"};
        vfxData.OnLoaded(ctx);
        EXPECT_EQ(ctx.ok(), count >= kGameEffectNames.size()) << count;
        if (count == 4) {
            ASSERT_FALSE(ctx.errors().empty());
            EXPECT_NE(ctx.errors()[0].find("audio/vfx_data.json: /Entries: expected"), std::string::npos);
            EXPECT_NE(ctx.errors()[0].find("none for WallDust, Confetti"), std::string::npos) << ctx.errors()[0];
        }
    }
}

TEST_F(PoolsTest, ObjectPoolKeepsAtLeastOneItemAndTakesItemsBackOnce) {
    auto& controller = scene.CreateObject("Pools").AddComponent<PoolSystem::PoolController>();
    std::unique_ptr<engine::Template> itemTemplate =
        MakeTemplate(R"({"name":"Thing","components":[{"type":"AudioObject"}]})");
    PoolSystem::ObjectPool<AudioObject> pool(&controller, itemTemplate.get(), 0);
    // A size of 0 was asked for, yet one item exists.
    ASSERT_EQ(pool.items().size(), 1u);
    AudioObject* first = pool.Get();
    EXPECT_EQ(first->object().name(), "Item");
    AudioObject* second = pool.Get();  // grows by one
    EXPECT_NE(first, second);
    pool.Return(*first);
    pool.Return(*first);
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(first->object().name(), "Free AudioObject");
    pool.Reset();
    // The second item was never returned, so Reset must collect it along with the one already
    // free.
    EXPECT_EQ(pool.FreeCount(), 2u);
    for (AudioObject* item : pool.items()) EXPECT_FALSE(item->object().activeSelf());

    PoolSystem::ObjectPool<AudioObject> empty(&controller, nullptr, 3);
    // Without a template there is nothing to copy, so Get gives null even though three items were
    // asked for.
    EXPECT_EQ(empty.Get(), nullptr);
}

}  // namespace
