#pragma once
#include "engine/scene/Ref.h"
#include "ui/UIScreen.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
}  // namespace engine
class SwitchToggle;

// Vibration, sound and music switches and the two volumes; each change is stored at once and
// the sound and music settings drive their mixer groups.
class UISettingsScreen : public UIScreen {
public:
    engine::Ref<engine::RectTransform> mainPanel;  // authored; not read
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> backgroundButton;
    engine::Ref<SwitchToggle> hapticSwitchToggle;
    engine::Ref<SwitchToggle> soundSwitchToggle;
    engine::Ref<SwitchToggle> musicSwitchToggle;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;

    // Shows the stored values.
    void Open() override;
    // Hiding is wired in the authored scene.
    void Close() override {}
    void HapticToggle(bool isOn);
    void SoundToggle(bool isOn);
    void MusicToggle(bool isOn);

protected:
    void Awake() override;

private:
    void SoundVolume(float value);
    void MusicVolume(float value);
};
