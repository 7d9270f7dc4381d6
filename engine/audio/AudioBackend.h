#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// What a voice plays with; positions in world units.
struct VoiceParams {
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    float spatialBlend = 0.f;  // 0: 2D (on the listener), 1: fully positioned
    float maxDistance = 500.f;
    glm::vec3 position{0.f};
    float spread = 0.f;  // degrees: 0 pans as a point, 360 comes from straight ahead
};

// The device side of audio. Voices and buffers are small integer ids (0 = none).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual uint32_t CreateBuffer(const std::vector<int16_t>& samples, int sampleRate) = 0;
    virtual uint32_t CreateVoice() = 0;
    virtual void DestroyVoice(uint32_t voice) = 0;
    virtual void Play(uint32_t voice, uint32_t buffer, float lengthSeconds, const VoiceParams& p) = 0;
    virtual void Update(uint32_t voice, const VoiceParams& p) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual bool IsPlaying(uint32_t voice) const = 0;
    virtual void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) = 0;
    // Real seconds since the last call; the null backend advances its voices by it.
    virtual void Tick(float realSeconds) = 0;
    virtual void Pause(bool paused) = 0;
};

// Tracks playing and lengths without a device: a voice plays for length / pitch real seconds.
std::unique_ptr<AudioBackend> MakeNullAudioBackend();
// OpenAL on the default device; null when no device opens.
std::unique_ptr<AudioBackend> MakeOpenAlAudioBackend();

}  // namespace engine
