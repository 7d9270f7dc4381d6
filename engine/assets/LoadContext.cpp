/*
 * Turns the current place in a file into message text and holds references back until their
 * targets can be found. Fail, Warn and Defer read the path as it stands when called, so the
 * matching Scope must still be open. Defer stores the pointer text and root at once, because both
 * may differ when ResolveDeferred runs.
 */
#include "engine/assets/LoadContext.h"

#include <charconv>

namespace engine {

void LoadContext::AppendPointer(std::string& out) const {
    // Written into room for the longest spelling, then cut to length: one resize where an
    // append a piece was most of the cost of every deferred reference.
    constexpr size_t kMostDigits = 20;
    size_t most = 1;  // "/" alone for the empty path
    // Escaping can double a key: "a/b" then index 2 reserves 1 + 7 + 21 = 29 characters, and
    // "/a~1b/2" keeps 7.
    for (const Step& step : path_) most += 1 + (step.index == kKeyStep ? 2 * step.key.size() : kMostDigits);
    const size_t begin = out.size();
    out.resize(begin + most);
    char* at = out.data() + begin;
    for (const Step& step : path_) {
        *at++ = '/';
        if (step.index != kKeyStep) {
            // Twenty digits hold the largest 64-bit index, so the conversion cannot run out of
            // room.
            at = std::to_chars(at, at + kMostDigits, step.index).ptr;
            continue;
        }
        for (const char c : step.key) {  // "~" is spelled "~0", "/" "~1"
            if (c == '~' || c == '/') {
                *at++ = '~';
                *at++ = c == '~' ? '0' : '1';
            } else {
                *at++ = c;
            }
        }
    }
    if (path_.empty()) *at++ = '/';
    out.resize(static_cast<size_t>(at - out.data()));
}

std::string LoadContext::Pointer() const {
    std::string p;
    AppendPointer(p);
    return p;
}

void LoadContext::Fail(std::string_view expected) {
    errors_.push_back(file_ + ": " + Pointer() + ": expected " + std::string(expected));
}

void LoadContext::Fail(std::string_view key, std::string_view expected) {
    Scope scope(*this, key);
    Fail(expected);
}

void LoadContext::Warn(std::string_view what) {
    warnings_.push_back(file_ + ": " + Pointer() + ": " + std::string(what));
}

// The messages already carry the inner file and pointer, so they are copied as they are.
void LoadContext::Adopt(const LoadContext& inner) {
    errors_.insert(errors_.end(), inner.errors_.begin(), inner.errors_.end());
    warnings_.insert(warnings_.end(), inner.warnings_.begin(), inner.warnings_.end());
}

void LoadContext::Defer(Resolver resolve) {
    const size_t begin = pendingPointers_.size();
    AppendPointer(pendingPointers_);
    // Offsets stay valid when the shared buffer grows and moves; views into it would not.
    pending_.push_back(Pending{root_, begin, pendingPointers_.size(), std::move(resolve)});
}

void LoadContext::ResolveDeferred() {
    std::string expected;
    // A resolver must not call Defer on this context, since growing pending_ would invalidate this
    // loop.
    for (Pending& p : pending_) {
        if (p.resolve(p.root, expected)) continue;
        const std::string_view pointer(pendingPointers_.data() + p.pointerBegin, p.pointerEnd - p.pointerBegin);
        errors_.push_back(file_ + ": " + std::string(pointer) + ": expected " + expected);
        expected.clear();
    }
    pending_.clear();
    pendingPointers_.clear();
}

}  // namespace engine
