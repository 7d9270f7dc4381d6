#include "core/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/FloatChars.h"

namespace {

using json = nlohmann::json;

// The shortest text that reads back as the same 32-bit float; whole values keep a ".0".
// Non-finite values cannot be written as JSON numbers and are stored as 0.
void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) value = 0.f;
    char buffer[32];
    const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendKey(std::string& out, const char* key) {
    if (out.size() > 1) out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void Write(std::string& out, const char* key, int value) {
    AppendKey(out, key);
    out += std::to_string(value);
}

void Write(std::string& out, const char* key, bool value) {
    AppendKey(out, key);
    out += value ? "true" : "false";
}

void Write(std::string& out, const char* key, float value) {
    AppendKey(out, key);
    AppendFloat(out, value);
}

void Write(std::string& out, const char* key, const std::array<int, 3>& values) {
    AppendKey(out, key);
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    out += ']';
}

// An integer in range, also when written as a whole float ("3.0").
bool IsInt32(const json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    return d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

// Far from the int32 limits: a billion wins, kills or coins more still fit.
constexpr int kCounterLimit = 1'000'000'000;
// An upgrade track's level: far beyond what any balance can buy (prices grow with each level),
// low enough that the horde size, damage and income it scales stay small integers.
constexpr int kGradeLimit = 10'000;

// Reads one key of the object into out when it holds the right type.
class Reader {
public:
    Reader(const json& object, std::vector<std::string>& warnings) : object_(object), warnings_(warnings) {}

    void Read(const char* key, int& out) {
        if (const json* v = Find(key)) {
            if (IsInt32(*v)) out = Clamped(key, v->get<int>(), kCounterLimit);
            else Warn(key, "a 32-bit integer");
        }
    }
    void Read(const char* key, bool& out) {
        if (const json* v = Find(key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Warn(key, "true or false");
        }
    }
    void Read(const char* key, float& out) {
        if (const json* v = Find(key)) {
            if (v->is_number() && std::abs(v->get<double>()) <= std::numeric_limits<float>::max())
                out = v->get<float>();
            else Warn(key, "a number in the range of a 32-bit float");
        }
    }
    // Always three slots: a missing or bad slot keeps level 1, extra elements are dropped.
    void Read(const char* key, std::array<int, 3>& out) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) {
            Warn(key, "an array of three integers");
            return;
        }
        if (v->size() != out.size()) Warn(key, "an array of three integers");
        for (size_t i = 0; i < out.size(); ++i) {
            if (i >= v->size()) continue;
            const std::string slot = std::string(key) + "/" + std::to_string(i);
            if (IsInt32((*v)[i])) out[i] = Clamped(slot, (*v)[i].get<int>(), kGradeLimit);
            else Warn(slot, "an integer");
        }
    }

private:
    const json* Find(const char* key) const {
        const auto it = object_.find(key);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    void Warn(const std::string& key, const char* expected) {
        warnings_.push_back("/" + key + ": expected " + expected + "; the default is kept");
    }
    // Brings a value back inside the limits (with a warning): a hand-edited file must not make
    // the game's +1 steps, incomes or the sizes a track level scales overflow.
    int Clamped(const std::string& key, int value, int upper) {
        const int clamped = std::clamp(value, -kCounterLimit, upper);
        if (clamped != value)
            warnings_.push_back("/" + key + ": " + std::to_string(value) + " is out of range; read as " +
                                std::to_string(clamped));
        return clamped;
    }

    const json& object_;
    std::vector<std::string>& warnings_;
};

}  // namespace

std::string UserData::ToJson() const {
    std::string out = "{";
    ForEachField(*this, [&out](const char* key, const auto& value) { Write(out, key, value); });
    out += '}';
    return out;
}

std::optional<UserData> UserData::FromJson(std::string_view text, std::vector<std::string>& warnings) {
    const json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    UserData data;
    Reader reader(parsed, warnings);
    ForEachField(data, [&reader](const char* key, auto& value) { reader.Read(key, value); });
    return data;
}
