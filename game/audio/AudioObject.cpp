/*
 * Runs one audio source and reports the end of its sound. Play starts the source and, unless it is
 * music or looped, a routine that waits out the clip; Stop cuts the sound short. Both ways end in
 * Finish, which hands the object to its callback. Two counters make a routine from an earlier Play
 * or SetTarget give up when it wakes.
 */
#include "audio/AudioObject.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"

void AudioObject::Awake() {
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) source_ = &object().AddComponent<engine::AudioSource>();
    source_->playOnAwake = false;
    source_->loop = false;
}

void AudioObject::SetVolume(float value) { source_->volume = value; }
float AudioObject::GetVolume() const { return source_->volume; }
void AudioObject::SetPitch(float pitch) { source_->pitch = pitch; }
void AudioObject::SetLoop(bool isLoop) { source_->loop = isLoop; }
void AudioObject::SetSpatialBlend(float blend) { source_->spatialBlend = blend; }
void AudioObject::SetSpread(float spread) { source_->spread = spread; }
void AudioObject::SetMaxDistance(float distance) { source_->maxDistance = distance; }
void AudioObject::SetMute(bool isMute) { source_->mute = isMute; }
void AudioObject::SetAudioMixerGroup(engine::AudioMixerGroup* group) { source_->outputAudioMixerGroup.asset = group; }
void AudioObject::SetAudioClip(engine::AudioClip* clip) { source_->clip.asset = clip; }

// The loop flag is read here, so SetLoop has to come first; a looped sound reports only through
// Stop.
void AudioObject::Play(bool isMusic) {
    source_->Play();
    if (isMusic) return;
    ++completionToken_;
    if (!source_->loop) StartRoutine(Complete(completionToken_));
}

void AudioObject::Stop() {
    // Outdates a waiting Complete, which would otherwise report a later sound as finished too
    // early.
    ++completionToken_;
    source_->Stop();
    source_->loop = false;
    Finish();
}

void AudioObject::Finish() {
    if (!OnPlayFinished) return;
    // Moved out and cleared before the call, so one sound reports at most once, even if the
    // callback stops this object again.
    auto done = std::move(OnPlayFinished);
    OnPlayFinished = nullptr;
    done(*this);
}

engine::Routine AudioObject::Complete(int token) {
    co_await engine::NextFrame{};
    if (token != completionToken_) co_return;
    const float length = source_->clip ? source_->clip->length() : 0.f;
    co_await engine::WaitSecondsUnscaled{length};
    if (token != completionToken_) co_return;
    source_->loop = false;
    Finish();
}

void AudioObject::SetTarget(engine::SceneObject* target) {
    ++followToken_;
    StartRoutine(Follow(followToken_, engine::Ref<engine::SceneObject>(target)));
}

engine::Routine AudioObject::Follow(int token, engine::Ref<engine::SceneObject> target) {
    co_await engine::NextFrame{};
    // The target is tested after each wait, before it is read.
    while (token == followToken_ && source_->isPlaying() && target && target->activeInHierarchy()) {
        object().SetPosition(target->position());
        co_await engine::NextFrame{};
    }
}

ENGINE_COMPONENT(AudioObject, engine::Component) {}
