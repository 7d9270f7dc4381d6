#include "engine/render/internal/MeshParts.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/Reflect.h"
#include "engine/render/internal/GroupedList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

GroupedList<MeshParts>& registry() { return Runtime::Current().State<GroupedList<MeshParts>>(); }

// Every distinct list of parts set in this runtime, kept until it ends; a list's storage never
// moves (the outer vector's growth moves the inner vectors, not their elements). A template
// has a few lists, so finding one is a short walk.
struct SharedPartLists {
    std::vector<std::vector<MeshPart>> lists;
    std::vector<MeshPart> reading;  // the list being read, kept for its storage

    const std::vector<MeshPart>& Share(std::span<const MeshPart> parts) {
        auto same = [&](const std::vector<MeshPart>& list) {
            return std::equal(list.begin(), list.end(), parts.begin(), parts.end(),
                              [](const MeshPart& a, const MeshPart& b) { return a.SameAs(b); });
        };
        const auto found = std::find_if(lists.begin(), lists.end(), same);
        return found != lists.end() ? *found : lists.emplace_back(parts.begin(), parts.end());
    }
};

SharedPartLists& sharedLists() { return Runtime::Current().State<SharedPartLists>(); }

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
    std::vector<MeshPart>& parts = sharedLists().reading;
    parts.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        LoadContext::Scope scope(ctx, i);
        MeshPartDef def;
        ReadField(v[i], def, ctx);
        // Normalised as a scene object's rotation is when it is set.
        def.part.local = AxesOf(def.position, glm::normalize(def.rotation), def.scale);
        parts.push_back(def.part);
    }
    owner.SetParts(parts);
}

}  // namespace

bool MeshPart::SameAs(const MeshPart& other) const {
    return mesh == other.mesh && castShadow == other.castShadow && tinted == other.tinted &&
           material.get() == other.material.get() && std::memcmp(&color, &other.color, sizeof(color)) == 0 &&
           std::memcmp(&local, &other.local, sizeof(local)) == 0;
}

MeshParts::~MeshParts() { OnDisable(); }

void MeshParts::SetParts(std::span<const MeshPart> parts) {
    const std::vector<MeshPart>& shared = sharedLists().Share(parts);
    parts_ = shared.data();
    count_ = static_cast<uint32_t>(shared.size());
}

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
    t.Custom("tinted", &ReadPartField<&MeshPart::tinted>);
    t.Field("position", &MeshPartDef::position);
    t.Field("rotation", &MeshPartDef::rotation);
    t.Custom("scale", [](MeshPartDef& def, const json& v, LoadContext& ctx) { ReadScale(v, def.scale, ctx); });
}

ENGINE_COMPONENT(MeshParts, engine::Component) { t.Custom("parts", &ReadParts); }

}  // namespace engine
