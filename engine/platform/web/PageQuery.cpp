/*
 * Lets page scripts query the game by name: C++ code registers functions in one shared map, and
 * the exported horde_query looks one up, runs it and hands back its text.
 */
#include "engine/platform/web/PageQuery.h"

#include <map>

#include <emscripten.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// std::less<> allows lookup by string_view without building a string. The map is created on first
// use, so registration works even during static initialisation.
std::map<std::string, std::function<std::string()>, std::less<>>& questions() {
    static std::map<std::string, std::function<std::string()>, std::less<>> registered;
    return registered;
}

}  // namespace

void PageQuery::Register(std::string name, std::function<std::string()> answer) {
    // Registering a name again replaces its earlier answer.
    questions()[std::move(name)] = std::move(answer);
}

std::string PageQuery::Ask(std::string_view name) {
    const auto it = questions().find(name);
    if (it == questions().end()) return nlohmann::json{{"error", "no query named '" + std::string(name) + "'"}}.dump();
    return it->second();
}

}  // namespace engine

// The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* horde_query(const char* name) {
    // Static because JavaScript reads the returned pointer after this function has ended.
    static std::string answer;
    answer = engine::PageQuery::Ask(name ? name : "");
    return answer.c_str();
}
