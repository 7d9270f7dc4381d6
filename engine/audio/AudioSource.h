#pragma once
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a clip at its object's position. Property changes take effect on the playing sound
// at the next audio update; deactivating the object stops it.
class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    float spatialBlend = 0.f;  // 0 = 2D, 1 = 3D
    float spread = 0.f;        // degrees: 0 pans as a point, 360 loses all panning (distance still fades)
    float maxDistance = 500.f;
    bool mute = false;
    AssetRef<AudioMixerGroup> outputAudioMixerGroup;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    float gain() const;
    VoiceParams voiceParams() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    uint32_t voice_ = 0;
    bool listed_ = false;  // in the audio system's playing list
};

}  // namespace engine
