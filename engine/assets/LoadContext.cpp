#include "engine/assets/LoadContext.h"

#include <charconv>

namespace engine {

namespace {
// A key as a pointer spells it: "~" as "~0", "/" as "~1"; runs between them appended whole.
void AppendEscaped(std::string& out, std::string_view key) {
    size_t run = 0;
    for (size_t i = 0; i < key.size(); ++i) {
        if (key[i] != '~' && key[i] != '/') continue;
        out.append(key.substr(run, i - run)).append(key[i] == '~' ? "~0" : "~1");
        run = i + 1;
    }
    out.append(key.substr(run));
}
}  // namespace

void LoadContext::AppendPointer(std::string& out) const {
    const size_t begin = out.size();
    for (const Step& step : path_) {
        out += '/';
        if (step.index == kKeyStep) {
            AppendEscaped(out, step.key);
            continue;
        }
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, step.index).ptr);
    }
    if (out.size() == begin) out += '/';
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

void LoadContext::Adopt(const LoadContext& inner) {
    errors_.insert(errors_.end(), inner.errors_.begin(), inner.errors_.end());
    warnings_.insert(warnings_.end(), inner.warnings_.begin(), inner.warnings_.end());
}

void LoadContext::Defer(Resolver resolve) {
    const size_t begin = pendingPointers_.size();
    AppendPointer(pendingPointers_);
    pending_.push_back(Pending{root_, begin, pendingPointers_.size(), std::move(resolve)});
}

void LoadContext::ResolveDeferred() {
    std::string expected;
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
