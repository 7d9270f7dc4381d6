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

// Where a load is in its file (a stack of keys and indices, spelled as a JSON pointer only when
// a message needs it), the errors found so far, and the references that wait for the whole tree.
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

    // key is not copied: it must outlive the scope (a literal, or a key of the document read).
    struct Scope {
        LoadContext& ctx;
        Scope(LoadContext& c, std::string_view key) : ctx(c) { ctx.path_.push_back(Step{key, kKeyStep}); }
        Scope(LoadContext& c, size_t index) : ctx(c) { ctx.path_.push_back(Step{{}, index}); }
        ~Scope() { ctx.path_.pop_back(); }
    };

    // References are resolved against the root of the template that authored them.
    SceneObject* root() const { return root_; }
    void SetRoot(SceneObject* root) { root_ = root; }
    // Resolves a reference against the root (null when there is none); false when its target is
    // missing, with what was expected written into expected (only then: the text costs).
    using Resolver = std::function<bool(SceneObject* root, std::string& expected)>;
    void Defer(Resolver resolve);
    // Runs the deferred resolvers; each failure is reported at its own pointer.
    void ResolveDeferred();

private:
    static constexpr size_t kKeyStep = SIZE_MAX;
    struct Step {
        std::string_view key;
        size_t index;  // kKeyStep for a key
    };
    struct Pending {
        SceneObject* root;
        size_t pointerBegin, pointerEnd;  // its pointer in pendingPointers_
        Resolver resolve;
    };
    void AppendPointer(std::string& out) const;

    std::string file_;
    std::vector<Step> path_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<Pending> pending_;
    std::string pendingPointers_;  // one buffer for the pointers of every pending reference
    SceneObject* root_ = nullptr;
};

}  // namespace engine
