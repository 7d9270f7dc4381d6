#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LoadData.h"
#include "core/SecureData.h"

// The player's whole persisted progress. Written as one compact JSON object, keys in
// declaration order after dataVersion:
// {"dataVersion":0,"level":1,...,"vibration":true,"gradesLevel":[1,1,1]}
struct UserData : SecureData {
    static constexpr const char* USER_DATA_KEY = "USER_DATA";

    int level = 1;
    int questionIndex = 0;
    int questionIndexObstacle = 0;
    int zone = 1;
    int bestScore = 0;
    int attempt = 0;
    int money = 0;
    bool sound = true;
    bool music = true;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    bool vibration = true;
    std::array<int, 3> gradesLevel{1, 1, 1};

    int GradeLevel(LoadData slot) const { return gradesLevel[static_cast<size_t>(slot)]; }

    bool operator==(const UserData&) const = default;

    std::string ToJson() const;
    // Reads a record from text into a default one: absent keys keep their defaults, unknown
    // keys are ignored, every value that fits its field is read as it is (an integer also from
    // a whole float, 7.0, or a string that is exactly an integer, "7"); a key that cannot be
    // read (of another type, beyond its field's range, 1e400 included) keeps its default and
    // adds a warning naming the key to warnings. Nothing when the text is not a JSON object.
    static std::optional<UserData> FromJson(std::string_view text, std::vector<std::string>& warnings);

    // Every persisted field with its key, in file order.
    template <class Record, class Visit>
    static void ForEachField(Record& r, Visit&& visit) {
        visit("dataVersion", r.dataVersion);
        visit("level", r.level);
        visit("questionIndex", r.questionIndex);
        visit("questionIndexObstacle", r.questionIndexObstacle);
        visit("zone", r.zone);
        visit("bestScore", r.bestScore);
        visit("attempt", r.attempt);
        visit("money", r.money);
        visit("sound", r.sound);
        visit("music", r.music);
        visit("soundVolume", r.soundVolume);
        visit("musicVolume", r.musicVolume);
        visit("vibration", r.vibration);
        visit("gradesLevel", r.gradesLevel);
    }
};
