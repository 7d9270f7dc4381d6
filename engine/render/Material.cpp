/*
 * Stores a material's float and colour properties in small vectors searched by integer id. Names
 * used in code and names read from JSON both pass through PropertyToID, so one table gives every
 * material the same id for the same name. The main colour is kept in its own field, and the id
 * accessors send "_Color" there, so it gets no entry in colors_.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/assets/Reflect.h"

namespace engine {
namespace {

struct PropertyNames {
    std::vector<std::string> names;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> ids;
};

PropertyNames& names() {
    static PropertyNames n;
    return n;
}

template <class List>
auto* FindProperty(List& list, int id) {
    for (auto& p : list)
        if (p.id == id) return &p;
    // The cast gives both returns one type, as auto* needs; a const list yields a const pointer.
    return static_cast<decltype(&list[0])>(nullptr);
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
    PropertyNames& n = names();
    if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
    // An id is the name's index in names: the first name gets 0, the next 1. Entries are never
    // removed, which keeps ids valid.
    const int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// Ids out of range give an empty string. The reference holds only until a new name is interned,
// since that may reallocate the vector.
const std::string& Material::PropertyName(int id) {
    static const std::string none;
    const PropertyNames& n = names();
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<size_t>(id)] : none;
}

int Material::ColorID() {
    static const int id = PropertyToID("_Color");
    return id;
}

float Material::GetFloat(int id) const {
    const FloatProperty* p = FindProperty(floats_, id);
    return p ? p->value : 0.f;
}

void Material::SetFloat(int id, float value) {
    if (FloatProperty* p = FindProperty(floats_, id)) p->value = value;
    else floats_.push_back({id, value});
}

Color Material::GetColor(int id) const {
    if (id == ColorID()) return color;
    const ColorProperty* p = FindProperty(colors_, id);
    return p ? p->value : Color::White();
}

void Material::SetColor(int id, const Color& value) {
    if (id == ColorID()) color = value;
    else if (ColorProperty* p = FindProperty(colors_, id)) p->value = value;
    else colors_.push_back({id, value});
}

// Asking about an unknown name interns it too.
bool Material::HasFloat(std::string_view name) const { return FindProperty(floats_, PropertyToID(name)) != nullptr; }

bool Material::HasColor(std::string_view name) const {
    const int id = PropertyToID(name);
    // The main colour is a field, so it counts as present even on a default material.
    return id == ColorID() || FindProperty(colors_, id) != nullptr;
}

ENGINE_ENUM(Shader, "Lit", "Unlit", "Sky", "Flow");

ENGINE_ASSET(Material, engine::Asset) {
    t.Field("shader", &Material::shader);
    t.Field("color", &Material::color);
    t.Custom("floats", [](Material& m, const json& v, LoadContext& ctx) {
        if (!v.is_object()) return ctx.Fail("an object of {\"name\": number}");
        for (const auto& [name, value] : v.items()) {
            LoadContext::Scope scope(ctx, name);
            // Zero is what gets stored if ReadField leaves f untouched.
            float f = 0.f;
            ReadField(value, f, ctx);
            m.SetFloat(name, f);
        }
    });
    t.Custom("colors", [](Material& m, const json& v, LoadContext& ctx) {
        if (!v.is_object()) return ctx.Fail("an object of {\"name\": colour}");
        for (const auto& [name, value] : v.items()) {
            LoadContext::Scope scope(ctx, name);
            Color c;
            ReadField(value, c, ctx);
            m.SetColor(name, c);
        }
    });
}

}  // namespace engine
