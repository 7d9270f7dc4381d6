#pragma once

// Checks for our own mistakes, never for bad data or a call in the wrong state (those are
// handled where they arrive). ENGINE_ASSERTS is set by the build: on in Debug, in the sanitizer
// build and wherever the tests are built; off in the game's own Release and browser builds.
//
// ENGINE_ASSERT(cond): logs "file:line: assertion failed: cond" as an error and aborts. When
// assertions are off the condition is not evaluated.
//
// ENGINE_CHECK_OR_RETURN(cond[, value]): always on; when cond fails, logs
// "file:line: check failed: cond" as an error and returns (value, if given). For a mistake the
// program can step over, so a release build goes on with one thing left undone.

namespace engine {

[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);
void CheckFailed(const char* condition, const char* file, int line);

}  // namespace engine

#if ENGINE_ASSERTS
#define ENGINE_ASSERT(cond) ((cond) ? void(0) : ::engine::AssertFailed(#cond, __FILE__, __LINE__))
#else
#define ENGINE_ASSERT(cond) void(sizeof((cond) ? 1 : 0))
#endif

#define ENGINE_CHECK_OR_RETURN(cond, ...)                     \
    do {                                                      \
        if (!(cond)) {                                        \
            ::engine::CheckFailed(#cond, __FILE__, __LINE__); \
            return __VA_ARGS__;                               \
        }                                                     \
    } while (false)
