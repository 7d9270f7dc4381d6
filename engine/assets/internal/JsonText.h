#pragma once
#include <cstddef>
#include <string_view>

#include "engine/assets/LoadContext.h"

namespace engine {

// How a parse of asset text ended: a document, a nesting deeper than allowed (anywhere in the
// text, even where it also breaks) or a break, with the parser's offset of the byte it broke at.
struct JsonTextParse {
    bool parsed = false;
    bool tooDeep = false;
    size_t errorOffset = 0;
};

// Builds the document of text into out (discarded unless it parsed). Its own file: the fuzzing
// build compiles the parser's code without comparison tracing (CMakeLists.txt).
JsonTextParse ParseJsonText(std::string_view text, json& out, int maxDepth);

}  // namespace engine
