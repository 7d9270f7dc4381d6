/*
 * Gives a clip its 16-bit mono samples, from a WAV file or from synthesized layers. The fields
 * registered at the end are read first; OnLoaded then checks them and fills samples_. If both
 * sources are given, the WAV file is used and the layers are ignored. Code can also supply samples
 * directly through SetSamples.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/assets/Reflect.h"
#include "engine/audio/internal/Synth.h"

namespace engine {
namespace {

// Copying the bytes works at any alignment, which matters as chunks need not start on a multiple
// of 4. The caller must make sure that 4 bytes are there.
uint32_t Le32(const std::string& s, size_t at) {
    uint32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}
uint16_t Le16(const std::string& s, size_t at) {
    uint16_t v;
    std::memcpy(&v, s.data() + at, 2);
    return v;
}

// 16-bit PCM, mono or stereo (mixed down); false with the reason in expected otherwise.
bool ParseWav(const std::string& data, std::vector<int16_t>& out, int& rate, std::string& expected) {
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) {
        expected = "a RIFF WAVE file";
        return false;
    }
    int channels = 0, bits = 0;
    // Walks the chunks that follow the 12-byte header, going on only while a whole 8-byte chunk
    // header is left. Unknown chunks are stepped over.
    for (size_t at = 12; at + 8 <= data.size();) {
        const std::string id = data.substr(at, 4);
        const size_t size = Le32(data, at + 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than the file holds ends the walk, so the reads below
        // stay inside data.
        if (body + size > data.size()) break;
        if (id == "fmt " && size >= 16) {
            channels = Le16(data, body + 2);
            rate = int(Le32(data, body + 4));
            bits = Le16(data, body + 14);
        } else if (id == "data") {
            // bits stays 0 until a fmt chunk is read, so a data chunk that comes first is refused
            // here too.
            if (bits != 16 || channels < 1 || channels > 2 || rate <= 0) {
                expected = "16-bit PCM with one or two channels";
                return false;
            }
            // A stereo frame takes 4 bytes, so 10 bytes make 2 frames and the odd 2 at the end are
            // dropped.
            const size_t frames = size / (2 * size_t(channels));
            out.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                // Added as int because two samples can exceed 16 bits: 30000 and 20000 make 50000,
                // and their mean of 25000 fits again.
                int sum = 0;
                for (int c = 0; c < channels; ++c) sum += int16_t(Le16(data, body + (f * channels + c) * 2));
                out[f] = int16_t(sum / channels);
            }
            return true;
        }
        // Chunks are padded to an even length, and the pad byte is not part of size: a chunk of 5
        // bytes moves at by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    expected = "a fmt chunk followed by a data chunk";
    return false;
}

}  // namespace

void AudioClip::OnLoaded(LoadContext& ctx) {
    // Tests the authored rate, or the default. For a WAV clip the file's own rate replaces it
    // afterwards.
    if (sampleRate < 8000 || sampleRate > 96000) {
        ctx.Fail("sampleRate", "a sample rate between 8000 and 96000");
        return;
    }
    if (!wav.empty()) {
        std::string data, expected;
        if (!Assets::ReadText(wav, data)) {
            ctx.Fail("wav", "a readable WAV file inside the asset folder");
            return;
        }
        if (!ParseWav(data, samples_, sampleRate, expected)) ctx.Fail("wav", expected);
        return;
    }
    if (layers.empty()) {
        ctx.Fail("layers", "at least one layer, or a wav file");
        return;
    }
    // Goes through all the layers even after an error, so one load reports every bad value with
    // its layer index.
    for (size_t i = 0; i < layers.size(); ++i) {
        const SynthLayer& l = layers[i];
        LoadContext::Scope at(ctx, "layers");
        LoadContext::Scope index(ctx, i);
        if (l.duration <= 0.f || l.duration > 60.f) ctx.Fail("duration", "a duration in (0, 60] seconds");
        if (l.frequency <= 0.f || l.frequency > 20000.f) ctx.Fail("frequency", "a frequency in (0, 20000] Hz");
        if (l.notes.size() > 4096 || l.noteLength <= 0.f) ctx.Fail("notes", "at most 4096 notes of positive length");
    }
    // Synthesis runs only once the limits above hold for each layer.
    if (ctx.ok()) samples_ = Synthesize(layers, sampleRate);
}

// Replaces the samples and stores rate as given; layers and wav are left alone.
void AudioClip::SetSamples(std::vector<int16_t> samples, int rate) {
    samples_ = std::move(samples);
    sampleRate = rate;
}

// Names stand for values by position, so they must follow the order of the Wave enum.
ENGINE_ENUM(SynthLayer::Wave, "Sine", "Square", "Saw", "Triangle", "Noise");
// The strings are the keys authors write, and a key not listed here is reported as an error, so
// renaming one breaks existing assets.
ENGINE_STRUCT(SynthLayer) {
    t.Field("wave", &SynthLayer::wave);
    t.Field("start", &SynthLayer::start);
    t.Field("duration", &SynthLayer::duration);
    t.Field("frequency", &SynthLayer::frequency);
    t.Field("frequencyEnd", &SynthLayer::frequencyEnd);
    t.Field("volume", &SynthLayer::volume);
    t.Field("attack", &SynthLayer::attack);
    t.Field("decay", &SynthLayer::decay);
    t.Field("sustain", &SynthLayer::sustain);
    t.Field("release", &SynthLayer::release);
    t.Field("vibrato", &SynthLayer::vibrato);
    t.Field("notes", &SynthLayer::notes);
    t.Field("noteLength", &SynthLayer::noteLength);
}
ENGINE_ASSET(AudioClip, engine::Asset) {
    t.Field("layers", &AudioClip::layers);
    t.Field("wav", &AudioClip::wav);
    t.Field("sampleRate", &AudioClip::sampleRate);
}

}  // namespace engine
