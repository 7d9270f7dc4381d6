#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/LoadContext.h"

namespace engine {

class Component;
class Asset;

// One serialised field: its authored name and how to read it into an object of its type.
struct FieldInfo {
    std::string name;
    std::function<void(void* object, const json& value, LoadContext& ctx)> read;
};

enum class TypeKind { Component, Asset, Struct };

// What the loader knows of a registered type: its name, its base, how to make one and its fields.
struct TypeInfo {
    std::string name;
    std::string base;                    // registered name of the base type, empty at the root
    const TypeInfo* baseType = nullptr;  // the type registered last under base, once there is one
    TypeKind kind = TypeKind::Struct;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> makeComponent;  // empty for abstract types
    std::function<std::unique_ptr<Asset>()> makeAsset;
    std::vector<FieldInfo> fields;

    // The field by name, in this type or its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    bool IsA(std::string_view typeName) const;
};

struct EnumInfo {
    std::vector<std::string> names;  // value i is names[i]
};

class TypeRegistry {
public:
    static TypeInfo& Add(TypeInfo info);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    // The registered type of a component as made (its dynamic type), or null.
    static const TypeInfo* Of(const Component& component);
    static const std::vector<const TypeInfo*>& All();

    static void AddEnum(std::type_index type, EnumInfo info);
    static const EnumInfo* FindEnum(std::type_index type);

    // Reads the fields of a JSON object into object, checking every key against the type.
    // skipKeys are handled by the caller (for example "type").
    static void ReadFields(const TypeInfo& type, void* object, const json& value, LoadContext& ctx,
                           std::initializer_list<std::string_view> skipKeys = {});
};

}  // namespace engine
