/*
 * Covers audio clips, sources, mixer groups and the spread calculation without needing a sound
 * device. The fixture points the asset system at a temporary directory and starts the audio system
 * on the null backend. Clip tests write JSON and WAV files there and load them by name, while
 * source tests hand a clip or mixer group straight to a component and move time on with Tick. The
 * spread test needs no fixture, because it works on plain vectors.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>

#include "../scene/SceneTestUtil.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/internal/Spread.h"
#include "../../support/TempDir.h"

namespace {

class AudioTest : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-audio-test"};
    void SetUp() override {
        engine::Assets::SetRoot(dir);
        engine::Assets::Clear();
        engine::AudioSystem::Use(engine::MakeNullAudioBackend());
    }
    void TearDown() override { engine::AudioSystem::Shutdown(); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // Advances playback in 10 ms steps until the float sum reaches the wanted time. Rounding can
    // add or drop a step, so callers should keep their checks a few steps away from an exact end
    // time.
    void Tick(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) engine::AudioSystem::Update(0.01f);
    }
};

// A layer ends at its start plus its duration, so the noise layer ends at 0.1 + 0.4 = 0.5 s and
// outlasts the square one. In the tune, four notes of 0.125 s also make 0.5 s; the 0 entry takes
// up its time like the others.
TEST_F(AudioTest, SynthesisedClipHasTheLengthOfItsLongestLayer) {
    Write("beep.json", R"({"type":"AudioClip","sampleRate":10000,"layers":[
        {"wave":"Square","duration":0.25},{"wave":"Noise","start":0.1,"duration":0.4}]})");
    Write("tune.json", R"({"type":"AudioClip","layers":[{"notes":[60,0,64,67],"noteLength":0.125}]})");
    auto* beep = engine::Assets::Get<engine::AudioClip>("beep.json");
    auto* tune = engine::Assets::Get<engine::AudioClip>("tune.json");
    ASSERT_TRUE(beep && tune);
    EXPECT_NEAR(beep->length(), 0.5f, 0.001f);
    EXPECT_NEAR(tune->length(), 0.5f, 0.001f);
}

TEST_F(AudioTest, BadClipsAreRefusedWithTheirField) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"type":"AudioClip"})", "bad.json: /layers: expected at least one layer, or a wav file"},
        {R"({"type":"AudioClip","layers":[{"duration":-1}]})", "bad.json: /layers/0/duration: expected a duration"},
        {R"({"type":"AudioClip","wav":"missing.wav"})", "bad.json: /wav: expected a readable WAV file"},
        {R"({"type":"AudioClip","wav":"junk.wav"})", "bad.json: /wav: expected a RIFF WAVE file"},
    };
    Write("junk.wav", "not a wave file at all");
    for (const auto& c : cases) {
        engine::Assets::Clear();
        Write("bad.json", c.text);
        // A fresh context for each case keeps errors()[0] from being an error of the case before.
        engine::LoadContext ctx{"bad.json"};
        EXPECT_EQ(engine::Assets::Load<engine::AudioClip>("bad.json", ctx), nullptr) << c.text;
        ASSERT_FALSE(ctx.errors().empty()) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on with more detail.
        EXPECT_EQ(ctx.errors()[0].rfind(c.message, 0), 0u) << ctx.errors()[0];
    }
}

TEST_F(AudioTest, ReadsSixteenBitWavesAndMixesStereoDown) {
    std::string wav = "RIFF____WAVEfmt ";
    auto put32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    // The format chunk in file order: 16 bytes long, PCM, two channels, 8000 frames a second,
    // 32000 bytes a second, 4 bytes a frame and 16 bits a sample.
    put32(16), put16(1), put16(2), put32(8000), put32(32000), put16(4), put16(16);
    wav += "data";
    put32(8000 * 4);  // one second of stereo frames
    // Left and right differ so that the mix shows: (1000 + 3000) / 2 = 2000, where taking one
    // channel alone would give 1000 or 3000.
    for (int i = 0; i < 8000; ++i) put16(1000), put16(3000);
    Write("tone.wav", wav);
    Write("tone.json", R"({"type":"AudioClip","wav":"tone.wav"})");
    auto* clip = engine::Assets::Get<engine::AudioClip>("tone.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 1.f, 1e-4f);
    EXPECT_EQ(clip->samples()[10], 2000);
}

TEST_F(AudioTest, SourcePlaysForItsLengthOverPitchAndStopsWhenDeactivated) {
    engine::AudioClip clip;
    clip.SetSamples(std::vector<int16_t>(22050), 22050);  // one second
    auto& obj = scene.CreateObject("emitter");
    auto& source = obj.AddComponent<engine::AudioSource>();
    source.clip.asset = &clip;
    // At double pitch the one-second clip lasts 0.5 s, so the checks at about 0.45 s and 0.55 s
    // fall on either side of its end.
    source.pitch = 2.f;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Tick(0.45f);
    EXPECT_TRUE(source.isPlaying());
    Tick(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 0u);

    source.loop = true;
    source.Play();
    // Three seconds is about six passes of the clip, so only looping can keep the source playing.
    Tick(3.f);
    EXPECT_TRUE(source.isPlaying());
    obj.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();  // inactive sources stay silent
    EXPECT_FALSE(source.isPlaying());
}

// The gain is the product of source and group volume, 0.8 * 0.5 = 0.4, and either mute alone
// brings it to zero. The group is changed after it was assigned, so gain() has to follow its
// present state.
TEST_F(AudioTest, MixerGroupAndMuteScaleTheGain) {
    engine::AudioMixerGroup music;
    music.volume = 0.5f;
    auto& source = scene.CreateObject("music").AddComponent<engine::AudioSource>();
    source.volume = 0.8f;
    source.outputAudioMixerGroup.asset = &music;
    EXPECT_FLOAT_EQ(source.gain(), 0.4f);
    music.muted = true;
    EXPECT_FLOAT_EQ(source.gain(), 0.f);
    music.muted = false;
    source.mute = true;
    EXPECT_FLOAT_EQ(source.gain(), 0.f);
}

}  // namespace

TEST(AudioSpread, WiderSpreadsTurnTowardsAheadAndKeepTheDistance) {
    const glm::vec3 ahead(0.f, 0.f, -1.f);
    const glm::vec3 right(10.f, 0.f, 0.f);
    EXPECT_EQ(engine::SpreadOffset(right, ahead, 0.f), right);
    const glm::vec3 full = engine::SpreadOffset(right, ahead, 360.f);
    EXPECT_NEAR(full.x, 0.f, 1e-4f);
    EXPECT_NEAR(full.z, -10.f, 1e-4f);
    const glm::vec3 half = engine::SpreadOffset(right, ahead, 180.f);
    EXPECT_NEAR(glm::length(half), 10.f, 1e-4f);
    EXPECT_GT(half.x, 0.f);
    EXPECT_LT(half.x, 10.f);
    // Straight behind at full spread: no direction in between, the sound comes from ahead.
    const glm::vec3 behind = engine::SpreadOffset(glm::vec3(0.f, 0.f, 4.f), ahead, 360.f);
    EXPECT_NEAR(behind.z, -4.f, 1e-4f);
}
