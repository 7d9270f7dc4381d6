/*
 * Times sounds without playing them, so sources still finish when there is no output device. A
 * voice id is its slot index plus one, which leaves 0 to mean no voice. Play sets the time left,
 * Tick counts it down, and IsPlaying reports the result.
 */
#include <algorithm>

#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    uint32_t CreateBuffer(const std::vector<int16_t>&, int) override { return ++buffers_; }
    uint32_t CreateVoice() override {
        for (size_t i = 0; i < voices_.size(); ++i)
            if (!voices_[i].used) {
                // Reusing a freed slot resets its other fields, so nothing of the previous owner's
                // state carries over.
                voices_[i] = Voice{true};
                return uint32_t(i + 1);
            }
        voices_.push_back(Voice{true});
        return uint32_t(voices_.size());
    }
    void DestroyVoice(uint32_t v) override {
        if (Voice* voice = At(v)) *voice = Voice{};
    }
    void Play(uint32_t v, uint32_t, float length, const VoiceParams& p) override {
        if (Voice* voice = At(v)) {
            voice->playing = length > 0.f;
            // Pitch shortens or stretches the sound: a 2 s clip at pitch 2 lasts 1 s. The floor of
            // 0.01 avoids dividing by zero or a negative pitch.
            voice->remaining = length / std::max(p.pitch, 0.01f);
            voice->loop = p.loop;
        }
    }
    void Update(uint32_t v, const VoiceParams& p) override {
        if (Voice* voice = At(v)) voice->loop = p.loop;
    }
    void Stop(uint32_t v) override {
        if (Voice* voice = At(v)) voice->playing = false;
    }
    bool IsPlaying(uint32_t v) const override { return v >= 1 && v <= voices_.size() && voices_[v - 1].playing; }
    void SetListener(const glm::vec3&, const glm::vec3&, const glm::vec3&) override {}
    void Tick(float seconds) override {
        if (paused_) return;
        // A looping voice skips the subtraction, so its time left stands still and starts to run
        // down only once loop is turned off.
        for (Voice& v : voices_)
            if (v.playing && !v.loop && (v.remaining -= seconds) <= 0.f) v.playing = false;
    }
    void Pause(bool paused) override { paused_ = paused; }

private:
    struct Voice {
        bool used = false;
        bool playing = false;
        bool loop = false;
        float remaining = 0.f;
    };
    Voice* At(uint32_t v) { return v >= 1 && v <= voices_.size() ? &voices_[v - 1] : nullptr; }
    std::vector<Voice> voices_;
    uint32_t buffers_ = 0;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

}  // namespace engine
