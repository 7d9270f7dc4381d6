/*
 * Turns an authored document into a tree of scene objects. TakeDocument takes the root node, then
 * OnLoaded counts its objects and builds it once in a scratch runtime, where the registered checks
 * run. Each instantiation opens a build on the scene, lets TemplateBuilder make the objects,
 * resolves the deferred references and then tests the context for errors. EndBuild comes after
 * that, once the pose is set.
 */
#include "engine/assets/Template.h"
#include <vector>

#include "engine/assets/Reflect.h"
#include "engine/assets/internal/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_ASSET(Template, engine::Asset) {
    t.Custom("root", [](Template&, const json&, LoadContext&) {});  // moved out whole in TakeDocument
}

void Template::TakeDocument(json& document) {
    // A document without a root member leaves root null, which OnLoaded reports.
    if (const auto it = document.find("root"); it != document.end()) root = std::move(*it);
}

namespace {

// Builds into scene; null (and nothing left behind) when the data is bad.
SceneObject* BuildChecked(const Template& tmpl, Scene& scene, SceneObject* parent, LoadContext& ctx) {
    scene.BeginBuild();
    TemplateBuilder builder(scene, ctx);
    SceneObject* root = builder.Build(tmpl, parent);
    // References may name objects built later in the tree, so they wait until all of it exists.
    // Resolving can add errors of its own, hence the test of ctx after it.
    ctx.ResolveDeferred();
    if (!ctx.ok() && root) {
        scene.Destroy(*root);
        root = nullptr;
    }
    return root;
}

}  // namespace

// Checks the whole tree once, at load, by building it in a scene of its own that never runs.
namespace {
std::vector<TemplateCheck>& TemplateChecks() {
    static std::vector<TemplateCheck> checks;
    return checks;
}
}  // namespace

void AddTemplateCheck(TemplateCheck check) { TemplateChecks().push_back(std::move(check)); }

void Template::OnLoaded(LoadContext& ctx) {
    if (root.is_null()) {
        ctx.Fail("root", "a root node");
        return;
    }
    // Set before the build, because Build reads objectCount for its limit and counts the tree
    // again when it is 0.
    objectCount = TemplateBuilder::CountObjects(root, ctx);
    // Built and checked in a runtime of its own, so that loading leaves the running one untouched.
    Runtime scratch(RuntimeDef{.modules = Modules::None});
    Scene& scene = scratch.scene();
    scene.BeginBuild();
    TemplateBuilder builder(scene, ctx);
    SceneObject* built = builder.Build(*this, nullptr);
    ctx.ResolveDeferred();
    if (built && ctx.ok())
        for (const TemplateCheck& check : TemplateChecks()) check(*built, ctx);
}

namespace {
SceneObject* InstantiateAt(const Template& tmpl, SceneObject* parent, const glm::vec3* position,
                           const glm::quat* rotation) {
    Scene& scene = parent ? parent->scene() : Scene::Current();
    LoadContext ctx{tmpl.path()};
    SceneObject* root = BuildChecked(tmpl, scene, parent, ctx);
    if (!root) {
        Assets::LogErrors(ctx);
        return nullptr;
    }
    // The pose is placed before EndBuild, so Awake and OnEnable already see it. A null pointer
    // keeps the authored value.
    if (position) root->SetPosition(*position);
    if (rotation) root->SetRotation(*rotation);
    scene.EndBuild(*root);
    return root;
}
}  // namespace

bool InstantiateInto(const Template& tmpl, SceneObject& object) {
    Scene& scene = object.scene();
    LoadContext ctx{tmpl.path()};
    // Sizes from before the build tell the object's own parts from the added ones if it fails.
    const size_t ownComponents = object.components().size();
    const size_t ownChildren = object.children().size();
    scene.BeginBuild();
    TemplateBuilder(scene, ctx).BuildInto(tmpl, object);
    ctx.ResolveDeferred();
    if (!ctx.ok()) {
        // BuildInto moves new children to the front, while new components follow the old. With 2
        // children before and 5 now, added is 3 and the new ones are 0 to 2.
        const size_t added = object.children().size() - ownChildren;
        for (size_t i = 0; i < added; ++i) scene.Destroy(*object.children()[i]);
        for (size_t i = ownComponents; i < object.components().size(); ++i) scene.Destroy(*object.components()[i]);
        Assets::LogErrors(ctx);
    }
    scene.EndBuild(object);
    return ctx.ok();
}

SceneObject* Instantiate(const Template& tmpl, SceneObject* parent) {
    return InstantiateAt(tmpl, parent, nullptr, nullptr);
}

SceneObject* Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                         SceneObject* parent) {
    return InstantiateAt(tmpl, parent, &position, &rotation);
}

}  // namespace engine
