/*
 * Reads JSON into field values and finds the enumeration values, objects and methods that authored
 * data names. A field reader that rejects a value reports what it expected through ctx and leaves
 * its target unchanged. The registration functions run from the static initializers of the ENGINE_
 * macros and fill the registries that ReadEnum and FindMethodOn search. FindBelow and FindMethodOn
 * serve deferred references, so they run once the object tree can be searched.
 */
#include <cctype>

#include "engine/assets/Reflect.h"
#include "engine/core/Euler.h"
#include "engine/scene/Component.h"

namespace engine {

// Writes straight into out, so a failure can leave it half filled: [1, "x", 3] stores 1, then
// fails at index 1. Callers therefore pass a temporary and copy it only on success.
bool ReadFloats(const json& v, float* out, int count, LoadContext& ctx) {
    if (!v.is_array() || static_cast<int>(v.size()) != count) {
        ctx.Fail("an array of " + std::to_string(count) + " numbers");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!NumberAs(v[i], out[i])) {
            LoadContext::Scope scope(ctx, static_cast<size_t>(i));
            ctx.Fail(v[i].is_number() ? "a number in the range of a 32-bit float" : "a number");
            return false;
        }
    }
    return true;
}

void FieldReader<glm::quat>::Read(const json& v, glm::quat& out, LoadContext& ctx) {
    glm::vec3 degrees;
    if (!ReadFloats(v, &degrees[0], 3, ctx)) return;
    out = QuatFromEulerDegrees(degrees);
}

void ReadScale(const json& v, glm::vec3& out, LoadContext& ctx) {
    float uniform = 0.f;
    // 2 becomes (2, 2, 2). A number that fails here, such as 1e39, is reported as out of range
    // below instead of as a missing array.
    if (NumberAs(v, uniform)) out = glm::vec3(uniform);
    else if (v.is_number()) ctx.Fail("a number in the range of a 32-bit float");
    else ReadField(v, out, ctx);
}

namespace {
// Checks everything before it writes, so out is untouched on false. "#FF8000" gives 1, 128/255, 0
// and alpha 1.
bool HexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    auto digit = [&](size_t at) {
        // Setting bit 0x20 turns 'A' to 'F' into lower case, so both cases give 10 to 15; the loop
        // above has ruled out other characters.
        return std::isdigit(static_cast<unsigned char>(s[at])) ? s[at] - '0' : (s[at] | 0x20) - 'a' + 10;
    };
    auto channel = [&](size_t at) { return static_cast<float>(digit(at) * 16 + digit(at + 1)) / 255.f; };
    out = Color(channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.f);
    return true;
}
}  // namespace

void FieldReader<Color>::Read(const json& v, Color& out, LoadContext& ctx) {
    if (v.is_string() && HexColor(v.get_ref<const std::string&>(), out)) return;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha stays 1 when the array has three numbers.
        float c[4] = {1, 1, 1, 1};
        if (ReadFloats(v, c, static_cast<int>(v.size()), ctx)) out = Color(c[0], c[1], c[2], c[3]);
        return;
    }
    ctx.Fail("a colour: [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
}

void FieldReader<MethodArg>::Read(const json& v, MethodArg& out, LoadContext& ctx) {
    int i = 0;
    float f = 0.f;
    if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number_integer() && NumberAs(v, i)) out = i;
    else if (v.is_number() && NumberAs(v, f)) out = f;
    else if (v.is_string()) out = v.get<std::string>();
    else if (v.is_null()) out = std::monostate{};
    else ctx.Fail("a bool, number (a 32-bit integer or float), string or null argument");
}

int ReadEnum(const json& v, std::type_index type, LoadContext& ctx) {
    const EnumInfo* info = TypeRegistry::FindEnum(type);
    const int count = info ? static_cast<int>(info->names.size()) : 0;
    if (int i = -1; v.is_number_integer() && NumberAs(v, i)) {
        // An unregistered enumeration has no known count, so it takes any non-negative int.
        if (i >= 0 && (!info || i < count)) return i;
    } else if (v.is_string() && info) {
        const std::string& name = v.get_ref<const std::string&>();
        for (int i = 0; i < count; ++i)
            if (info->names[i] == name) return i;
    }
    std::string names;
    if (info)
        for (const std::string& n : info->names) names += (names.empty() ? "" : ", ") + n;
    ctx.Fail(info ? "one of " + names : "an enumeration value (a number)");
    return -1;
}

SceneObject* FindBelow(SceneObject& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    return root.Find(path);
}

// The first component in order whose registered type has the method wins; component is set only
// then.
const Method* FindMethodOn(SceneObject& target, std::string_view method, Component*& component) {
    for (const auto& c : target.components()) {
        const TypeInfo* type = TypeRegistry::Of(*c);
        if (!type) continue;
        if (const Method* m = MethodRegistry::Find(type->name, method)) {
            component = c.get();
            return m;
        }
    }
    return nullptr;
}

namespace detail {

// Type registration and method registration both pass through here, so "::engine::Ladder" and
// "Ladder" share one key. The root classes give an empty name, meaning no registered base.
std::string RegisteredName(const char* spelled) {
    std::string_view s(spelled);
    for (std::string_view prefix : {"::engine::", "engine::", "::"})
        if (s.substr(0, prefix.size()) == prefix) s.remove_prefix(prefix.size());
    if (s == "Component" || s == "Asset") return {};
    return std::string(s);
}

// A name's position is its value, so the list must follow the enumeration's order from 0.
bool RegisterEnum(std::type_index type, std::initializer_list<const char*> names) {
    EnumInfo info;
    for (const char* n : names) info.names.emplace_back(n);
    TypeRegistry::AddEnum(type, std::move(info));
    return true;
}

bool RegisterMethod(const char* type, const char* name, MethodFn fn) {
    MethodRegistry::Register(RegisteredName(type), name, fn);
    return true;
}

}  // namespace detail
}  // namespace engine
