/*
 * Turns a scene and a camera into batches of instances, one batch per mix of mesh, program,
 * transparency and mirroring. Build empties the batches, derives the frustum, then adds renderers,
 * mesh parts, blob shadows and particles, and sorts the transparent batches last. Group visibility
 * is settled at the start of AddRenderers, and AddMeshParts relies on it, so those two steps can't
 * be swapped. Batches stay in place between frames and are found by a computed index, which ties
 * the constructor's loop order to BatchIndex.
 */
#include "engine/render/internal/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/internal/MeshParts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderGroup.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kMeshes = static_cast<int>(PrimitiveMesh::Count);
constexpr int kPrograms = static_cast<int>(RenderProgram::Count);
// Used for flow materials whose tiling isn't above zero.
constexpr float kDefaultFlowTiling = 2.f;
// The disc's edge: where its fade begins, as a share of its radius.
const InstanceExtra kBlobEdge{glm::vec4(0.f), {0.25f, 0.f, 0.f, 0.f}};
const InstanceExtra kParticleEdge{glm::vec4(0.f), {0.5f, 0.f, 0.f, 0.f}};

// Must count in the same order as the constructor's loops: transparent, mirrored, mesh, program. A
// transparent unmirrored Quad (mesh 4 of 6) is in group 2, so its batches start at (2 * 6 + 4) *
// kPrograms.
size_t BatchIndex(PrimitiveMesh mesh, RenderProgram program, bool transparent, bool mirrored) {
    const int group = (transparent ? 2 : 0) + (mirrored ? 1 : 0);
    return static_cast<size_t>((group * kMeshes + static_cast<int>(mesh)) * kPrograms + static_cast<int>(program));
}

// A negative determinant: an odd number of axes flipped by negative scales.
bool Mirrored(const glm::mat4& m) {
    // Scale (-1, 1, 1) gives a cross product of (0, 0, -1) and a result of -1, so it is mirrored;
    // flipping a second axis brings it back to +1. A zero scale gives 0 and counts as not
    // mirrored.
    return glm::dot(glm::cross(glm::vec3(m[0]), glm::vec3(m[1])), glm::vec3(m[2])) < 0.f;
}

// A Sky material put on a mesh draws unlit, and a shader not listed here falls back to Lit. Disc
// is never returned: shadows and billboards ask for it directly.
RenderProgram ProgramOf(Shader shader) {
    switch (shader) {
        case Shader::Unlit:
        case Shader::Sky: return RenderProgram::Unlit;
        case Shader::Flow: return RenderProgram::Flow;
        default: return RenderProgram::Lit;
    }
}

glm::vec4 Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The longest of a transform's axes.
float MaxScale(const glm::mat4& m) {
    // Compares squared lengths so that a single square root is enough.
    auto length2 = [](const glm::vec4& column) { return glm::dot(glm::vec3(column), glm::vec3(column)); };
    return std::sqrt(std::max(length2(m[0]), std::max(length2(m[1]), length2(m[2]))));
}

// The radius of a sphere around a mesh under a transform: its longest axis scale times the
// mesh's half diagonal.
float BoundingRadius(const glm::mat4& m, PrimitiveMesh mesh) {
    // Computed once, on the first call. A unit box has half extents of 0.5 and so a half diagonal
    // of about 0.866; scaled by (1, 3, 1) its radius becomes about 2.6, more than it needs but
    // never too small.
    static const auto halfDiagonals = [] {
        std::array<float, kMeshes> d{};
        for (int i = 0; i < kMeshes; ++i)
            d[static_cast<size_t>(i)] = glm::length(PrimitiveHalfExtents(static_cast<PrimitiveMesh>(i)));
        return d;
    }();
    return MaxScale(m) * halfDiagonals[static_cast<size_t>(mesh)];
}

// A flat disc of radius r lying on the ground (the quad turned to face +y).
glm::mat4 GroundDisc(const glm::vec3& at, float r) {
    // Turning 90 degrees about x takes the quad's -z face to +y. The scale is the diameter because
    // the quad is 1 wide: r = 0.5 leaves it at its own size.
    glm::mat4 m = glm::translate(glm::mat4(1.f), at);
    m = glm::rotate(m, glm::radians(90.f), glm::vec3(1.f, 0.f, 0.f));
    return glm::scale(m, glm::vec3(2.f * r));
}

}  // namespace

// Keeps the top three rows of the column-major matrix, with the translation in each row's last
// component. The fourth row is dropped, so the model must be affine, with (0, 0, 0, 1) there.
InstanceData::InstanceData(const glm::mat4& model, const glm::vec4& c) : color(c) {
    for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(i)] = {model[0][i], model[1][i], model[2][i], model[3][i]};
}

// The extras are either empty or exactly parallel to the instances. Sorting and drawing use the
// same index for both, so instances must be added through here.
void RenderQueue::Batch::Add(const glm::mat4& model, const glm::vec4& color, const InstanceExtra& extra) {
    instances.emplace_back(model, color);
    if (CarriesExtras(program)) extras.push_back(extra);
}

// The nesting must match BatchIndex. Opaque batches come first because the renderer draws in this
// order and puts the sky in front of the first transparent batch.
RenderQueue::RenderQueue() {
    batches_.reserve(static_cast<size_t>(4 * kMeshes * kPrograms));
    for (bool transparent : {false, true})
        for (bool mirrored : {false, true})
            for (int mesh = 0; mesh < kMeshes; ++mesh)
                for (int program = 0; program < kPrograms; ++program)
                    batches_.push_back({static_cast<PrimitiveMesh>(mesh),
                                        static_cast<RenderProgram>(program),
                                        transparent,
                                        mirrored,
                                        {},
                                        {}});
}

// The vector doesn't grow after the constructor, so a caller may keep the reference while it fills
// other batches.
RenderQueue::Batch& RenderQueue::BatchFor(PrimitiveMesh mesh, RenderProgram program, bool transparent, bool mirrored) {
    return batches_[BatchIndex(mesh, program, transparent, mirrored)];
}

// Empties the batches without removing them. Their vectors keep their capacity, so a steady scene
// soon stops allocating.
void RenderQueue::Clear() {
    for (Batch& b : batches_) {
        b.instances.clear();
        b.extras.clear();
    }
    culled_ = 0;
}

int RenderQueue::instanceCount() const {
    int n = 0;
    for (const Batch& b : batches_) n += static_cast<int>(b.instances.size());
    return n;
}

// The matrices, camera position and planes must be set before anything is added, since the Add
// methods test against the planes and the sort measures from the camera.
void RenderQueue::Build(const Scene& scene, const Camera& camera, float aspect) {
    Clear();
    view_ = camera.viewMatrix();
    projection_ = camera.projectionMatrix(aspect);
    cameraPosition_ = camera.object().position();
    // Frustum planes of the view-projection matrix, normalised (a, b, c, d with a plane's inside
    // at a*x + b*y + c*z + d >= 0).
    const glm::mat4 vp = projection_ * view_;
    // A point is in view when -w <= x, y, z <= w in clip space. Each pass turns one axis into two
    // planes, w + x >= 0 and w - x >= 0: left and right, bottom and top, then near and far.
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 row3{vp[0][3], vp[1][3], vp[2][3], vp[3][3]};
        const glm::vec4 row{vp[0][i], vp[1][i], vp[2][i], vp[3][i]};
        frustum_[static_cast<size_t>(2 * i)] = row3 + row;
        frustum_[static_cast<size_t>(2 * i + 1)] = row3 - row;
    }
    // With unit normals the plane equation gives a true distance, which Visible compares with a
    // radius. The floor avoids dividing by zero.
    for (glm::vec4& plane : frustum_) plane /= std::max(1e-6f, glm::length(glm::vec3(plane)));

    AddRenderers(scene);
    AddMeshParts(scene);
    AddBlobShadows(scene);
    AddParticles(scene, glm::mat4_cast(camera.object().rotation()));
    SortTransparent();
}

// Runs after everything is added. Opaque batches are left alone because the depth test settles
// them. The order holds within a batch; the batches themselves still draw in index order.
void RenderQueue::SortTransparent() {
    // Blending needs the far ones drawn first.
    for (Batch& b : batches_)
        if (b.transparent && b.instances.size() > 1) SortFarToNear(b);
}

// By distance from the camera, equal distances in the order they were added; the extras follow
// their instances.
void RenderQueue::SortFarToNear(Batch& batch) {
    // The sort buffers are members so that their memory is reused from batch to batch and frame to
    // frame.
    sortKeys_.clear();
    for (size_t i = 0; i < batch.instances.size(); ++i) {
        const glm::vec3 d = batch.instances[i].position() - cameraPosition_;
        // Squared distances order the same way as distances, without the square root.
        sortKeys_.push_back({glm::dot(d, d), static_cast<uint32_t>(i)});
    }
    // std::sort isn't stable, so the index breaks ties; otherwise equally distant instances could
    // swap between frames and flicker. Squared distances 4, 9, 4 give the order 1, 0, 2.
    std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& x, const SortKey& y) {
        return x.distance2 != y.distance2 ? x.distance2 > y.distance2 : x.index < y.index;
    });
    // Gathers into a second buffer and copies back, because moving instances in place would
    // overwrite some that are still to be read.
    sortedInstances_.clear();
    for (const SortKey& k : sortKeys_) sortedInstances_.push_back(batch.instances[k.index]);
    std::copy(sortedInstances_.begin(), sortedInstances_.end(), batch.instances.begin());
    if (batch.extras.empty()) return;
    sortedExtras_.clear();
    for (const SortKey& k : sortKeys_) sortedExtras_.push_back(batch.extras[k.index]);
    std::copy(sortedExtras_.begin(), sortedExtras_.end(), batch.extras.begin());
}

// Outside means wholly behind at least one plane: at distance -1.5 a sphere of radius 1 is out, at
// -0.5 it stays. A sphere near a corner of the frustum may pass though nothing of it shows, which
// costs a draw but loses nothing.
bool RenderQueue::Visible(const glm::vec3& center, float radius) const {
    for (const glm::vec4& plane : frustum_)
        if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return false;
    return true;
}

void RenderQueue::AddRenderers(const Scene& scene) {
    // Must come first: the flags read below and in AddMeshParts are this frame's only after it.
    CullGroups(scene);
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::All();
    // Parallel to the renderers: entry i is the group of renderer i, or null.
    const std::vector<Ref<RenderGroup>>& groups = MeshRenderer::GroupsOfAll();
    for (size_t i = 0; i < renderers.size(); ++i) {
        // Tested before localToWorld is asked for, which is what saves the transforms of a hidden
        // group. Groups of other scenes have had their flag cleared, so their renderers fall
        // through to the scene check and aren't counted as culled.
        if (const RenderGroup* g = groups[i].get(); g && g->outsideView()) {
            ++culled_;
            continue;
        }
        const MeshRenderer* r = renderers[i];
        const SceneObject& o = r->object();
        if (&o.scene() != &scene) continue;
        AddMesh(r->mesh, r->drawnMaterial(), nullptr, r->color, r->castShadow, o.localToWorld());
    }
}

// Relies on AddRenderers having run CullGroups in the same build. The bone's matrix is fetched
// once and each part is placed under it.
void RenderQueue::AddMeshParts(const Scene& scene) {
    const std::vector<MeshParts*>& sets = MeshParts::All();
    const std::vector<Ref<RenderGroup>>& groups = MeshParts::GroupsOfAll();
    for (size_t i = 0; i < sets.size(); ++i) {
        const MeshParts& set = *sets[i];
        const RenderGroup* group = groups[i].get();
        if (group && group->outsideView()) {
            // Counts each part, so the total is in the same unit as for parts culled one by one.
            culled_ += static_cast<int>(set.parts().size());
            continue;
        }
        const SceneObject& bone = set.object();
        if (&bone.scene() != &scene) continue;
        const glm::mat4& boneModel = bone.localToWorld();
        // Null without a group or before its first SetTint; the parts then use their material's
        // colour, as untinted parts always do.
        const Color* tint = group ? group->tint() : nullptr;
        for (const MeshPart& part : set.parts())
            AddMesh(part.mesh, part.material.get(), part.tinted ? tint : nullptr, part.color, part.castShadow,
                    part.ModelUnder(boneModel));
    }
}

// Shared end of both paths: culls one mesh, picks its colour and batch, and adds its shadow. A
// null material means the default one, and a non-null materialColor replaces the material's colour
// before the mesh's own colour is multiplied in.
void RenderQueue::AddMesh(PrimitiveMesh mesh, const Material* material, const Color* materialColor, const Color& color,
                          bool castShadow, const glm::mat4& model) {
    static const int pannerId = Material::PropertyToID("_Panner");
    static const int tilingId = Material::PropertyToID("_Tiling");
    static const int flowColorId = Material::PropertyToID("_FlowColor");
    static const Material defaultMaterial;

    // The sphere is centred on the model's translation, which works because the primitives are
    // centred on their origin. Returning here drops the shadow along with the mesh.
    if (!Visible(glm::vec3(model[3]), BoundingRadius(model, mesh))) {
        ++culled_;
        return;
    }
    const Material& m = material ? *material : defaultMaterial;
    const glm::vec4 drawn = Multiply(materialColor ? *materialColor : m.color, color);
    const RenderProgram program = ProgramOf(m.shader);
    InstanceExtra extra;
    if (program == RenderProgram::Flow) {
        const float tiling = m.GetFloat(tilingId);
        extra.color2 = m.GetColor(flowColorId).vec();
        extra.params = {m.GetFloat(pannerId), tiling > 0.f ? tiling : kDefaultFlowTiling, 0.f, 0.f};
    }
    // Alpha decides the pass, not the material: 1 * 0.5 goes to a transparent batch, while 0.9995
    // still counts as opaque and is spared the sorting and blending.
    BatchFor(mesh, program, drawn.w < 0.999f, Mirrored(model)).Add(model, drawn, extra);

    // A cheap shadow placed at the bottom of the mesh's bounds, without looking for the ground.
    // Raising it by 0.02 keeps it from fighting in depth with a floor at that height. Extents of 1
    // and 0.5 give a radius of 1.1.
    if (castShadow) {
        const Bounds b = PrimitiveBounds(mesh, model);
        const glm::vec3 at{b.center.x, b.min().y + 0.02f, b.center.z};
        const float blob = std::max(b.extents.x, b.extents.z) * 1.1f;
        BatchFor(PrimitiveMesh::Quad, RenderProgram::Disc, true)
            .Add(GroundDisc(at, blob), {0.f, 0.f, 0.f, 0.35f}, kBlobEdge);
    }
}

void RenderQueue::CullGroups(const Scene& scene) {
    for (RenderGroup* g : RenderGroup::All()) {
        const SceneObject& o = g->object();
        if (&o.scene() != &scene) {
            // The flag outlives a frame, so a value left from an earlier build must not hide the
            // group's renderers.
            g->SetOutsideView(false);
            continue;
        }
        const glm::mat4& m = o.localToWorld();
        // The w of 1 applies the translation to the centre. The radius grows by the longest axis,
        // so the sphere still covers the parts under an uneven scale.
        g->SetOutsideView(!Visible(glm::vec3(m * glm::vec4(g->center, 1.f)), g->radius * MaxScale(m)));
    }
}

// With ground layers set, the disc is dropped onto the ground by a ray and fades with height; with
// none it stays at the object's position plus the offset.
void RenderQueue::AddBlobShadows(const Scene& scene) {
    Batch& discs = BatchFor(PrimitiveMesh::Quad, RenderProgram::Disc, true);
    for (BlobShadow* s : BlobShadow::All()) {
        if (&s->object().scene() != &scene) continue;
        const glm::vec3 feet = s->object().position();
        glm::vec3 at = feet + s->offset;
        float opacity = s->opacity;
        if (s->groundLayers != 0u) {
            // From a little above the feet, so a character standing on the ground finds it.
            constexpr float kLift = 0.1f;
            const glm::vec3 from{at.x, feet.y + kLift, at.z};
            // The disc lands somewhere on the ray: off screen wherever it lands, it needs no cast.
            const float halfRay = 0.5f * (s->maxDistance + kLift);
            // The sphere is centred halfway down the ray, shifted by the offset the disc will get,
            // and reaches both ends plus the disc's radius. With maxDistance 3.9 and radius 0.5,
            // halfRay is 2 and the sphere's radius 2.5.
            if (!Visible(from + glm::vec3(0.f, s->offset.y - halfRay, 0.f), s->radius + halfRay)) {
                ++culled_;
                continue;
            }
            RaycastHit hit;
            // No ground within reach means no shadow, and it isn't counted as culled.
            if (!Physics::Raycast(from, {0.f, -1.f, 0.f}, hit, s->maxDistance + kLift, s->groundLayers,
                                  QueryTriggers::Ignore))
                continue;
            // Takes the lift back off. Ground found above the feet, within the lift, would give a
            // negative height and counts as 0.
            const float height = std::max(0.f, hit.distance - kLift);
            // Fades linearly to nothing at maxDistance: at height 1 of 4 the opacity is multiplied
            // by 0.75. The floor covers a maxDistance of 0.
            opacity *= 1.f - std::min(1.f, height / std::max(s->maxDistance, 1e-3f));
            // Only the offset's y is added, as its x and z already went into the ray's start.
            at = hit.point + glm::vec3(0.f, s->offset.y, 0.f);
        }
        // Tests the disc's final place. The earlier test covered the whole ray, and discs without
        // ground layers haven't been tested yet.
        if (!Visible(at, s->radius)) {
            ++culled_;
            continue;
        }
        discs.Add(GroundDisc(at, s->radius), {0.f, 0.f, 0.f, opacity}, kBlobEdge);
    }
}

// Both batches are transparent and so get sorted. Billboards share the disc batch with the
// shadows, which lets the two blend in order of distance.
void RenderQueue::AddParticles(const Scene& scene, const glm::mat4& cameraRotation) {
    Batch& discs = BatchFor(PrimitiveMesh::Quad, RenderProgram::Disc, true);
    Batch& cubes = BatchFor(PrimitiveMesh::Box, RenderProgram::Unlit, true);
    for (ParticleSystem* system : ParticleSystem::All()) {
        if (&system->object().scene() != &scene) continue;
        const bool billboard = system->renderMode == ParticleRenderMode::Billboard;
        for (const ParticleSystem::Particle& p : system->particles()) {
            const float size = system->SizeOf(p);
            // The size serves as the radius: a cube's half diagonal is 0.866 of it and a quad's
            // 0.707, so neither is culled while it shows. Skipped particles don't add to culled_.
            if (size <= 0.f || !Visible(p.position, size)) continue;
            glm::mat4 m = glm::translate(glm::mat4(1.f), p.position);
            // Read from the right: the quad spins in its own plane, then takes the camera's
            // rotation so that it faces the view. Cubes tumble about a fixed slanted axis instead,
            // 4 radians per unit of age on top of their spin.
            if (billboard) m = m * cameraRotation * glm::rotate(glm::mat4(1.f), p.spin, glm::vec3(0.f, 0.f, 1.f));
            else m = glm::rotate(m, p.spin + p.age * 4.f, glm::normalize(glm::vec3(1.f, 0.6f, 0.3f)));
            m = glm::scale(m, glm::vec3(size));
            (billboard ? discs : cubes).Add(m, system->ColorOf(p).vec(), kParticleEdge);
        }
    }
}

}  // namespace engine
