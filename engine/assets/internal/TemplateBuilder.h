#pragma once
#include <cstdint>

#include "engine/assets/LoadContext.h"

namespace engine {

class Scene;
class SceneObject;
class Template;

// Builds template nodes into a scene (hooks held by the caller's BeginBuild); references are
// deferred into ctx and resolved by the caller once the whole tree exists.
class TemplateBuilder {
public:
    // The most scene objects one template (a level included) may make, nested templates
    // counted whole: far above the largest level (a thousand-zombie horde is some 50,000), far
    // below what would exhaust a phone's memory.
    static constexpr size_t kMaxObjects = 200'000;

    TemplateBuilder(Scene& scene, LoadContext& ctx) : scene_(scene), ctx_(ctx) {}
    // Null, with an error, when the tree would make more than kMaxObjects (nothing is built).
    SceneObject* Build(const Template& tmpl, SceneObject* parent);
    // Adds the root node's components and children to object, the children before its own;
    // references resolve against object.
    void BuildInto(const Template& tmpl, SceneObject& object);
    // The scene objects a node makes, its children and nested templates' trees included (a
    // nested template counts what it was loaded with; one made in code, or one that does not
    // load, counts nothing here).
    static uint64_t CountObjects(const json& node, LoadContext& ctx);

private:
    SceneObject* BuildNode(const json& node, SceneObject* parent);
    SceneObject* BuildNested(const json& node, SceneObject* parent);
    struct NodeMembers;
    void ReadObjectProperties(const NodeMembers& members, SceneObject& object);
    void AddComponents(const json& list, SceneObject& object);
    void AddChildren(const json& list, SceneObject& object);
    void ApplyOverrides(const json& overrides, SceneObject& nestedRoot);

    Scene& scene_;
    LoadContext& ctx_;
    int depth_ = 0;
};

}  // namespace engine
