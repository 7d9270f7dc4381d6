#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;
class SceneObject;

// Where a load is in its file (a JSON pointer built from a stack of keys and indices), the
// errors found so far, and the references that wait for the whole tree to exist.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    // The most scene objects a template read under this context may make, below the builder's
    // own bound (TemplateBuilder::kMaxObjects); Assets::LoadText hands it to the file it reads.
    uint64_t objectLimit = UINT64_MAX;
    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    // Faults the asset survives: reported, never refused.
    const std::vector<std::string>& warnings() const { return warnings_; }

    // "file: /pointer: expected what".
    void Fail(std::string_view expected);
    void Fail(std::string_view key, std::string_view expected);
    // "file: /pointer: what".
    void Warn(std::string_view what);
    void Adopt(const LoadContext& inner);  // takes over a nested file's errors and warnings
    std::string Pointer() const;

    struct Scope {
        LoadContext& ctx;
        Scope(LoadContext& c, std::string_view key) : ctx(c) { ctx.path_.emplace_back(key); }
        Scope(LoadContext& c, size_t index) : ctx(c) { ctx.path_.push_back(std::to_string(index)); }
        ~Scope() { ctx.path_.pop_back(); }
    };

    // References are resolved against the root of the template that authored them.
    SceneObject* root() const { return root_; }
    void SetRoot(SceneObject* root) { root_ = root; }
    using Resolver = std::function<bool(SceneObject& root)>;  // false: the target is missing
    void Defer(std::string expected, Resolver resolve);
    // Runs the deferred resolvers; each failure is reported at its own pointer.
    void ResolveDeferred();

private:
    struct Pending {
        SceneObject* root;
        std::string pointer;
        std::string expected;
        Resolver resolve;
    };
    std::string file_;
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<Pending> pending_;
    SceneObject* root_ = nullptr;
};

}  // namespace engine
