/*
 * Feeds ParseOptions a --size value and checks both the result and the exact message, covering the
 * 8192-pixel limit and sizes that do not parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

std::optional<Options> Parse(std::vector<std::string> words, std::string& error) {
    words.insert(words.begin(), "horde-rise");
    std::vector<char*> argv;
    // The pointers are taken after the insert, which may move the strings; words owns the text
    // until ParseOptions returns.
    for (std::string& w : words) argv.push_back(w.data());
    return ParseOptions(int(argv.size()), argv.data(), error);
}

TEST(Options, WindowSizesBeyondAnyScreenAreRefused) {
    struct Case {
        const char* size;
        const char* error;  // "" when accepted
    } cases[] = {
        {"390x844", ""},
        {"8192x8192", ""},
        {"100000x100000", "--size: at most 8192 pixels a side, got '100000x100000'"},
        {"8193x100", "--size: at most 8192 pixels a side, got '8193x100'"},
        {"0x100", "--size: expected WIDTHxHEIGHT, got '0x100'"},
        {"99999999999x1", "--size: expected WIDTHxHEIGHT, got '99999999999x1'"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = Parse({"--size", c.size}, error);
        // An empty expected message means the size is accepted, so options must hold a value.
        EXPECT_EQ(options.has_value(), !*c.error) << c.size;
        EXPECT_EQ(error, c.error) << c.size;
    }
}

}  // namespace
