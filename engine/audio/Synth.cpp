/*
 * Renders synth layers by adding every note into one float buffer, then converting the sum to
 * 16-bit samples. Synthesize sizes the buffer from the layer that ends last and calls RenderNote
 * once per note, or once for a layer without notes. RenderNote multiplies Wave by Envelope for
 * each sample. One noise state runs through all layers, so changing an early noise layer also
 * changes the noise in later ones.
 */
#include "engine/audio/internal/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTau = 6.28318530718f;

float LayerLength(const SynthLayer& l) { return l.notes.empty() ? l.duration : l.noteLength * float(l.notes.size()); }

// Note 69 is 440 Hz and twelve steps double it, so note 81 gives 880 Hz.
float MidiToHz(int note) { return 440.f * std::pow(2.f, float(note - 69) / 12.f); }

// Envelope of one note of length len at time t.
float Envelope(const SynthLayer& l, float t, float len) {
    float env;
    if (t < l.attack) env = t / std::max(l.attack, 1e-4f);
    else if (t < l.attack + l.decay) env = 1.f - (1.f - l.sustain) * (t - l.attack) / std::max(l.decay, 1e-4f);
    else env = l.sustain;
    // Release fades whatever level the note has reached, inside its length rather than after it.
    // With the default layer (0.2 s long, sustain 0.6, release 0.08) the fade starts at 0.12 s,
    // and at 0.16 s the level is 0.6 * 0.04 / 0.08 = 0.3.
    const float untilEnd = len - t;
    if (untilEnd < l.release) env *= std::max(untilEnd, 0.f) / std::max(l.release, 1e-4f);
    return env;
}

float Wave(SynthLayer::Wave wave, float phase, uint32_t& noise) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case SynthLayer::Wave::Sine: return std::sin(kTau * p);
        case SynthLayer::Wave::Square: return p < 0.5f ? 0.8f : -0.8f;
        case SynthLayer::Wave::Saw: return 2.f * p - 1.f;
        case SynthLayer::Wave::Triangle: return 4.f * std::abs(p - 0.5f) - 1.f;
        case SynthLayer::Wave::Noise:
            // Xorshift step: the state must never be zero, or it would stay zero.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return float(noise) / 2147483648.f - 1.f;
    }
    return 0.f;
}

void RenderNote(const SynthLayer& l, float start, float len, float f0, float f1, int rate, std::vector<float>& mix,
                uint32_t& noise) {
    const size_t first = size_t(std::max(0.f, start) * float(rate));
    const size_t count = size_t(len * float(rate));
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = float(i) / float(rate);
        float f = f0 + (f1 - f0) * (t / std::max(len, 1e-4f));
        if (l.vibrato > 0.f) f *= std::pow(2.f, l.vibrato * std::sin(kTau * 6.f * t) / 12.f);
        // Summing the phase step by step keeps the wave continuous while sweep and vibrato change
        // the frequency; computing it as f * t would bend the pitch wrongly.
        phase += double(f) / double(rate);
        mix[first + i] += l.volume * Envelope(l, t, len) * Wave(l.wave, float(phase), noise);
    }
}

}  // namespace

std::vector<int16_t> Synthesize(const std::vector<SynthLayer>& layers, int sampleRate) {
    float total = 0.f;
    for (const auto& l : layers) total = std::max(total, l.start + LayerLength(l));
    // The extra sample keeps the buffer from being empty even without layers.
    std::vector<float> mix(size_t(total * float(sampleRate)) + 1, 0.f);
    uint32_t noise = 0x12345678u;
    for (const auto& l : layers) {
        if (l.notes.empty()) {
            const float f1 = l.frequencyEnd < 0.f ? l.frequency : l.frequencyEnd;
            RenderNote(l, l.start, l.duration, l.frequency, f1, sampleRate, mix, noise);
            continue;
        }
        for (size_t n = 0; n < l.notes.size(); ++n) {
            // A rest adds nothing but still takes its time, because each start comes from the
            // index n.
            if (l.notes[n] <= 0) continue;
            const float hz = MidiToHz(l.notes[n]);
            RenderNote(l, l.start + l.noteLength * float(n), l.noteLength, hz, hz, sampleRate, mix, noise);
        }
    }
    std::vector<int16_t> out(mix.size());
    // Overlapping layers can sum past full scale, so the mix is clipped before the cast, where a
    // larger value would not fit in 16 bits.
    for (size_t i = 0; i < mix.size(); ++i) out[i] = int16_t(std::clamp(mix[i], -1.f, 1.f) * 32000.f);
    return out;
}

}  // namespace engine
