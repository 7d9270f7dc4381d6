/*
 * Keeps a list of named methods and finds one by type and name, climbing from a type to its bases
 * through a function set from outside. Until SetBaseLookup supplies that function, Find sees just
 * the methods registered under the exact type name.
 */
#include "engine/core/MethodRegistry.h"

#include <deque>

namespace engine {
namespace {

struct Registry {
    std::deque<Method> methods;  // deque: entries never move, so Method pointers stay valid
    MethodRegistry::BaseOf baseOf = nullptr;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void MethodRegistry::Register(std::string_view typeName, std::string_view methodName, MethodFn fn) {
    registry().methods.push_back(Method{std::string(typeName), std::string(methodName), fn});
}

const Method* MethodRegistry::Find(std::string_view typeName, std::string_view methodName) {
    Registry& r = registry();
    // The nearest type wins, so a derived type's method hides a base's of the same name, and
    // within one type the first registered wins. An empty name from baseOf ends the climb.
    for (std::string_view type = typeName; !type.empty(); type = r.baseOf ? r.baseOf(type) : std::string_view{}) {
        for (const Method& m : r.methods)
            if (m.typeName == type && m.name == methodName) return &m;
        if (!r.baseOf) break;
    }
    return nullptr;
}

void MethodRegistry::SetBaseLookup(BaseOf baseOf) { registry().baseOf = baseOf; }

}  // namespace engine
