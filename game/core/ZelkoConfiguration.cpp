/*
 * Resets stored progress, sets the player's money and binds the configuration's fields for
 * reflection. Money goes through the live GameData, while the reset writes straight to storage.
 */
#include "core/ZelkoConfiguration.h"

#include "core/GameData.h"
#include "core/SettingsUtils.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "ui/GameUI.h"
#include "ui/UIResourceBar.h"

// Saves a default record over the stored one, then deletes all stored settings, even when that
// save failed. The record a running GameData holds in memory is not changed here.
void ZelkoConfiguration::ClearUserData() {
    if (const engine::FileResult saved = SettingsUtils::Save(UserData::USER_DATA_KEY, UserData{}); !saved)
        engine::Log::Warning("the record could not be reset: " + saved.error);
    engine::StoredSettings::DeleteAll();
}

void ZelkoConfiguration::SetMoneyResource(int value) {
    GameData* data = GameData::Instance();
    if (!data) return;
    data->SetMoney(value);
    // The record is set first and the bar shows the value read back from it, so both agree.
    // Without a UI or a bar the money is still set.
    if (GameUI* ui = GameUI::Instance())
        if (UIResourceBar* bar = ui->MoneyBar.get()) bar->UpdateAmount(data->Money());
}

void ZelkoConfiguration::OnValidate() {
    userDataSettingsDirty = false;
    cameraSettingsDirty = false;
    resourcesSettingsDirty = false;
    uiSettingsDirty = false;
}

// The four dirty flags are bound as fields too, so clearing them here keeps a stored true from
// lasting past loading.
void ZelkoConfiguration::OnLoaded(engine::LoadContext&) { OnValidate(); }

ENGINE_ASSET(ZelkoConfiguration, engine::Asset) {
    t.Field("clearUserData", &ZelkoConfiguration::clearUserData);
    t.Field("skipOnboarding", &ZelkoConfiguration::skipOnboarding);
    t.Field("money", &ZelkoConfiguration::money);
    t.Field("hideHud", &ZelkoConfiguration::hideHud);
    t.Field("hideJoystick", &ZelkoConfiguration::hideJoystick);
    t.Field("userDataSettingsDirty", &ZelkoConfiguration::userDataSettingsDirty);
    t.Field("cameraSettingsDirty", &ZelkoConfiguration::cameraSettingsDirty);
    t.Field("resourcesSettingsDirty", &ZelkoConfiguration::resourcesSettingsDirty);
    t.Field("uiSettingsDirty", &ZelkoConfiguration::uiSettingsDirty);
}
