#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <variant>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/MethodRegistry.h"

namespace engine {

// A call authored in a template: a named method on a target component, with an optional fixed
// argument. When it has none, the event's own first argument is passed where it fits.
struct AuthoredCall {
    Component* target = nullptr;
    Handle targetHandle;
    const Method* method = nullptr;
    MethodArg arg;
};

namespace detail {
template <class... Args>
MethodArg FirstAsArg(const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return {};
    } else {
        const auto& first = std::get<0>(std::forward_as_tuple(args...));
        using First = std::decay_t<decltype(first)>;
        if constexpr (std::is_same_v<First, bool> || std::is_same_v<First, int> || std::is_same_v<First, float> ||
                      std::is_same_v<First, std::string>)
            return MethodArg(first);
        else return {};
    }
}
}  // namespace detail

// A list of listeners called in the order they were added: authored calls first (they were
// added at load), then run-time listeners. Listeners may be added or removed during Invoke;
// removals take effect at once, additions from the next Invoke.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) { return AddListener(Handle{}, std::move(listener)); }

    // A listener owned by a scene thing is dropped once its owner is destroyed.
    int AddListener(Handle owner, Listener listener) {
        // While invoking, new listeners wait so that the entries being called never move.
        (depth_ > 0 ? pending_ : listeners_).push_back(Entry{nextId_, owner, owner.index != 0, std::move(listener)});
        return nextId_++;
    }

    void RemoveListener(int id) {
        for (auto* list : {&listeners_, &pending_})
            for (auto& e : *list)
                if (e.id == id) e.id = 0;
        Compact();
    }

    // Removes the run-time listeners; authored calls stay.
    void RemoveAllListeners() {
        for (auto* list : {&listeners_, &pending_})
            for (auto& e : *list) e.id = 0;
        Compact();
    }

    void AddAuthoredCall(AuthoredCall call) { authored_.push_back(std::move(call)); }
    const std::vector<AuthoredCall>& authoredCalls() const { return authored_; }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto* list : {&listeners_, &pending_})
            for (const auto& e : *list) n += e.id != 0 && (!e.owned || HandleTable::Alive(e.owner));
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        for (const AuthoredCall& call : authored_) {
            if (!call.method || !HandleTable::Alive(call.targetHandle)) continue;
            if (std::holds_alternative<std::monostate>(call.arg))
                call.method->fn(*call.target, detail::FirstAsArg(args...));
            else call.method->fn(*call.target, call.arg);
        }
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i].id == 0) continue;
            if (listeners_[i].owned && !HandleTable::Alive(listeners_[i].owner)) {
                listeners_[i].id = 0;
                continue;
            }
            listeners_[i].fn(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        int id;
        Handle owner;
        bool owned;
        Listener fn;
    };

    void Compact() {
        if (depth_ != 0) return;
        for (auto& e : pending_) listeners_.push_back(std::move(e));
        pending_.clear();
        std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<AuthoredCall> authored_;
    std::vector<Entry> listeners_;
    std::vector<Entry> pending_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
