#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Component;

// The argument an authored call carries (a UI listener's or an animation event's).
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

using MethodFn = void (*)(Component& target, const MethodArg& arg);

struct Method {
    std::string typeName;
    std::string name;
    MethodFn fn = nullptr;
};

// Named methods of component types. Authored listeners and animation events are resolved to a
// Method once, at load; calling one is a plain function-pointer call.
class MethodRegistry {
public:
    static void Register(std::string_view typeName, std::string_view methodName, MethodFn fn);
    // Looks in the type itself, then in the base types the component registry knows of.
    static const Method* Find(std::string_view typeName, std::string_view methodName);
    // Set by the component registry so that look-ups can walk from a type to its base.
    using BaseOf = std::string_view (*)(std::string_view typeName);
    static void SetBaseLookup(BaseOf baseOf);
};

}  // namespace engine
