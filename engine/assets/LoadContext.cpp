#include "engine/assets/LoadContext.h"

namespace engine {

std::string LoadContext::Pointer() const {
    std::string p;
    for (const std::string& key : path_) {
        p += '/';
        for (char c : key) {
            if (c == '~') p += "~0";
            else if (c == '/') p += "~1";
            else p += c;
        }
    }
    return p.empty() ? "/" : p;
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

void LoadContext::Defer(std::string expected, Resolver resolve) {
    pending_.push_back(Pending{root_, Pointer(), std::move(expected), std::move(resolve)});
}

void LoadContext::ResolveDeferred() {
    for (Pending& p : pending_)
        if (!p.root || !p.resolve(*p.root)) errors_.push_back(file_ + ": " + p.pointer + ": expected " + p.expected);
    pending_.clear();
}

}  // namespace engine
