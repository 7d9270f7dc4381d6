#pragma once
#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/LoadContext.h"

namespace engine {

class SceneObject;

// An authored tree of scene objects: {"type": "Template", "root": node}. A node is
//   {"name", "active", "layer", "position", "rotation" (Euler degrees), "scale" (number or
//    [x, y, z]), "components": [{"type": T, fields...}], "children": [node...]}
// or a nested template placed with its own pose and overrides:
//   {"template": "templates/ladder.json", "name", "active", "position", ..., "children": [...],
//    "overrides": {"Path/Below:ComponentType": {fields...}, "Path/Below": {"active": false}}}
// References in a nested template are relative to its own root; those in overrides to the
// root of the template that wrote them. The whole tree is checked when the file loads.
class Template : public Asset {
public:
    json root;
    uint64_t objectCount = 0;  // the scene objects it makes, counted when it loads; 0 for one made in code
    void TakeDocument(json& document) override;
    void OnLoaded(LoadContext& ctx) override;
};

// Builds the tree under parent (or at the scene root) with the root's authored local pose, then
// runs Awake and OnEnable for its active part. Null, with the errors logged, on bad data.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
// The same, with the root placed at a world position and rotation.
SceneObject* Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                         SceneObject* parent = nullptr);

// Builds the root node's components and children onto an existing object, which keeps its name,
// pose and children (the new ones come first, where a build of the template with them would put
// them); references resolve against object. Then runs Awake and OnEnable for the new active
// part. False, with the errors logged and nothing added, on bad data. The root node holds
// nothing else: a part of an object built when first needed.
bool InstantiateInto(const Template& tmpl, SceneObject& object);

// A whole-tree check run when a template file loads, on its freshly built (not yet awoken)
// tree; it reports through ctx, naming the object path. Registered from static registrars.
using TemplateCheck = std::function<void(SceneObject& root, LoadContext& ctx)>;
void AddTemplateCheck(TemplateCheck check);

// A field naming a template asset.
using TemplateRef = AssetRef<Template>;

}  // namespace engine
