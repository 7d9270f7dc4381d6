#pragma once
#include <glm/vec3.hpp>

#include "audio/GameEffect.h"
#include "audio/SFXType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class VFXPool;

// The sound of the game: the music loop, a click for every button, the effect pool brought up,
// and one call per game event that plays its sound and effect. The stored sound and music
// settings reach the mixer groups through the UI (ApplyAudioSettings).
class GameAudio : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> music;
    engine::AssetRef<engine::AudioMixerGroup> musicGroup;
    engine::Ref<VFXPool> vfxPool;
    float hearingDistance = 40.f;

    // A sound at a world position, with its effect when one is given.
    static void Play(SFXType sound, glm::vec3 position);
    static void Play(SFXType sound, GameEffect effect, glm::vec3 position);
    // A flat (2D) sound: UI clicks, stingers.
    static void PlayFlat(SFXType sound);
    static void ShowEffect(GameEffect effect, glm::vec3 position);
    // One of the three growls, picked by the sound's own generator: what is heard never shifts
    // the game's random sequence.
    static void PlayGrowl(glm::vec3 position);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Random growls_;
};
