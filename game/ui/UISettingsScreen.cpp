/*
 * Connects the settings controls to the stored game data. Awake hooks the buttons, switches and
 * sliders to handlers, Open copies the stored values into the controls, and each handler writes
 * its value back. The sound and music handlers then apply the audio settings, so a change is heard
 * without closing the screen.
 */
#include "ui/UISettingsScreen.h"

#include "core/GameData.h"
#include "core/HapticManager.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/AudioSettings.h"
#include "ui/SwitchToggle.h"

void UISettingsScreen::Awake() {
    // Both buttons lead to Close, and an unset one is skipped.
    for (engine::Button* b : {closeButton.get(), backgroundButton.get()}) {
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(handle(), [this] { Close(); });
    }
    // Each switch holds a single callback, so this assignment replaces one set earlier.
    if (SwitchToggle* s = hapticSwitchToggle.get()) s->OnToggleSwitch = [this](bool on) { HapticToggle(on); };
    if (SwitchToggle* s = soundSwitchToggle.get()) s->OnToggleSwitch = [this](bool on) { SoundToggle(on); };
    if (SwitchToggle* s = musicSwitchToggle.get()) s->OnToggleSwitch = [this](bool on) { MusicToggle(on); };
    if (engine::Slider* s = soundSlider.get())
        s->onValueChanged.AddListener(handle(), [this](float v) { SoundVolume(v); });
    if (engine::Slider* s = musicSlider.get())
        s->onValueChanged.AddListener(handle(), [this](float v) { MusicVolume(v); });
}

void UISettingsScreen::Open() {
    const GameData* data = GameData::Instance();
    // Without a data record the controls keep whatever they show.
    if (!data) return;
    // Copies first: each SetState may save and change the record.
    const bool vibration = data->Vibration(), sound = data->Sound(), music = data->Music();
    const float soundVolume = data->SoundVolume(), musicVolume = data->MusicVolume();
    if (SwitchToggle* s = hapticSwitchToggle.get()) s->SetState(vibration);
    if (SwitchToggle* s = soundSwitchToggle.get()) s->SetState(sound);
    if (SwitchToggle* s = musicSwitchToggle.get()) s->SetState(music);
    if (engine::Slider* s = soundSlider.get()) s->SetValue(soundVolume);
    if (engine::Slider* s = musicSlider.get()) s->SetValue(musicVolume);
}

void UISettingsScreen::HapticToggle(bool isOn) {
    if (GameData* data = GameData::Instance()) data->SetVibration(isOn);
    // Runs after the new setting is stored, and only when switching on, so turning vibration off
    // gives no tap.
    if (isOn) HapticManager::HapticLight();
}

void UISettingsScreen::SoundToggle(bool isOn) {
    if (GameData* data = GameData::Instance()) data->SetSound(isOn);
    // ApplyAudioSettings is passed no value, so the new one has to be stored before this call.
    ApplyAudioSettings();
    HapticManager::HapticLight();
}

void UISettingsScreen::MusicToggle(bool isOn) {
    if (GameData* data = GameData::Instance()) data->SetMusic(isOn);
    // Same order as for sound: store, apply, then the tap.
    ApplyAudioSettings();
    HapticManager::HapticLight();
}

// Unlike the switches, the sliders give no haptic: one drag can report many values in a row.
void UISettingsScreen::SoundVolume(float value) {
    if (GameData* data = GameData::Instance()) data->SetSoundVolume(value);
    ApplyAudioSettings();
}

void UISettingsScreen::MusicVolume(float value) {
    if (GameData* data = GameData::Instance()) data->SetMusicVolume(value);
    ApplyAudioSettings();
}

ENGINE_COMPONENT(UISettingsScreen, UIScreen) {
    t.Field("mainPanel", &UISettingsScreen::mainPanel);
    t.Field("closeButton", &UISettingsScreen::closeButton);
    t.Field("backgroundButton", &UISettingsScreen::backgroundButton);
    t.Field("hapticSwitchToggle", &UISettingsScreen::hapticSwitchToggle);
    t.Field("soundSwitchToggle", &UISettingsScreen::soundSwitchToggle);
    t.Field("musicSwitchToggle", &UISettingsScreen::musicSwitchToggle);
    t.Field("soundSlider", &UISettingsScreen::soundSlider);
    t.Field("musicSlider", &UISettingsScreen::musicSlider);
}
