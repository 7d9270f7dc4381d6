#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/PrimitiveMesh.h"

namespace engine {

class Camera;
class Material;
class Scene;
struct Color;

// The GL programs of the renderer: one per material shader, plus the soft disc of blob shadows
// and particles.
enum class RenderProgram : uint8_t { Lit, Unlit, Flow, Disc, Count };

// What every instance carries to the GPU, four vec4 as a uniform block lays them out: the top
// three rows of its model matrix (the fourth is always 0 0 0 1) and its colour.
struct InstanceData {
    std::array<glm::vec4, 3> rows;
    glm::vec4 color;

    InstanceData(const glm::mat4& model, const glm::vec4& color);
    glm::vec3 position() const { return {rows[0].w, rows[1].w, rows[2].w}; }
};

// What only the instances of the programs that read it carry besides (see CarriesExtras).
struct InstanceExtra {
    glm::vec4 color2{1.f};  // Flow: the stripe colour
    glm::vec4 params{0.f};  // Flow: panner, tiling; Disc: edge softness
};

// Flow's stripes and the disc's edge: the other programs' instances leave the extras out.
constexpr bool CarriesExtras(RenderProgram program) {
    return program == RenderProgram::Flow || program == RenderProgram::Disc;
}

// One frame's draw list, built on the CPU: every visible renderer, mesh part, blob shadow and
// particle of a scene sorted into batches by mesh, program and blending; transparent batches run
// far to near.
// Batches keep their storage between frames, so a steady frame allocates nothing.
class RenderQueue {
public:
    struct Batch {
        PrimitiveMesh mesh;
        RenderProgram program;
        bool transparent;
        bool mirrored;  // negative scale: its triangles wind the other way
        std::vector<InstanceData> instances;
        std::vector<InstanceExtra> extras;  // one per instance where the program carries them

        void Add(const glm::mat4& model, const glm::vec4& color, const InstanceExtra& extra = {});
    };

    RenderQueue();

    // Collects what camera sees of scene (aspect = width / height of the picture).
    void Build(const Scene& scene, const Camera& camera, float aspect);
    void Clear();

    const std::vector<Batch>& batches() const { return batches_; }
    int instanceCount() const;
    int culledCount() const { return culled_; }
    const glm::mat4& view() const { return view_; }
    const glm::mat4& projection() const { return projection_; }
    const glm::vec3& cameraPosition() const { return cameraPosition_; }

    Batch& BatchFor(PrimitiveMesh mesh, RenderProgram program, bool transparent, bool mirrored = false);

private:
    // Culls the render groups first: the renderers and the mesh parts read their verdicts.
    void AddRenderers(const Scene& scene);
    void AddMeshParts(const Scene& scene);
    // Drawn colour: the material's colour (or materialColor in its place) times color.
    void AddMesh(PrimitiveMesh mesh, const Material* material, const Color* materialColor, const Color& color,
                 bool castShadow, const glm::mat4& model);
    void CullGroups(const Scene& scene);
    void AddBlobShadows(const Scene& scene);
    void AddParticles(const Scene& scene, const glm::mat4& cameraRotation);
    bool Visible(const glm::vec3& center, float radius) const;
    void SortTransparent();
    void SortFarToNear(Batch& batch);

    std::vector<Batch> batches_;  // every (mesh, program, transparent, mirrored), opaque first
    std::array<glm::vec4, 6> frustum_{};
    glm::mat4 view_{1.f};
    glm::mat4 projection_{1.f};
    glm::vec3 cameraPosition_{0.f};
    int culled_ = 0;
    // The far-to-near sort's working lists, kept so a steady frame allocates nothing.
    struct SortKey {
        float distance2;
        uint32_t index;
    };
    std::vector<SortKey> sortKeys_;
    std::vector<InstanceData> sortedInstances_;
    std::vector<InstanceExtra> sortedExtras_;
};

}  // namespace engine
