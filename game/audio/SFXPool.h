/*
 * Declares the sound pool: static calls for the game, and behind them the tables they share. The
 * per-type arrays are indexed by the value of SFXType. A sounding emitter stands in playingSounds
 * and in its type's list, a free one in audioQueue, and Play and Return move it between them.
 */
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "audio/AudioObject.h"
#include "audio/FreeQueue.h"
#include "audio/SFXData.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

// A catalogue entry made ready for playing. Clip may be null, in which case Play logs the failure
// and returns null.
struct SFXInstance {
    engine::AudioClip* Clip = nullptr;
    SFXType Type = SFXType::Spawn_1;
    float Volume = 1.f;
    float Pitch = 0.f;
};

// Plays short sounds by type from a pool of emitters: at most maxSoundsPlaying per type, a pitch
// that climbs while a type overlaps itself, per-type cooldowns, placed or following sounds.
class SFXPool : public engine::Component {
public:
    static SFXPool* StaticInstance;
    engine::AssetRef<::SFXData> SFXData;
    engine::AssetRef<engine::AudioMixerGroup> soundMixerGroup;
    engine::TemplateRef audioObjectTemplate;
    int poolSize = 32;
    int maxSoundsPlaying = 6;

    static SFXPool* Instance();
    // The emitter returned goes back to the pool when its sound ends and will then carry other
    // sounds, so don't hold on to it beyond that.
    static AudioObject* PlaySFX(SFXType sfxType, bool loopedSound = false);
    static AudioObject* PlaySFXPositioned(SFXType sfxType, glm::vec3 position, bool loopSound, float distance);
    static AudioObject* PlaySFXParented(SFXType sfxType, engine::SceneObject* parrent, bool loopSound, float distance);
    static AudioObject* PlaySFXDelayed(SFXType sfxType, float delay);
    static void ReturnAudioObject(AudioObject& audio);

    void Init();
    size_t FreeCount() const { return audioQueue.size(); }
    size_t PlayingCount() const { return playingSounds.size(); }
    // Not range-checked: type must be below Count.
    size_t SoundingOf(SFXType type) const { return audioObjectsData[size_t(type)].size(); }
    bool HasInstance(SFXType type) const { return sfxInstances[size_t(type)].has_value(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr size_t kTypes = size_t(SFXType::Count);
    engine::Routine GeneratePool();
    AudioObject* InstantiateAudioObject();
    void MakeFree(AudioObject& audio);
    AudioObject* Play(SFXType type, bool loop);
    AudioObject* PlayDelayed(SFXType type, float delay);
    void Return(AudioObject& audio);

    // Empty for a type the catalogue has no entry for.
    std::array<std::optional<SFXInstance>, kTypes> sfxInstances;
    std::array<std::vector<AudioObject*>, kTypes> audioObjectsData;  // sounding, oldest first
    // Pitch of the latest play, kept while the type sounds.
    std::array<std::optional<float>, kTypes> audioObjectsPitch;
    // Time of the last accepted delayed play; 0 means none.
    std::array<double, kTypes> audioObjectsDelays{};
    PoolSystem::FreeQueue<AudioObject> audioQueue;
    std::vector<AudioObject*> playingSounds;
};
