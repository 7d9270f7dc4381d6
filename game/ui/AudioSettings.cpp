/*
 * Copies the player's stored sound and music switches and volumes from GameData onto two mixer
 * groups; without GameData, or for a group that is not found, nothing changes.
 */
#include "ui/AudioSettings.h"

#include "core/GameData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixerGroup.h"

namespace {
void Apply(const char* path, bool on, float volume) {
    if (auto* group = engine::Assets::Get<engine::AudioMixerGroup>(path)) {
        group->muted = !on;
        group->volume = volume;
    }
}
}  // namespace

void ApplyAudioSettings() {
    const GameData* data = GameData::Instance();
    if (!data) return;
    Apply("audio/sound_group.json", data->Sound(), data->SoundVolume());
    Apply("audio/music_group.json", data->Music(), data->MusicVolume());
}
