/*
 * Holds the audio backend, the playing sources and the listener as state of the current Runtime,
 * and drives them once per frame. Sources enter the list through Started and leave through Ended,
 * or when Update finds their voice finished. Each source's listed_ flag mirrors its place in the
 * list, so the two must change together.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/audio/internal/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioSource*> playing;
    AudioListener* listener = nullptr;
};

State& state() { return Runtime::Current().State<State>(); }

}  // namespace

namespace {
// Without a sound card the device probe only fills stderr with driver noise.
bool MayHaveDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    return std::filesystem::exists("/dev/snd") || std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER") ||
           std::getenv("XDG_RUNTIME_DIR");
#else
    return true;
#endif
}
}  // namespace

void AudioSystem::Init(bool wantDevice) {
    std::unique_ptr<AudioBackend> backend;
    if (wantDevice) {
        if (MayHaveDevice()) backend = MakeOpenAlAudioBackend();
        if (!backend) Log::Warning("audio: no output device opened; the game plays silently");
    }
    Use(backend ? std::move(backend) : MakeNullAudioBackend());
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
    // Voice ids mean something only to the backend that issued them, so listed sources drop theirs
    // before the swap; their next Play creates a voice on the new backend.
    for (AudioSource* s : state().playing) {
        s->listed_ = false;
        s->voice_ = 0;
    }
    state().playing.clear();
    state().backend = std::move(backend);
}

AudioBackend& AudioSystem::backend() {
    if (!state().backend) state().backend = MakeNullAudioBackend();
    return *state().backend;
}

void AudioSystem::Shutdown() {
    Use(nullptr);
    state().listener = nullptr;
}

void AudioSystem::Update(float unscaledDt) {
    AudioBackend& b = backend();
    // The listener goes first because the OpenAL backend places sources relative to the pose it
    // last received.
    if (const AudioListener* l = state().listener) {
        const SceneObject& o = l->object();
        b.SetListener(o.position(), o.forward(), o.up());
    }
    // Ticking before the loop lets a sound that runs out during this frame leave the list in the
    // same update.
    b.Tick(unscaledDt);
    auto& playing = state().playing;
    for (size_t i = 0; i < playing.size();) {
        AudioSource* s = playing[i];
        if (!b.IsPlaying(s->voice_)) {
            s->listed_ = false;
            // The last entry fills the gap and i stays put, so the moved source is checked next.
            // List order is not kept.
            playing[i] = playing.back();
            playing.pop_back();
            continue;
        }
        b.Update(s->voice_, s->voiceParams());
        ++i;
    }
}

void AudioSystem::Pause(bool paused) { backend().Pause(paused); }

void AudioSystem::Started(AudioSource& source) {
    // The flag keeps a source that restarts while playing from being listed twice.
    if (source.listed_) return;
    source.listed_ = true;
    state().playing.push_back(&source);
}

void AudioSystem::Ended(AudioSource& source) {
    if (!source.listed_) return;
    source.listed_ = false;
    std::erase(state().playing, &source);
}

void AudioSystem::SetListener(AudioListener* listener) { state().listener = listener; }
AudioListener* AudioSystem::listener() { return state().listener; }
size_t AudioSystem::PlayingCount() { return state().playing.size(); }

}  // namespace engine
