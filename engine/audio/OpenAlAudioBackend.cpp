/*
 * Plays sounds through OpenAL, using its source names directly as voice ids and 0 for no voice.
 * The factory opens the device and context, and the backend owns both from then on, along with the
 * buffers and sources it creates. SetListener caches the pose that Update needs to place spatial
 * sources, so it should run before Update in a frame.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/internal/Spread.h"

namespace engine {
namespace {

class OpenAlAudioBackend final : public AudioBackend {
public:
    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    }
    ~OpenAlAudioBackend() override {
        // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
        // source. Both need the context, which must in turn stop being current before it is
        // destroyed, and the device closes last.
        for (ALuint s : sources_)
            if (s) alDeleteSources(1, &s);
        if (!buffers_.empty()) alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    const char* name() const override { return "openal"; }
    uint32_t CreateBuffer(const std::vector<int16_t>& samples, int rate) override {
        ALuint b = 0;
        alGenBuffers(1, &b);
        // The size is in bytes, not samples. OpenAL copies the data, so the vector need not
        // outlive this call. The format is mono because OpenAL normally plays stereo buffers
        // without positioning them.
        alBufferData(b, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)), rate);
        buffers_.push_back(b);
        return b;
    }
    uint32_t CreateVoice() override {
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR || s == 0) return 0;  // out of device voices
        sources_.push_back(s);
        return s;
    }
    void DestroyVoice(uint32_t v) override {
        // Looking the id up first makes 0 or an already destroyed voice a no-op.
        auto it = std::find(sources_.begin(), sources_.end(), v);
        if (it == sources_.end()) return;
        ALuint s = v;
        alSourceStop(s);
        alDeleteSources(1, &s);
        sources_.erase(it);
    }
    void Play(uint32_t v, uint32_t buffer, float, const VoiceParams& p) override {
        if (!v) return;
        // OpenAL rejects a new buffer on a source that is playing, so a restart has to stop it
        // first. The parameters are then set before playback begins, so the first samples already
        // have the right gain and position.
        alSourceStop(v);
        alSourcei(v, AL_BUFFER, ALint(buffer));
        Update(v, p);
        alSourcePlay(v);
    }
    void Update(uint32_t v, const VoiceParams& p) override {
        if (!v) return;
        alSourcef(v, AL_GAIN, p.gain);
        alSourcef(v, AL_PITCH, std::clamp(p.pitch, 0.05f, 4.f));
        alSourcei(v, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        // A 2D source sits on the listener; partial blends pull it towards the listener.
        const bool positioned = p.spatialBlend > 0.f;
        // With the relative flag and a zero position, a 2D source stays at the listener wherever
        // that moves. Otherwise the blend scales the offset: at 0.5, a source 20 units away is
        // placed 10 units away, which makes it louder as well as less directional.
        alSourcei(v, AL_SOURCE_RELATIVE, positioned ? AL_FALSE : AL_TRUE);
        const glm::vec3 at = positioned
                                 ? listener_ + SpreadOffset(p.position - listener_, forward_, p.spread) * p.spatialBlend
                                 : glm::vec3(0.f);
        alSource3f(v, AL_POSITION, at.x, at.y, at.z);
        alSourcef(v, AL_MAX_DISTANCE, std::max(p.maxDistance, 1.f));
        // Volume is full up to the reference distance and falls linearly to silence at the
        // maximum. With maxDistance 500, fading starts at 5 units.
        alSourcef(v, AL_REFERENCE_DISTANCE, std::min(5.f, std::max(p.maxDistance, 1.f)));
    }
    void Stop(uint32_t v) override {
        if (v) alSourceStop(v);
    }
    bool IsPlaying(uint32_t v) const override {
        if (!v) return false;
        ALint state = 0;
        alGetSourcei(v, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING || state == AL_PAUSED;
    }
    void SetListener(const glm::vec3& pos, const glm::vec3& fwd, const glm::vec3& up) override {
        listener_ = pos;
        forward_ = fwd;
        alListener3f(AL_POSITION, pos.x, pos.y, pos.z);
        const ALfloat orientation[6] = {fwd.x, fwd.y, fwd.z, up.x, up.y, up.z};
        alListenerfv(AL_ORIENTATION, orientation);
    }
    void Tick(float) override {}
    void Pause(bool paused) override {
        if (paused) alcSuspendContext(context_);
        else alcProcessContext(context_);
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> buffers_;
    std::vector<ALuint> sources_;
    glm::vec3 listener_{0.f};
    glm::vec3 forward_{0.f, 0.f, -1.f};
};

}  // namespace

std::unique_ptr<AudioBackend> MakeOpenAlAudioBackend() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Each failure releases what was opened so far and returns null, which makes AudioSystem::Init
    // fall back to the null backend.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlAudioBackend>(device, context);
}

}  // namespace engine
