#pragma once
// Registration of component, asset, struct and enum types with the loader, and the readers of
// every field kind. Next to a class, in its .cpp:
//
//   ENGINE_COMPONENT(Ladder, engine::Component) {
//       t.Field("speed", &Ladder::speed);
//       t.Field("top", &Ladder::top);          // Ref<SceneObject>: a path below the template root
//   }
//   ENGINE_METHOD(Ladder, Open);                // callable by name from authored events
//   ENGINE_ENUM(Kind, "Small", "Big");
//
// Field kinds: bool, int, float, std::string, glm::vec2/3/4, glm::quat (Euler degrees), Color,
// registered enums (name or number), registered structs (objects), std::vector or PooledVector
// of any kind, Ref<T> (object path, "" for the root), AssetRef<T> (asset path), Event<...>
// (authored calls: [{"target": path, "method": name, "arg": value}]).
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/PooledVector.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentPools.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Reads value into out, reporting what was expected at the context's pointer.
template <class T, class Enable = void>
struct FieldReader {
    static void Read(const json& value, T& out, LoadContext& ctx) {
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(T)));
        if (!info) {
            ctx.Fail("a registered struct type");
            return;
        }
        TypeRegistry::ReadFields(*info, &out, value, ctx);
    }
};

template <class T>
void ReadField(const json& value, T& out, LoadContext& ctx) {
    FieldReader<T>::Read(value, out, ctx);
}

template <>
struct FieldReader<bool> {
    static void Read(const json& v, bool& out, LoadContext& ctx) {
        if (v.is_boolean()) out = v.get<bool>();
        else ctx.Fail("true or false");
    }
};

// A JSON number as T when T holds it: an integer type only whole values in its range (7.0 is
// 7), a float type only finite values in its range (1e39 is not a 32-bit float). False
// otherwise, out untouched.
template <class T>
bool NumberAs(const json& v, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(d);
        return true;
    } else {
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            if (!std::in_range<T>(u)) return false;
            out = static_cast<T>(u);
            return true;
        }
        if (v.is_number_integer()) {
            const int64_t i = v.get<int64_t>();
            if (!std::in_range<T>(i)) return false;
            out = static_cast<T>(i);
            return true;
        }
        if (!v.is_number_float()) return false;
        // Whole values below 2^digits (and above -2^digits when signed) convert exactly.
        const double d = v.get<double>(), limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (d != std::trunc(d) || d >= limit || d < (std::is_signed_v<T> ? -limit : 0.0)) return false;
        out = static_cast<T>(d);
        return true;
    }
}

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const json& v, T& out, LoadContext& ctx) {
        if (!NumberAs(v, out)) ctx.Fail(v.is_number() ? "an integer in the range of its field" : "an integer");
    }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const json& v, T& out, LoadContext& ctx) {
        if (!NumberAs(v, out))
            ctx.Fail(!v.is_number()   ? "a number"
                     : sizeof(T) == 4 ? "a number in the range of a 32-bit float"
                                      : "a finite number");
    }
};

template <>
struct FieldReader<std::string> {
    static void Read(const json& v, std::string& out, LoadContext& ctx) {
        if (v.is_string()) out = v.get<std::string>();
        else ctx.Fail("a string");
    }
};

bool ReadFloats(const json& v, float* out, int count, LoadContext& ctx);

template <glm::length_t N>
struct FieldReader<glm::vec<N, float, glm::defaultp>> {
    static void Read(const json& v, glm::vec<N, float, glm::defaultp>& out, LoadContext& ctx) {
        glm::vec<N, float, glm::defaultp> r;
        if (ReadFloats(v, &r[0], N, ctx)) out = r;
    }
};

template <>
struct FieldReader<glm::quat> {
    static void Read(const json& v, glm::quat& out, LoadContext& ctx);  // Euler degrees [x, y, z]
};

// A scale as a transform is authored: a number for all three axes, or [x, y, z].
void ReadScale(const json& v, glm::vec3& out, LoadContext& ctx);

template <>
struct FieldReader<Color> {
    static void Read(const json& v, Color& out, LoadContext& ctx);
};

template <>
struct FieldReader<MethodArg> {
    static void Read(const json& v, MethodArg& out, LoadContext& ctx);
};

int ReadEnum(const json& v, std::type_index type, LoadContext& ctx);  // -1 on error

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const json& v, T& out, LoadContext& ctx) {
        const int i = ReadEnum(v, std::type_index(typeid(T)), ctx);
        if (i >= 0) out = static_cast<T>(i);
    }
};

// An array into any sequence with clear, resize and indexing.
template <class Sequence>
struct SequenceReader {
    static void Read(const json& v, Sequence& out, LoadContext& ctx) {
        if (!v.is_array()) {
            ctx.Fail("an array");
            return;
        }
        out.clear();
        out.resize(v.size());  // sized first: deferred references keep pointers into it
        for (size_t i = 0; i < v.size(); ++i) {
            LoadContext::Scope scope(ctx, i);
            ReadField(v[i], out[i], ctx);
        }
    }
};

template <class T>
struct FieldReader<std::vector<T>> : SequenceReader<std::vector<T>> {};
template <class T>
struct FieldReader<PooledVector<T>> : SequenceReader<PooledVector<T>> {};

// The object at a path below a template root: "" or "." is the root itself.
SceneObject* FindBelow(SceneObject& root, std::string_view path);
// A component on target that has the named method registered, and that method.
const Method* FindMethodOn(SceneObject& target, std::string_view method, Component*& component);

template <class T>
struct FieldReader<Ref<T>> {
    static void Read(const json& v, Ref<T>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out.Reset();
            return;
        }
        if (!v.is_string()) {
            ctx.Fail("an object path (a string) or null");
            return;
        }
        ctx.Defer([&out, path = v.get<std::string>()](SceneObject* root, std::string& expected) {
            SceneObject* o = root ? FindBelow(*root, path) : nullptr;
            if constexpr (std::is_same_v<T, SceneObject>) {
                if (o) {
                    out.Reset(o);
                    return true;
                }
            } else if (T* c = o ? o->GetComponent<T>() : nullptr) {
                out.Reset(c);
                return true;
            }
            expected = "\"" + path + "\" to name an object below the template root";
            if constexpr (!std::is_same_v<T, SceneObject>) expected += " with the referenced component";
            return false;
        });
    }
};

template <class T>
struct FieldReader<AssetRef<T>> {
    static void Read(const json& v, AssetRef<T>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out.asset = nullptr;
            return;
        }
        if (!v.is_string()) {
            ctx.Fail("an asset path (a string) or null");
            return;
        }
        LoadContext inner{v.get<std::string>()};
        out.asset = Assets::Load<T>(v.get<std::string>(), inner);
        ctx.Adopt(inner);  // its errors, or its warnings alone
        if (!inner.ok()) ctx.Fail("a loadable asset");
    }
};

template <class... Args>
struct FieldReader<Event<Args...>> {
    static void Read(const json& v, Event<Args...>& out, LoadContext& ctx) {
        if (!v.is_array()) {
            ctx.Fail("an array of calls {\"target\", \"method\", \"arg\"}");
            return;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            LoadContext::Scope scope(ctx, i);
            const json& call = v[i];
            if (!call.is_object() || !call.contains("method") || !call["method"].is_string()) {
                ctx.Fail("a call with a \"method\" name");
                continue;
            }
            if (call.contains("target") && !call["target"].is_string()) {
                LoadContext::Scope targetScope(ctx, "target");
                ctx.Fail("the path of an object, as a string");
                continue;
            }
            std::string target = call.value("target", std::string());
            std::string method = call["method"].get<std::string>();
            MethodArg arg;
            if (call.contains("arg")) {
                LoadContext::Scope argScope(ctx, "arg");
                ReadField(call["arg"], arg, ctx);
            }
            ctx.Defer([&out, target = std::move(target), method = std::move(method), arg = std::move(arg)](
                          SceneObject* root, std::string& expected) {
                SceneObject* o = root ? FindBelow(*root, target) : nullptr;
                Component* c = nullptr;
                if (const Method* m = o ? FindMethodOn(*o, method, c) : nullptr) {
                    out.AddAuthoredCall(AuthoredCall{c, c->handle(), m, arg});
                    return true;
                }
                expected = "\"" + target + "\" to name an object with a component that has method \"" + method + "\"";
                return false;
            });
        }
    }
};

// Collects the fields of one type while it registers.
template <class Owner>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class Class, class T>
    TypeBuilder& Field(std::string name, T Class::*member) {
        info_.fields.push_back(FieldInfo{std::move(name), [member](void* object, const json& v, LoadContext& ctx) {
                                             ReadField(v, static_cast<Owner*>(object)->*member, ctx);
                                         }});
        return *this;
    }

    // A field read by hand (derived data, custom shapes).
    TypeBuilder& Custom(std::string name, std::function<void(Owner&, const json&, LoadContext&)> read) {
        info_.fields.push_back(FieldInfo{std::move(name), [read](void* object, const json& v, LoadContext& ctx) {
                                             read(*static_cast<Owner*>(object), v, ctx);
                                         }});
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {
std::string RegisteredName(const char* spelled);  // "engine::Component" -> ""

template <class T>
bool RegisterType(const char* name, const char* base, TypeKind kind, bool placeable,
                  void (*describe)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = RegisteredName(name);
    info.base = RegisteredName(base);
    info.kind = kind;
    info.cppType = std::type_index(typeid(T));
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        if (placeable) info.makeComponent = [] { return std::unique_ptr<Component>(ComponentPools::Make<T>()); };
    if constexpr (std::is_base_of_v<Asset, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.makeAsset = [] { return std::unique_ptr<Asset>(new T()); };
    TypeInfo& stored = TypeRegistry::Add(std::move(info));
    TypeBuilder<T> builder(stored);
    describe(builder);
    return true;
}

bool RegisterEnum(std::type_index type, std::initializer_list<const char*> names);
bool RegisterMethod(const char* type, const char* name, MethodFn fn);
}  // namespace detail

}  // namespace engine

#define ENGINE_DETAIL_CAT2(a, b) a##b
#define ENGINE_DETAIL_CAT(a, b) ENGINE_DETAIL_CAT2(a, b)

#define ENGINE_DETAIL_REGISTER(Type, Base, Kind, Placeable, Tag)                                \
    static void ENGINE_DETAIL_CAT(engineDescribe, Tag)(::engine::TypeBuilder<Type> & t);        \
    [[maybe_unused]] static const bool ENGINE_DETAIL_CAT(engineRegistered, Tag) =               \
        ::engine::detail::RegisterType<Type>(#Type, #Base, ::engine::TypeKind::Kind, Placeable, \
                                             &ENGINE_DETAIL_CAT(engineDescribe, Tag));          \
    static void ENGINE_DETAIL_CAT(engineDescribe, Tag)([[maybe_unused]] ::engine::TypeBuilder<Type> & t)


// A component type the templates can place; Base is its registered base (or engine::Component).
#define ENGINE_COMPONENT(Type, Base) ENGINE_DETAIL_REGISTER(Type, Base, Component, true, __COUNTER__)
// A base with fields that is never placed by itself (no factory is registered).
#define ENGINE_ABSTRACT_COMPONENT(Type, Base) ENGINE_DETAIL_REGISTER(Type, Base, Component, false, __COUNTER__)
// An asset type, loaded from {"type": "Type", fields...}.
#define ENGINE_ASSET(Type, Base) ENGINE_DETAIL_REGISTER(Type, Base, Asset, true, __COUNTER__)
// A plain record read from a JSON object.
#define ENGINE_STRUCT(Type) ENGINE_DETAIL_REGISTER(Type, , Struct, false, __COUNTER__)
// Authored names of an enumeration's values 0, 1, 2, ...
#define ENGINE_ENUM(Type, ...)                                                      \
    [[maybe_unused]] static const bool ENGINE_DETAIL_CAT(engineEnum, __COUNTER__) = \
        ::engine::detail::RegisterEnum(std::type_index(typeid(Type)), {__VA_ARGS__})
// A method callable by name: void Type::Name() or void Type::Name(arg) with arg int, float,
// bool or std::string (const std::string& too).
#define ENGINE_METHOD(Type, Name)                                                                                 \
    [[maybe_unused]] static const bool ENGINE_DETAIL_CAT(engineMethod, __COUNTER__) =                             \
        ::engine::detail::RegisterMethod(#Type, #Name, [](::engine::Component& c, const ::engine::MethodArg& a) { \
            ::engine::detail::CallWithArg(static_cast<Type&>(c), &Type::Name, a);                                 \
        })

namespace engine::detail {
template <class T, class C>
void CallWithArg(T& target, void (C::*fn)(), const MethodArg&) {
    (target.*fn)();
}
template <class T, class C, class A>
void CallWithArg(T& target, void (C::*fn)(A), const MethodArg& arg) {
    using V = std::decay_t<A>;
    if (const V* v = std::get_if<V>(&arg)) (target.*fn)(*v);
    else if constexpr (std::is_same_v<V, float>) {
        if (const int* i = std::get_if<int>(&arg)) (target.*fn)(static_cast<float>(*i));
        else (target.*fn)(V{});
    } else (target.*fn)(V{});
}
}  // namespace engine::detail
