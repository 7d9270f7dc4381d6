#pragma once

// Applies the stored sound and music settings to the "Sound" and "Music" mixer groups
// (assets audio/sound_group.json, audio/music_group.json): switch off mutes, volume scales.
void ApplyAudioSettings();
