#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// One voice of a synthesised clip: a waveform with a pitch sweep and an ADSR envelope, or a run
// of notes (MIDI numbers, 0 = rest) of noteLength each.
struct SynthLayer {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    Wave wave = Wave::Sine;
    float start = 0.f;          // seconds into the clip
    float duration = 0.2f;      // seconds (ignored when notes are given)
    float frequency = 440.f;    // Hz at the start
    float frequencyEnd = -1.f;  // Hz at the end; < 0 keeps the start frequency
    float volume = 0.5f;
    float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.08f;  // seconds / level
    float vibrato = 0.f;                                                    // depth in semitones at 6 Hz
    std::vector<int> notes;
    float noteLength = 0.25f;
};

// A sound: synthesised at load from layers, or read from a PCM WAV file under assets/.
//   {"type": "AudioClip", "layers": [{"wave": "Square", "frequency": 880, ...}]}
//   {"type": "AudioClip", "wav": "audio/hit.wav"}
class AudioClip : public Asset {
public:
    std::vector<SynthLayer> layers;
    std::string wav;
    int sampleRate = 22050;

    void OnLoaded(LoadContext& ctx) override;
    // Mono samples; built in code for tests or generated data.
    void SetSamples(std::vector<int16_t> samples, int rate);
    const std::vector<int16_t>& samples() const { return samples_; }
    float length() const { return sampleRate > 0 ? float(samples_.size()) / float(sampleRate) : 0.f; }
    // Backend buffer id, made on first play.
    uint32_t bufferId = 0;

private:
    std::vector<int16_t> samples_;
};

}  // namespace engine
