#include "game/audio/GameAudio.h"

#include "engine/assets/Reflect.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SFXPool.h"
#include "game/audio/VFXPool.h"
#include "game/core/GameData.h"

namespace {
GameAudio* gInstance = nullptr;
}

void GameAudio::Awake() {
    gInstance = this;
    if (vfxPool) vfxPool->StartRoutine(vfxPool->GeneratePool());
}

void GameAudio::Start() {
    ApplySettings();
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

void GameAudio::ApplySettings() {
    const GameData* data = GameData::Instance();
    if (!data) return;
    if (soundGroup) {
        soundGroup->muted = !data->Sound();
        soundGroup->volume = data->SoundVolume();
    }
    if (musicGroup) {
        musicGroup->muted = !data->Music();
        musicGroup->volume = data->MusicVolume();
    }
}

void GameAudio::Play(SFXType sound, glm::vec3 position) {
    SFXPool::PlaySFXPositioned(sound, position, false, gInstance ? gInstance->hearingDistance : 40.f);
}

void GameAudio::Play(SFXType sound, GameEffect effect, glm::vec3 position) {
    Play(sound, position);
    ShowEffect(effect, position);
}

void GameAudio::PlayFlat(SFXType sound) { SFXPool::PlaySFX(sound, false); }

void GameAudio::ShowEffect(GameEffect effect, glm::vec3 position) {
    VFXPool::PlayVFX(VFXType(int(effect)), position);
}

ENGINE_COMPONENT(GameAudio, engine::Component) {
    t.Field("music", &GameAudio::music);
    t.Field("musicGroup", &GameAudio::musicGroup);
    t.Field("soundGroup", &GameAudio::soundGroup);
    t.Field("vfxPool", &GameAudio::vfxPool);
    t.Field("hearingDistance", &GameAudio::hearingDistance);
}
