/*
 * Builds one line from a failed condition and its place and logs it as an error; a failed
 * assertion then ends the process, while a failed check returns to its caller.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "file:line: what: condition"
std::string FailureLine(std::string_view what, const char* condition, const char* file, int line) {
    std::string text = file;
    text += ':';
    text += std::to_string(line);
    text += ": ";
    text += what;
    text += ": ";
    text += condition;
    return text;
}

}  // namespace

void AssertFailed(const char* condition, const char* file, int line) {
    // Logged first, since abort does not return.
    Log::Error(FailureLine("assertion failed", condition, file, line));
    std::abort();
}

void CheckFailed(const char* condition, const char* file, int line) {
    Log::Error(FailureLine("check failed", condition, file, line));
}

}  // namespace engine
