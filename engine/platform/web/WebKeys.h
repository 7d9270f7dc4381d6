#pragma once
#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {

// The keys Input knows, by the DOM's KeyboardEvent.code ("KeyA", "Digit1", "ArrowLeft", ...):
// physical positions, so WASD stays WASD on any layout.
std::optional<Key> KeyFromCode(std::string_view code);
// KeyboardEvent.key when it is one typed character ("a", "é"); empty for named keys ("Enter").
std::string_view TypedText(std::string_view key);

}  // namespace engine
