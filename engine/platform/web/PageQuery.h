#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Named questions the page may ask the running game (the browser test, tools), each answered
// with JSON text. From JavaScript: Module.hordeQuery('player').
class PageQuery {
public:
    static void Register(std::string name, std::function<std::string()> answer);
    // The answer, or {"error": ...} for a name nobody registered.
    static std::string Ask(std::string_view name);
};

}  // namespace engine
