#pragma once
#include "engine/assets/Asset.h"

// A debug asset: resets the record or sets the money from tools. Its authored flags are not
// read by the game.
class ZelkoConfiguration : public engine::Asset {
public:
    bool clearUserData = false;
    bool skipOnboarding = false;
    int money = 0;
    bool hideHud = false;
    bool hideJoystick = false;
    bool userDataSettingsDirty = false;
    bool cameraSettingsDirty = false;
    bool resourcesSettingsDirty = false;
    bool uiSettingsDirty = false;

    // Overwrites the saved record with a fresh one (the record in memory stays) and deletes
    // every stored setting.
    void ClearUserData();
    // Sets the money through GameData (saved) and shows it on the money bar when there is one.
    void SetMoneyResource(int value);
    void SetUserDataSettingsDirty() { userDataSettingsDirty = true; }
    void SetCameraSettingsDirty() { cameraSettingsDirty = true; }
    void SetResourcesSettingsDirty() { resourcesSettingsDirty = true; }
    void SetUISettingsDirty() { uiSettingsDirty = true; }
    // Validation clears the dirty flags; it runs when the asset is loaded.
    void OnValidate();
    void OnLoaded(engine::LoadContext& ctx) override;
};
