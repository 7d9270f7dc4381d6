#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Which teaching hints this player has seen: each is shown once and never again. The names
// live in hints.json beside the player record (the record's own file stays as it is), as
// {"seen":[names]}, rewritten atomically whenever a name is added. An unreadable file reads as
// "nothing seen" with one warning naming it; a write that fails is logged and play goes on.
class SeenHints {
public:
    static constexpr const char* kFileKey = "hints";

    // The names seen, in the order they were first shown.
    static std::vector<std::string> Load();
    // Records the hint as shown and saves; a hint already recorded changes nothing.
    static void MarkShown(std::string_view hint);
    static std::filesystem::path FilePath();
};
