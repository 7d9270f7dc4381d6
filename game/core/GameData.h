#pragma once
#include <array>
#include <string>

#include "core/UserData.h"
#include "engine/scene/Component.h"

// Owns the one in-memory player record: loads it when enabled and writes the whole record
// after every change made through its setters. A save that cannot be written leaves the game
// running on the record in memory (one log line until a save succeeds again); so does a stored
// file the game may not read, which is left as it is and never saved over (one log line).
class GameData : public engine::Component {
public:
    static constexpr int USER_DATA_VERSION = 0;

    bool ClearUserData = false;  // authored: reset the record to defaults at every enabling
    UserData userData;
    int TestParameter = 0;  // in-memory counter of the upgrade test panel; never saved

    // The cached instance, or the first active GameData of the scene.
    static GameData* Instance();

    int Level() const { return userData.level; }
    void SetLevel(int value);
    int Zone() const { return userData.zone; }
    void SetZone(int value);
    int BestScore() const { return userData.bestScore; }
    void SetBestScore(int value);
    int Attempt() const { return userData.attempt; }
    void SetAttempt(int value);
    bool Sound() const { return userData.sound; }
    void SetSound(bool value);
    bool Music() const { return userData.music; }
    void SetMusic(bool value);
    float SoundVolume() const { return userData.soundVolume; }
    void SetSoundVolume(float value);
    float MusicVolume() const { return userData.musicVolume; }
    void SetMusicVolume(float value);
    bool Vibration() const { return userData.vibration; }
    void SetVibration(bool value);
    int Money() const { return userData.money; }
    void SetMoney(int value);
    const std::array<int, 3>& GradesLevel() const { return userData.gradesLevel; }
    void SetGradesLevel(const std::array<int, 3>& value);

    int Score() const { return score_; }
    void SetScore(int value) { score_ = value; }

    // Stamps the version and writes the whole record; false when it could not be written.
    bool SaveUserData();
    // Clear (when asked), the SDK hook, then the load; runs each time the component is enabled.
    void Init();
    // Reads the stored record into this one, saving after each copied value.
    void LoadUserData();

protected:
    void OnEnable() override;

private:
    int score_ = 0;
    bool saveFailing_ = false;  // logged once per run of failures
    std::string untouchable_;   // why the stored file may not be replaced: nothing is saved
};
