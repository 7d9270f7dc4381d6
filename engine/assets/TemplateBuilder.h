#pragma once
#include "engine/assets/LoadContext.h"

namespace engine {

class Scene;
class SceneObject;
class Template;

// Builds template nodes into a scene (hooks held by the caller's BeginBuild); references are
// deferred into ctx and resolved by the caller once the whole tree exists.
class TemplateBuilder {
public:
    TemplateBuilder(Scene& scene, LoadContext& ctx) : scene_(scene), ctx_(ctx) {}
    SceneObject* Build(const Template& tmpl, SceneObject* parent);

private:
    SceneObject* BuildNode(const json& node, SceneObject* parent);
    SceneObject* BuildNested(const json& node, SceneObject* parent);
    void ReadObjectProperties(const json& node, SceneObject& object, bool nested);
    void AddComponents(const json& list, SceneObject& object);
    void AddChildren(const json& list, SceneObject& object);
    void ApplyOverrides(const json& overrides, SceneObject& nestedRoot);

    Scene& scene_;
    LoadContext& ctx_;
    int depth_ = 0;
};

}  // namespace engine
