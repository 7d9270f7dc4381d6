/*
 * Translates the two strings of a DOM keyboard event: code into the engine's Key, and key into
 * typed text where it is a single character.
 */
#include "engine/platform/web/WebKeys.h"

#include <array>
#include <utility>

namespace engine {

std::optional<Key> KeyFromCode(std::string_view code) {
    const auto offset = [](Key first, char c, char base) {
        return static_cast<Key>(static_cast<int>(first) + (c - base));
    };
    // The length is tested first, which keeps the index in range. "KeyC" is 2 past 'A' and gives
    // Key::A + 2, so the letter keys must be contiguous in Key.
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return offset(Key::A, code[3], 'A');
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return offset(Key::Digit0, code[5], '0');
    static constexpr std::array<std::pair<std::string_view, Key>, 13> kNamed{{
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"NumpadEnter", Key::Enter},
        {"Escape", Key::Escape},
        {"Backspace", Key::Backspace},
        {"Tab", Key::Tab},
        {"Delete", Key::Delete},
        {"ShiftLeft", Key::LeftShift},
        {"ShiftRight", Key::RightShift},
    }};
    for (const auto& [name, key] : kNamed)
        if (name == code) return key;
    return std::nullopt;
}

// Compares the length promised by the first UTF-8 byte with the real one. "é" starts with 0xC3,
// promises 2 bytes and has 2, so it is returned; "Enter" starts with an ASCII letter, promises 1
// and has 5, so it gives nothing.
std::string_view TypedText(std::string_view key) {
    if (key.empty()) return {};
    const auto lead = static_cast<unsigned char>(key[0]);
    // A continuation byte in first place yields 0, which cannot equal the size of a non-empty
    // string.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    return length == key.size() ? key : std::string_view{};
}

}  // namespace engine
