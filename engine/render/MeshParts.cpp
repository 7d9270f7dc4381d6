#include "engine/render/internal/MeshParts.h"

#include "engine/assets/Reflect.h"
#include "engine/render/internal/GroupedList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

GroupedList<MeshParts>& registry() { return Runtime::Current().State<GroupedList<MeshParts>>(); }

// A part as authored; its pose becomes the axes it is drawn with once read.
struct MeshPartDef {
    MeshPart part;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};
};

template <auto member>
void ReadPartField(MeshPartDef& def, const json& v, LoadContext& ctx) {
    ReadField(v, def.part.*member, ctx);
}

void ReadParts(MeshParts& owner, const json& v, LoadContext& ctx) {
    if (!v.is_array()) {
        ctx.Fail("an array of parts");
        return;
    }
    owner.parts.clear();
    owner.parts.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        LoadContext::Scope scope(ctx, i);
        MeshPartDef def;
        ReadField(v[i], def, ctx);
        // Normalised as a scene object's rotation is when it is set.
        def.part.local = AxesOf(def.position, glm::normalize(def.rotation), def.scale);
        owner.parts[i] = def.part;
    }
}

}  // namespace

MeshParts::~MeshParts() { OnDisable(); }

const std::vector<MeshParts*>& MeshParts::All() { return registry().items; }
const std::vector<Ref<RenderGroup>>& MeshParts::GroupsOfAll() { return registry().groups; }

void MeshParts::OnEnable() {
    registry().Add(*this, [](MeshParts* p) -> int& { return p->registryIndex_; });
}

void MeshParts::OnDisable() {
    registry().Remove(*this, [](MeshParts* p) -> int& { return p->registryIndex_; });
}

ENGINE_STRUCT(MeshPartDef) {
    t.Custom("mesh", &ReadPartField<&MeshPart::mesh>);
    t.Custom("material", &ReadPartField<&MeshPart::material>);
    t.Custom("color", &ReadPartField<&MeshPart::color>);
    t.Custom("castShadow", &ReadPartField<&MeshPart::castShadow>);
    t.Field("position", &MeshPartDef::position);
    t.Field("rotation", &MeshPartDef::rotation);
    t.Custom("scale", [](MeshPartDef& def, const json& v, LoadContext& ctx) { ReadScale(v, def.scale, ctx); });
}

ENGINE_COMPONENT(MeshParts, engine::Component) { t.Custom("parts", &ReadParts); }

}  // namespace engine
