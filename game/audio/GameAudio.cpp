/*
 * Turns game events into calls on the sound and effect pools and runs the looping music on a
 * source of its own. The static calls also work with no component present, falling back to fixed
 * values.
 */
#include "audio/GameAudio.h"

#include "audio/SFXPool.h"
#include "audio/VFXPool.h"
#include "engine/assets/Reflect.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace {
GameAudio* gInstance = nullptr;
}

void GameAudio::Awake() {
    gInstance = this;
    if (vfxPool) vfxPool->StartRoutine(vfxPool->GeneratePool());
    engine::Button::AnyClick().AddListener(handle(), [] { PlayFlat(SFXType::Click); });
}

void GameAudio::Start() {
    if (!music) return;
    auto& source = object().AddComponent<engine::AudioSource>();
    source.clip = music;
    source.loop = true;
    source.outputAudioMixerGroup = musicGroup;
    source.Play();
}

void GameAudio::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void GameAudio::Play(SFXType sound, glm::vec3 position) {
    // Without an instance the distance is 40, the same as the field's default.
    SFXPool::PlaySFXPositioned(sound, position, false, gInstance ? gInstance->hearingDistance : 40.f);
}

void GameAudio::Play(SFXType sound, GameEffect effect, glm::vec3 position) {
    Play(sound, position);
    ShowEffect(effect, position);
}

void GameAudio::PlayFlat(SFXType sound) { SFXPool::PlaySFX(sound, false); }

void GameAudio::PlayGrowl(glm::vec3 position) {
    const int pick = gInstance ? gInstance->growls_.Range(0, 3) : 0;
    // Counts on the three Spawn values being consecutive: a pick of 2 gives Spawn_3, and no
    // instance gives Spawn_1.
    Play(static_cast<SFXType>(static_cast<int>(SFXType::Spawn_1) + pick), position);
}

// The effect's number is used directly as its catalogue index, so CoinBurst, the fourth, plays
// entry 3.
void GameAudio::ShowEffect(GameEffect effect, glm::vec3 position) { VFXPool::PlayVFX(VFXType(int(effect)), position); }

ENGINE_COMPONENT(GameAudio, engine::Component) {
    t.Field("music", &GameAudio::music);
    t.Field("musicGroup", &GameAudio::musicGroup);
    t.Field("vfxPool", &GameAudio::vfxPool);
    t.Field("hearingDistance", &GameAudio::hearingDistance);
}
