/*
 * Plays clips on backend voices and keeps track of the current listener. Play makes the clip's
 * buffer and the source's voice on first need, starts the sound and enters the source in
 * AudioSystem's playing list, from which each audio update refreshes its parameters. Stop leaves
 * that list but keeps the voice for the next Play; OnDestroy gives it back.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Reflect.h"
#include "engine/audio/internal/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float AudioSource::gain() const {
    if (mute) return 0.f;
    return volume * (outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.f);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    AudioBackend& backend = AudioSystem::backend();
    if (!clip->bufferId) clip->bufferId = backend.CreateBuffer(clip->samples(), clip->sampleRate);
    // The voice can come back as 0 when the device has none left. The OpenAL and null backends
    // then ignore Play and report nothing playing, so the next update unlists the source and a
    // later Play asks again.
    if (!voice_) voice_ = backend.CreateVoice();
    backend.Play(voice_, clip->bufferId, clip->length(), voiceParams());
    AudioSystem::Started(*this);
}

VoiceParams AudioSource::voiceParams() const {
    return VoiceParams{gain(), pitch, loop, spatialBlend, maxDistance, object().position(), spread};
}

void AudioSource::Stop() {
    if (voice_) AudioSystem::backend().Stop(voice_);
    AudioSystem::Ended(*this);
}

bool AudioSource::isPlaying() const { return voice_ && AudioSystem::backend().IsPlaying(voice_); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // Stopping first takes this pointer off the playing list before the object goes away.
    Stop();
    if (voice_) AudioSystem::backend().DestroyVoice(voice_);
    voice_ = 0;
}

void AudioListener::OnEnable() {
    if (!AudioSystem::listener()) AudioSystem::SetListener(this);
}

void AudioListener::OnDisable() {
    // Only the current listener clears the slot; disabling a spare one changes nothing.
    if (AudioSystem::listener() == this) AudioSystem::SetListener(nullptr);
}

ENGINE_COMPONENT(AudioSource, engine::Component) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("spread", &AudioSource::spread);
    t.Field("maxDistance", &AudioSource::maxDistance);
    t.Field("mute", &AudioSource::mute);
    t.Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
}
ENGINE_COMPONENT(AudioListener, engine::Component) {}
ENGINE_ASSET(AudioMixerGroup, engine::Asset) {
    t.Field("name", &AudioMixerGroup::name);
    t.Field("volume", &AudioMixerGroup::volume);
    t.Field("muted", &AudioMixerGroup::muted);
}

}  // namespace engine
