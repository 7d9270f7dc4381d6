#include "engine/assets/internal/JsonText.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace engine {
namespace {

// A pointer into the text under a type of this file's own, so that the parser's code made for
// it is this file's alone (other files parse JSON through the library's own input types) and is
// compiled with this file's options.
struct TextPosition {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;
    const char* at = nullptr;
    reference operator*() const { return *at; }
    TextPosition& operator++() {
        ++at;
        return *this;
    }
    TextPosition operator++(int) { return TextPosition{at++}; }
    bool operator==(const TextPosition&) const = default;
};

// Builds the document while it follows the text and, where the text stops being JSON, keeps
// where. It stops at the first array or object nested deeper than the bound. One pass: the
// shipped files all parse, and lexing each twice (a check, then the build) was a fifth of
// start-up.
class BoundedBuild {
public:
    BoundedBuild(json& out, int maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}
    JsonTextParse result;
    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool key(json::string_t& v) { return dom_.key(v); }
    bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
    bool end_object() { return Leave() && dom_.end_object(); }
    bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
    bool end_array() { return Leave() && dom_.end_array(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        result.errorOffset = position;  // it counts the byte it stopped at
        return false;
    }

private:
    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int maxDepth_;
    int depth_ = 0;
    bool Enter() {
        result.tooDeep = ++depth_ > maxDepth_;
        return !result.tooDeep;
    }
    bool Leave() {
        --depth_;
        return true;
    }
};

// What the nesting scan looks at: the few bytes that open, close or quote. One look-up of a
// byte's class takes the place of five comparisons.
enum class ByteClass : uint8_t { Other, Quote, Backslash, Open, Close };
constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    classes['"'] = ByteClass::Quote;
    classes['\\'] = ByteClass::Backslash;
    classes['['] = classes['{'] = ByteClass::Open;
    classes[']'] = classes['}'] = ByteClass::Close;
    return classes;
}();

// Whether arrays and objects nest deeper than maxDepth anywhere in the text, brackets inside
// strings not counted; it stops at the first one beyond.
bool NestedDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        const ByteClass kind = kByteClasses[static_cast<unsigned char>(c)];
        if (kind == ByteClass::Other) {
            escaped = false;
        } else if (inString) {
            if (escaped) escaped = false;
            else if (kind == ByteClass::Backslash) escaped = true;
            else if (kind == ByteClass::Quote) inString = false;
        } else if (kind == ByteClass::Quote) {
            inString = true;
        } else if (kind == ByteClass::Open) {
            if (++depth > maxDepth) return true;
        } else if (kind == ByteClass::Close) {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonTextParse ParseJsonText(std::string_view text, json& out, int maxDepth) {
    const TextPosition begin{text.data()}, end{text.data() + text.size()};
    BoundedBuild build(out, maxDepth);
    build.result.parsed = json::sax_parse(begin, end, &build);
    if (!build.result.parsed) {
        out = json(json::value_t::discarded);
        // The parser follows the nesting only as far as it read: the rest of broken text is
        // scanned for it (scanning every text took a tenth of a fuzzed input).
        build.result.tooDeep = build.result.tooDeep || NestedDeeperThan(text, maxDepth);
    }
    return build.result;
}

}  // namespace engine
