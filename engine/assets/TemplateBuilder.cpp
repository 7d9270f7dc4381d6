/*
 * Walks a template's JSON and makes the matching objects in a scene, reporting bad data through
 * the shared context instead of stopping at the first error. Build checks the object count and
 * then recurses through BuildNode, which hands nodes with a "template" key to BuildNested; both
 * come back through AddChildren for deeper levels. The context's root is the object that
 * references resolve against, so it is swapped while a nested template is built. A returned object
 * does not mean success: the caller must resolve the deferred references and then ask the context.
 */
#include "engine/assets/internal/TemplateBuilder.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Compared with depth_, which counts the nested templates being built: 16 levels pass, with depth_
// from 0 to 15, and one more fails.
constexpr int kMaxNesting = 16;  // a template that includes itself would never end

// The member of an object under key, or null (and null for a value that is no object): one
// look-up where a test and a read were two.
const json* Member(const json& node, std::string_view key) {
    const auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}
}  // namespace

// Every member a node may have, found in one walk over it rather than a look-up each.
struct TemplateBuilder::NodeMembers {
    // A Key is an index into kNames and into of as well as a bit number in the masks, so this list
    // and kNames must keep the same order.
    enum Key { kTemplate, kName, kActive, kLayer, kPosition, kRotation, kScale, kComponents, kChildren, kOverrides };
    static constexpr std::string_view kNames[] = {"template", "name",  "active",     "layer",    "position",
                                                  "rotation", "scale", "components", "children", "overrides"};
    // Null where the node lacks the key or may not have it. The pointers lead into the node, which
    // must outlive this object.
    const json* of[std::size(kNames)] = {};

    // allowed: the keys this kind of node may have, as bits of Key; the others are reported as
    // unexpected (with unexpected set) in the node's order, or skipped (without).
    NodeMembers(const json& node, unsigned allowed, LoadContext* ctx = nullptr, std::string_view unexpected = {}) {
        if (!node.is_object()) return;
        for (auto member = node.begin(); member != node.end(); ++member) {
            const auto name = std::find(std::begin(kNames), std::end(kNames), member.key());
            const size_t key = static_cast<size_t>(name - std::begin(kNames));
            // An unknown name gives index 10, past the end of of, so the name test has to come
            // first. The shift binds tighter than the &: for "scale", key 6, it tests bit 6 of
            // allowed.
            if (name != std::end(kNames) && (allowed >> key & 1u)) of[key] = &member.value();
            else if (ctx) ctx->Fail(member.key(), unexpected);
        }
    }
    // For example, name, components and children are keys 1, 7 and 8, which gives 2 + 128 + 256 =
    // 386.
    static constexpr unsigned Bits(std::initializer_list<Key> keys) {
        unsigned bits = 0;
        for (Key k : keys) bits |= 1u << k;
        return bits;
    }
    // Keys 2 to 6, which make 124: what plain nodes, nested nodes and overrides of an object have
    // in common. Spelled out as shifts because Bits cannot be called in a constant initializer
    // until the class is complete.
    static constexpr unsigned kProperties =
        1u << kActive | 1u << kLayer | 1u << kPosition | 1u << kRotation | 1u << kScale;
};

SceneObject* TemplateBuilder::Build(const Template& tmpl, SceneObject* parent) {
    LoadContext::Scope scope(ctx_, "root");
    // A count of 0 means the template was not counted at load, as with one made in code, so it is
    // counted now.
    const uint64_t objects = tmpl.objectCount ? tmpl.objectCount : CountObjects(tmpl.root, ctx_);
    // The context may set a tighter limit than kMaxObjects, and the smaller one holds. The test
    // comes before any object is made, so a refusal leaves nothing to undo.
    const uint64_t limit = std::min<uint64_t>(kMaxObjects, ctx_.objectLimit);
    if (objects > limit) {
        ctx_.Fail("at most " + std::to_string(limit) + " scene objects in one template (it makes " +
                  std::to_string(objects) + ")");
        return nullptr;
    }
    return BuildNode(tmpl.root, parent);
}

void TemplateBuilder::BuildInto(const Template& tmpl, SceneObject& object) {
    LoadContext::Scope scope(ctx_, "root");
    const json& root = tmpl.root;
    // Other keys are reported but do not stop the build; the caller sees the failure in the
    // context.
    for (const auto& [key, value] : root.items())
        if (key != "components" && key != "children") ctx_.Fail(key, "components and children alone");
    // With the root set beforehand, BuildNode does not make the first new child the root for
    // references.
    ctx_.SetRoot(&object);
    if (const json* components = Member(root, "components")) AddComponents(*components, object);
    const size_t ownChildren = object.children().size();
    if (const json* children = Member(root, "children")) AddChildren(*children, object);
    const size_t added = object.children().size() - ownChildren;
    // New children are appended and then moved forward in order. With own children A and B and new
    // X and Y, the list goes from A B X Y to X A B Y and then X Y A B, so index ownChildren + i
    // still finds the next one to move.
    for (size_t i = 0; i < added; ++i) object.children()[ownChildren + i]->SetSiblingIndex(static_cast<int>(i));
}

uint64_t TemplateBuilder::CountObjects(const json& node, LoadContext& ctx) {
    // Nested templates add the count they were loaded with, so this walks this file's nodes only.
    // The first load of a nested template happens here: its warnings go to ctx, while what does
    // not load is left for the build to report at its own place.
    uint64_t count = 0;
    // An explicit stack, so deep trees use no call stack here. It visits nodes out of order, which
    // does not matter to a sum.
    std::vector<const json*> pending{&node};
    while (!pending.empty()) {
        const json* n = pending.back();
        pending.pop_back();
        // Malformed nodes count nothing here; BuildNode reports them.
        if (!n->is_object()) continue;
        if (const auto nested = n->find("template"); nested != n->end()) {
            if (!nested->is_string()) continue;
            LoadContext inner{nested->get<std::string>()};
            if (const Template* t = Assets::Load<Template>(nested->get<std::string>(), inner)) {
                // A root with one plain child and one nested template of 5 objects counts 1 + 1 +
                // 5 = 7. If the load fails, inner's errors are dropped here, as BuildNested loads
                // it again and reports them.
                count += t->objectCount;
                ctx.Adopt(inner);  // a loaded template brings warnings alone
            }
        } else {
            ++count;
        }
        // A nested node can have children of its own besides those in its template, so both kinds
        // of node reach this.
        if (const auto children = n->find("children"); children != n->end() && children->is_array())
            for (const json& child : *children) pending.push_back(&child);
    }
    return count;
}

SceneObject* TemplateBuilder::BuildNode(const json& node, SceneObject* parent) {
    if (!node.is_object()) {
        ctx_.Fail("an object node");
        return nullptr;
    }
    if (node.contains("template")) return BuildNested(node, parent);
    using M = NodeMembers;
    const M members(node, M::kProperties | M::Bits({M::kName, M::kComponents, M::kChildren}), &ctx_,
                    "one of name, active, layer, position, rotation, scale, components, children");
    std::string name = "Object";
    if (const json* authored = members.of[M::kName]) {
        LoadContext::Scope scope(ctx_, "name");
        ReadField(*authored, name, ctx_);
    }
    SceneObject& object = scene_.CreateObject(std::move(name), parent);
    SceneObject* previousRoot = ctx_.root();
    // The first object built while no root is set becomes the one that references resolve against.
    // Deeper nodes find it set and leave it.
    if (!previousRoot) ctx_.SetRoot(&object);
    ReadObjectProperties(members, object);
    if (const json* components = members.of[M::kComponents]) AddComponents(*components, object);
    if (const json* children = members.of[M::kChildren]) AddChildren(*children, object);
    return &object;
}

SceneObject* TemplateBuilder::BuildNested(const json& node, SceneObject* parent) {
    if (depth_ >= kMaxNesting) {
        ctx_.Fail("template", "templates nested at most 16 deep (does one include itself?)");
        return nullptr;
    }
    using M = NodeMembers;
    const M members(node, M::kProperties | M::Bits({M::kTemplate, M::kName, M::kOverrides, M::kChildren}), &ctx_,
                    "one of template, name, active, layer, position, rotation, scale, overrides, children");
    Template* nested = nullptr;
    {
        LoadContext::Scope scope(ctx_, "template");
        // Not null: BuildNode comes here only for nodes that have the key, and the mask above
        // allows it.
        const json& path = *members.of[M::kTemplate];
        if (!path.is_string()) {
            ctx_.Fail("a template path");
            return nullptr;
        }
        LoadContext inner{path.get<std::string>()};
        nested = Assets::Load<Template>(path.get_ref<const std::string&>(), inner);
        ctx_.Adopt(inner);  // its errors, or its warnings alone
        // A nested template with errors is refused even if a pointer came back. The extra error
        // marks the place that asked for it, beside those adopted from its own file.
        if (!inner.ok() || !nested) {
            ctx_.Fail("a loadable template");
            return nullptr;
        }
    }
    // The nested tree resolves its own references against its own root.
    SceneObject* outerRoot = ctx_.root();
    // With no root set, the BuildNode call below makes the nested tree's first object the root.
    // The outer one is put back before this node's own overrides and children are read, so their
    // references belong to the outer template.
    ctx_.SetRoot(nullptr);
    ++depth_;
    SceneObject* object = BuildNode(nested->root, parent);
    --depth_;
    ctx_.SetRoot(outerRoot);
    if (!object) return nullptr;
    // When the outer template's root is itself a nested node, no outer root exists yet, and the
    // finished object takes that place.
    if (!outerRoot) ctx_.SetRoot(object);
    if (const json* authored = members.of[M::kName]) {
        LoadContext::Scope scope(ctx_, "name");
        std::string name;
        ReadField(*authored, name, ctx_);
        object->SetName(std::move(name));
    }
    // The node's values go on after the nested tree is built, so they win over those its template
    // wrote, and keys it leaves out keep the template's values.
    ReadObjectProperties(members, *object);
    if (const json* overrides = members.of[M::kOverrides]) ApplyOverrides(*overrides, *object);
    // Added last, so these children are not there yet when the overrides look up their paths.
    if (const json* children = members.of[M::kChildren]) AddChildren(*children, *object);
    return object;
}

// Touches only the properties that are present, so it can serve a new object as well as one
// already set up by a nested template.
void TemplateBuilder::ReadObjectProperties(const NodeMembers& members, SceneObject& object) {
    using M = NodeMembers;
    if (const json* v = members.of[M::kActive]) {
        LoadContext::Scope scope(ctx_, "active");
        bool active = true;
        ReadField(*v, active, ctx_);
        object.SetActive(active);
    }
    if (const json* authored = members.of[M::kLayer]) {
        LoadContext::Scope scope(ctx_, "layer");
        const json& v = *authored;
        int layer = v.is_string() ? Layers::NameToLayer(v.get<std::string>()) : -1;
        // A string keeps the result of the name look-up and a number is read by NumberAs. A value
        // that is neither ends as -1, which the range check below reports.
        if (!NumberAs(v, layer) && !v.is_string()) layer = -1;
        if (layer < 0 || layer >= Layers::kCount) ctx_.Fail("a defined layer name or a number 0..31");
        else object.SetLayer(layer);
    }
    if (const json* v = members.of[M::kPosition]) {
        LoadContext::Scope scope(ctx_, "position");
        // Starts from the present value, so anything the read does not write stays as it was.
        // Rotation and scale do the same.
        glm::vec3 p = object.localPosition();
        ReadField(*v, p, ctx_);
        object.SetLocalPosition(p);
    }
    if (const json* v = members.of[M::kRotation]) {
        LoadContext::Scope scope(ctx_, "rotation");
        glm::quat r = object.localRotation();
        ReadField(*v, r, ctx_);
        object.SetLocalRotation(r);
    }
    if (const json* v = members.of[M::kScale]) {
        LoadContext::Scope scope(ctx_, "scale");
        glm::vec3 s = object.localScale();
        ReadScale(*v, s, ctx_);
        object.SetLocalScale(s);
    }
}

void TemplateBuilder::AddComponents(const json& list, SceneObject& object) {
    LoadContext::Scope scope(ctx_, "components");
    if (!list.is_array()) {
        ctx_.Fail("an array of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        LoadContext::Scope item(ctx_, i);
        const json& entry = list[i];
        const json* authoredType = Member(entry, "type");
        if (!authoredType || !authoredType->is_string()) {
            ctx_.Fail("a component {\"type\": name, fields...}");
            // Skips this entry alone, so that one pass reports the errors of every component in
            // the list.
            continue;
        }
        const std::string& typeName = authoredType->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        // Abstract types are registered with an empty makeComponent, so finding the name is not
        // enough.
        if (!type || !type->makeComponent) {
            ctx_.Fail("type", "a registered component type (\"" + typeName + "\" is not one)");
            continue;
        }
        Component& c = object.AddComponent(type->makeComponent());
        // "type" was used above to pick the class; without the skip, ReadFields would look it up
        // as a field.
        TypeRegistry::ReadFields(*type, &c, entry, ctx_, {"type"});
    }
}

void TemplateBuilder::AddChildren(const json& list, SceneObject& object) {
    LoadContext::Scope scope(ctx_, "children");
    if (!list.is_array()) {
        ctx_.Fail("an array of child nodes");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        LoadContext::Scope item(ctx_, i);
        // A null result needs no handling, since BuildNode has already put the error in the
        // context.
        BuildNode(list[i], &object);
    }
}

void TemplateBuilder::ApplyOverrides(const json& overrides, SceneObject& nestedRoot) {
    LoadContext::Scope scope(ctx_, "overrides");
    if (!overrides.is_object()) {
        ctx_.Fail("an object of \"Path:Type\" keys");
        return;
    }
    for (const auto& [key, fields] : overrides.items()) {
        LoadContext::Scope item(ctx_, key);
        // "Path/Below:ComponentType" splits into the path "Path/Below" and the type
        // "ComponentType". Without a colon, find gives npos, and substr then takes the whole key
        // as the path.
        const size_t colon = key.find(':');
        const std::string path = key.substr(0, colon);
        SceneObject* target = FindBelow(nestedRoot, path);
        if (!target) {
            ctx_.Fail("\"" + path + "\" to name an object of the nested template");
            continue;
        }
        if (colon == std::string::npos) {
            // No context is passed, so keys other than the five properties are skipped without a
            // report.
            ReadObjectProperties(NodeMembers(fields, NodeMembers::kProperties), *target);
            continue;
        }
        const std::string typeName = key.substr(colon + 1);
        Component* component = nullptr;
        // The first match in component order wins. IsA also accepts a base type's name, so an
        // override can name a base and reach a derived component.
        for (const auto& c : target->components())
            if (const TypeInfo* t = TypeRegistry::Of(*c); t && t->IsA(typeName)) {
                component = c.get();
                break;
            }
        if (!component) {
            ctx_.Fail("a " + typeName + " component on \"" + path + "\"");
            continue;
        }
        // Reads by the component's own type, not the one named in the key, so fields of the
        // derived class can be set through a base name. Of is not null here, because the loop
        // matched on it.
        TypeRegistry::ReadFields(*TypeRegistry::Of(*component), component, fields, ctx_);
    }
}

}  // namespace engine
