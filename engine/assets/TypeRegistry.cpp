/*
 * Keeps the process-wide tables of registered types and enums, and reads JSON objects into
 * instances through them. Add stores a type, indexes it by name and by C++ type, and links it to
 * its base whichever of the two is registered first. Field look-ups and IsA then follow those base
 * links, and ReadFields uses them to match each JSON key to its reader. The tables have no lock.
 */
#include "engine/assets/TypeRegistry.h"

#include <deque>
#include <unordered_map>

#include "engine/core/MethodRegistry.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Looks names up by string_view: a type name, a base's name on every field look-up, makes no string.
struct NameHash {
    using is_transparent = void;
    // Stored strings convert to a view here, so a key and a looked-up view of the same text hash
    // alike.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Tables {
    std::deque<TypeInfo> types;  // deque: entries never move
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    // Types by their base's name: a base registered after them (or again) is linked to them.
    std::unordered_multimap<std::string, TypeInfo*> byBase;
    std::unordered_map<std::type_index, EnumInfo> enums;
};

// Built on first use, so types can register from static initializers in other files, whatever
// order those run in.
Tables& tables() {
    static Tables t;
    return t;
}

// Empty both for an unknown type and for one without a base. The view points into the stored
// entry.
std::string_view BaseOf(std::string_view typeName) {
    const TypeInfo* t = TypeRegistry::Find(typeName);
    return t ? std::string_view(t->base) : std::string_view{};
}

}  // namespace

// Searches the type itself before its bases, so a derived field hides a base field of the same
// name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->baseType)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

// A type counts as itself. A base that is named but not yet registered is not linked, so the walk
// ends before it.
bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->baseType)
        if (t->name == typeName) return true;
    return false;
}

// A second type of the same name or C++ type replaces the first in the look-ups, while All still
// lists both. The name and base of the returned entry must stay as they are, since the maps hold
// copies of them as keys.
TypeInfo& TypeRegistry::Add(TypeInfo info) {
    Tables& t = tables();
    if (t.types.empty()) MethodRegistry::SetBaseLookup(&BaseOf);
    TypeInfo& stored = t.types.emplace_back(std::move(info));
    t.all.push_back(&stored);
    t.byName[stored.name] = &stored;
    t.byType[stored.cppType] = &stored;
    if (!stored.base.empty()) {
        // Null if the base is not registered yet. The byBase entry lets the loop below fill it in
        // when the base arrives: with Derived added first, adding Base later finds it under "Base"
        // and sets its baseType.
        stored.baseType = Find(stored.base);
        t.byBase.emplace(stored.base, &stored);
    }
    for (auto [derived, end] = t.byBase.equal_range(stored.name); derived != end; ++derived)
        derived->second->baseType = &stored;
    return stored;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = tables().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& byType = tables().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

// Matches the exact dynamic type: an unregistered class gives null even if its base is registered.
const TypeInfo* TypeRegistry::Of(const Component& component) { return Find(std::type_index(typeid(component))); }

const std::vector<const TypeInfo*>& TypeRegistry::All() { return tables().all; }

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) { tables().enums[type] = std::move(info); }

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    auto& enums = tables().enums;
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : &it->second;
}

// The void pointer carries no type, so the caller must pass an object that type describes. Fields
// missing from value are not touched, which lets overrides change only the fields they name.
void TypeRegistry::ReadFields(const TypeInfo& type, void* object, const json& value, LoadContext& ctx,
                              std::initializer_list<std::string_view> skipKeys) {
    if (!value.is_object()) {
        ctx.Fail("an object of " + type.name + " fields");
        return;
    }
    // Iterators rather than items(): its proxy makes a string for every member it steps over.
    for (auto member = value.begin(); member != value.end(); ++member) {
        const std::string& key = member.key();
        const json& fieldValue = member.value();
        bool skip = false;
        for (std::string_view s : skipKeys) skip |= key == s;
        if (skip) continue;
        const FieldInfo* field = type.FindField(key);
        // Opened before the test for an unknown field, so that error also carries the key in its
        // path.
        LoadContext::Scope scope(ctx, key);
        if (!field) {
            ctx.Fail("a field of " + type.name + " (no field named \"" + key + "\")");
            continue;
        }
        field->read(object, fieldValue, ctx);
    }
}

}  // namespace engine
