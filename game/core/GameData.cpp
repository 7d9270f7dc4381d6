#include "core/GameData.h"

#include "core/SceneSingleton.h"
#include "core/SettingsUtils.h"
#include "core/ZelkoGen.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"

namespace {
SceneSingleton<GameData> instance;
}

GameData* GameData::Instance() { return instance.Get(); }

// clang-format off
void GameData::SetLevel(int value) { userData.level = value; SaveUserData(); }
void GameData::SetZone(int value) { userData.zone = value; SaveUserData(); }
void GameData::SetBestScore(int value) { userData.bestScore = value; SaveUserData(); }
void GameData::SetAttempt(int value) { userData.attempt = value; SaveUserData(); }
void GameData::SetSound(bool value) { userData.sound = value; SaveUserData(); }
void GameData::SetMusic(bool value) { userData.music = value; SaveUserData(); }
void GameData::SetSoundVolume(float value) { userData.soundVolume = value; SaveUserData(); }
void GameData::SetMusicVolume(float value) { userData.musicVolume = value; SaveUserData(); }
void GameData::SetVibration(bool value) { userData.vibration = value; SaveUserData(); }
void GameData::SetMoney(int value) { userData.money = value; SaveUserData(); }
void GameData::SetGradesLevel(const std::array<int, 3>& value) { userData.gradesLevel = value; SaveUserData(); }
// clang-format on

bool GameData::SaveUserData() {
    userData.dataVersion = USER_DATA_VERSION;
    if (!untouchable_.empty()) return false;
    const engine::FileResult saved = ZelkoGen::SaveUserData(UserData::USER_DATA_KEY, userData);
    if (!saved && !saveFailing_)
        engine::Log::Error("progress cannot be saved, playing on without saving: " + saved.error);
    saveFailing_ = !saved.ok;
    return saved.ok;
}

void GameData::OnEnable() {
    instance.Set(this);
    Init();
}

void GameData::Init() {
    if (ClearUserData) {
        userData = UserData{};
        SaveUserData();
    }
    ZelkoGen::Init();
    LoadUserData();
}

void GameData::LoadUserData() {
    SettingsUtils::StoredRecord found = SettingsUtils::Read(UserData::USER_DATA_KEY);
    if (!found.untouchable.empty() && untouchable_.empty()) {
        untouchable_ = found.untouchable;
        engine::Log::Error("progress cannot be read and is left as it is; playing on without saving: " + untouchable_);
    }
    std::optional<UserData> stored = std::move(found.record);
    // First start: write the record in memory and read it back. When it cannot be written the
    // game plays on with the record in memory.
    if (!stored && untouchable_.empty() && SaveUserData()) stored = ZelkoGen::GetUserData(UserData::USER_DATA_KEY);
    UserData read = stored.value_or(userData);
    // The question indexes and the version are not taken from the file.
    read.questionIndex = userData.questionIndex;
    read.questionIndexObstacle = userData.questionIndexObstacle;
    read.dataVersion = userData.dataVersion;
    // Each copy below saves the whole record, as every property write does. The record takes
    // all read values first, so that a kill between two of those saves never leaves a file that
    // mixes read values with defaults (losing the money or the upgrades).
    userData = read;
    SetLevel(read.level);
    SetZone(read.zone);
    SetBestScore(read.bestScore);
    SetAttempt(read.attempt);
    SetSound(read.sound);
    SetMusic(read.music);
    SetSoundVolume(read.soundVolume);
    SetMusicVolume(read.musicVolume);
    SetVibration(read.vibration);
    SetMoney(read.money);
    SetGradesLevel(read.gradesLevel);
}

ENGINE_COMPONENT(GameData, engine::Component) {
    t.Field("ClearUserData", &GameData::ClearUserData);
    t.Field("TestParameter", &GameData::TestParameter);
}
