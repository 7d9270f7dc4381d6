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

// Follows the text without building anything and, where it stops being JSON, keeps where. It
// stops at the first array or object nested deeper than the bound.
class BoundedCheck : public nlohmann::detail::json_sax_acceptor<json> {
public:
    explicit BoundedCheck(int maxDepth) : maxDepth_(maxDepth) {}
    JsonTextParse result;
    bool start_object(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        result.errorOffset = position;  // it counts the byte it stopped at
        return false;
    }

private:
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
    // The text is followed first without building anything, and the document is built from text
    // that parsed: most fuzzed text breaks, and what was built of it before the break was built
    // and dropped for nothing.
    BoundedCheck check(maxDepth);
    check.result.parsed = json::sax_parse(begin, end, &check);
    if (!check.result.parsed) {
        out = json(json::value_t::discarded);
        // The parser follows the nesting only as far as it read: the rest of broken text is
        // scanned for it (scanning every text took a tenth of a fuzzed input).
        check.result.tooDeep = check.result.tooDeep || NestedDeeperThan(text, maxDepth);
        return check.result;
    }
    nlohmann::detail::json_sax_dom_parser<json> builder(out, false);
    json::sax_parse(begin, end, &builder);
    return check.result;
}

}  // namespace engine
