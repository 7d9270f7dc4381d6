#pragma once
#include <functional>

#include "audio/SFXType.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A pooled emitter next to an audio source: plays once and reports when it has finished, or
// follows a moving object while it sounds.
class AudioObject : public engine::Component {
public:
    std::function<void(AudioObject&)> OnPlayFinished;
    SFXType sfxType = SFXType::Spawn_1;

    void SetVolume(float value);
    float GetVolume() const;
    void SetPitch(float pitch);
    void SetLoop(bool isLoop);
    void SetSpatialBlend(float blend);
    void SetSpread(float spread);
    void SetMaxDistance(float distance);
    void SetMute(bool isMute);
    void SetAudioMixerGroup(engine::AudioMixerGroup* audioMixerGroup);
    void SetAudioClip(engine::AudioClip* audioClip);
    void SetTarget(engine::SceneObject* target);
    void Play(bool isMusic);
    void Stop();
    engine::AudioSource* source() const { return source_; }

protected:
    void Awake() override;

private:
    engine::Routine Complete(int token);
    engine::Routine Follow(int token, engine::Ref<engine::SceneObject> target);
    void Finish();
    engine::AudioSource* source_ = nullptr;
    // A restarted routine bumps its token; the older one sees the change and ends.
    int completionToken_ = 0;
    int followToken_ = 0;
};
