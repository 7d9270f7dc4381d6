#include "core/UserData.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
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

// A 32-bit integer as stored, also when written as a whole float ("7.0") or as a string that is
// exactly an integer ("7"); nothing when the value cannot be read as one.
std::optional<int> AsInt32(const json& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
            return std::nullopt;
        }
        const int64_t i = v.get<int64_t>();
        if (std::in_range<int>(i)) return static_cast<int>(i);
        return std::nullopt;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
        return std::nullopt;
    }
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        int i = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return i;
    }
    return std::nullopt;
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }

// The parser refuses a number beyond the range of a double (1e400) and with it the whole text.
// Such a number is one key's bad value like any other: it is rewritten as a string, which no
// field accepts, so only that key falls back. Text without one is returned unchanged.
std::string QuoteOverflowingNumbers(std::string_view text) {
    std::string out;
    size_t copied = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        size_t end = i;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        const std::string number(text.substr(i, end - i));
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            out.append(text.substr(copied, i - copied));
            out += '"' + number + '"';
            copied = end;
        }
        i = end - 1;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// Reads one key of the object into out when it holds a value of the field's type; otherwise the
// default stays and a warning names the key.
class Reader {
public:
    Reader(const json& object, std::vector<std::string>& warnings) : object_(object), warnings_(warnings) {}

    void Read(const char* key, int& out) {
        if (const json* v = Find(key)) {
            if (const std::optional<int> i = AsInt32(*v)) out = *i;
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
        for (size_t i = 0; i < out.size() && i < v->size(); ++i) {
            if (const std::optional<int> level = AsInt32((*v)[i])) out[i] = *level;
            else Warn(std::string(key) + "/" + std::to_string(i), "a 32-bit integer");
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
    const json parsed = json::parse(QuoteOverflowingNumbers(text), nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    UserData data;
    Reader reader(parsed, warnings);
    ForEachField(data, [&reader](const char* key, auto& value) { reader.Read(key, value); });
    return data;
}
