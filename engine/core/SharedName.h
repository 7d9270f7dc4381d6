#pragma once
// A name held once however many carry it: the objects of a crowd built from one template share
// each of their names, so a scene object holds a pointer, not a string of its own. Names are
// counted and dropped with the last holder.
#include <string>
#include <string_view>

namespace engine {

class SharedName {
public:
    SharedName() = default;
    explicit SharedName(std::string_view text);
    SharedName(const SharedName& other);
    SharedName& operator=(SharedName other);
    ~SharedName();

    const std::string& str() const;

private:
    struct Entry;
    static Entry* Take(std::string_view text);
    static void Drop(Entry* entry);

    Entry* entry_ = nullptr;  // none for the empty name
};

}  // namespace engine
