#include "engine/assets/internal/JsonText.h"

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

// Builds the document and, when the text stops being JSON, keeps where: one pass for both. It
// stops at the first array or object nested deeper than the bound.
class DomParserWithErrorPlace : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    DomParserWithErrorPlace(json& out, int maxDepth) : json_sax_dom_parser(out, false), maxDepth_(maxDepth) {}
    JsonTextParse result;
    bool start_object(std::size_t elements) { return Enter() && json_sax_dom_parser::start_object(elements); }
    bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
    bool start_array(std::size_t elements) { return Enter() && json_sax_dom_parser::start_array(elements); }
    bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }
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

}  // namespace

JsonTextParse ParseJsonText(std::string_view text, json& out, int maxDepth) {
    DomParserWithErrorPlace parser(out, maxDepth);
    parser.result.parsed = json::sax_parse(TextPosition{text.data()}, TextPosition{text.data() + text.size()}, &parser);
    if (!parser.result.parsed) out = json(json::value_t::discarded);
    return parser.result;
}

}  // namespace engine
