/*
 * Interns names in one table for the whole process. Take finds or creates the entry for a text and
 * counts one holder, copies count themselves on the entry they already point to, and Drop removes
 * the entry when the last holder goes. Table and counts are plain unlocked state, so callers must
 * not touch names from two threads at once.
 */
#include "engine/core/SharedName.h"

#include <unordered_map>
#include <utility>

namespace engine {

struct SharedName::Entry {
    std::string text;
    size_t holders = 0;
};

namespace {
// Never destroyed: names may be dropped during static destruction (a scene in a static).
template <class Entry>
std::unordered_map<std::string_view, Entry*>& Table() {
    static auto* names = new std::unordered_map<std::string_view, Entry*>();
    return *names;
}
}  // namespace

SharedName::Entry* SharedName::Take(std::string_view text) {
    auto& names = Table<Entry>();
    auto it = names.find(text);
    if (it == names.end()) {
        auto* entry = new Entry{std::string(text)};
        it = names.emplace(entry->text, entry).first;  // keyed by the entry's own copy
    }
    ++it->second->holders;
    return it->second;
}

void SharedName::Drop(Entry* entry) {
    if (!entry || --entry->holders > 0) return;
    // Erased before the delete, because the table's key is a view into entry->text.
    Table<Entry>().erase(entry->text);
    delete entry;
}

SharedName::SharedName(std::string_view text) : entry_(text.empty() ? nullptr : Take(text)) {}

SharedName::SharedName(const SharedName& other) : entry_(other.entry_) {
    if (entry_) ++entry_->holders;
}

// The by-value parameter carries its own count, so after the swap its destructor drops the old
// entry, and self-assignment works.
SharedName& SharedName::operator=(SharedName other) {
    std::swap(entry_, other.entry_);
    return *this;
}

SharedName::~SharedName() { Drop(entry_); }

const std::string& SharedName::str() const {
    static const std::string empty;
    return entry_ ? entry_->text : empty;
}

}  // namespace engine
