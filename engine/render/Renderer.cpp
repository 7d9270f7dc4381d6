/*
 * Draws the current scene with GL: Init builds the programs and meshes, and Render clears the
 * screen, has the RenderQueue fill its batches, draws them and then calls the overlay. Instancing
 * is done without instanced draw calls: each mesh is stored many times over, every copy carrying a
 * slot number, and a draw covers as many copies as it has instances. The per-instance data goes
 * into one uniform buffer per frame, from which each draw binds a range. The GL objects live in a
 * single State that exists only between a successful Init and Shutdown; the overlay and the
 * statistics are kept outside it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/GlBuffer.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/GlVertexArray.h"
#include "engine/render/internal/Light.h"
#include "engine/render/internal/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/internal/ShaderSources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kMeshes = static_cast<int>(PrimitiveMesh::Count);
constexpr GLuint kSlotAttribute = 3;
// The binding points joining BindBlock, when a program is built, to BindRange, when a batch is
// drawn.
constexpr GLuint kInstancesBinding = 0, kExtrasBinding = 1;
// The most instances a draw call covers: 64 KB of uniform block (GLES promises 16 KB at least).
constexpr int kMostInstancesPerDraw = 1024;

// The GL programs of the batches. The lit ones come in two forms: lighting each vertex for meshes
// whose triangles each have a single normal, each pixel for the curved ones.
enum class GpuProgram : uint8_t { Lit, LitFaceted, Unlit, Flow, FlowFaceted, Disc, Count };
constexpr int kGpuPrograms = static_cast<int>(GpuProgram::Count);

// The values index kLightingDefines in BuildMeshProgram, so the two must keep the same order.
enum class Lighting : uint8_t { None, PerVertex, PerPixel };

struct ProgramSource {
    const char* name;
    const char* defines;
    Lighting lighting;
    const char* fragment;
};

// Indexed by GpuProgram: the rows must follow that enum's order.
const std::array<ProgramSource, kGpuPrograms> kProgramSources{{
    {"lit shader", "", Lighting::PerPixel, shaders::kLitFragment},
    {"lit shader, flat faces", "", Lighting::PerVertex, shaders::kLitFragment},
    {"unlit shader", "", Lighting::None, shaders::kUnlitFragment},
    {"flow shader", "#define FLOW\n", Lighting::PerPixel, shaders::kFlowFragment},
    {"flow shader, flat faces", "#define FLOW\n", Lighting::PerVertex, shaders::kFlowFragment},
    {"disc shader", "#define DISC\n", Lighting::None, shaders::kDiscFragment},
}};

// Only the lit and flow programs come in two forms; for the others the mesh's faces make no
// difference.
GpuProgram GpuProgramFor(RenderProgram program, bool faceted) {
    switch (program) {
        case RenderProgram::Lit: return faceted ? GpuProgram::LitFaceted : GpuProgram::Lit;
        case RenderProgram::Flow: return faceted ? GpuProgram::FlowFaceted : GpuProgram::Flow;
        case RenderProgram::Unlit: return GpuProgram::Unlit;
        default: return GpuProgram::Disc;
    }
}

// The uniform blocks' std140 layout: four and two vec4 without padding.
static_assert(sizeof(InstanceData) == 4 * sizeof(glm::vec4) && sizeof(InstanceExtra) == 2 * sizeof(glm::vec4));

// How many instances one draw call covers (the length of the uniform blocks) and where in the
// instance buffer a bound range may start.
struct DrawLimits {
    int instancesPerDraw = 1;
    size_t alignment = 1;
};

// A block of 16384 bytes holds 256 instances of 64 bytes, and one of 65536 reaches the cap of
// 1024. If a query leaves its zero in place, the clamps still give 1, so later divisions by the
// alignment hold.
DrawLimits QueryDrawLimits() {
    GLint blockBytes = 0, alignment = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &blockBytes);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    return {std::clamp(blockBytes / static_cast<int>(sizeof(InstanceData)), 1, kMostInstancesPerDraw),
            static_cast<size_t>(std::max(alignment, 1))};
}

// With an alignment of 256, 100 becomes 256 while 0 and 256 stay as they are. Works for alignments
// that aren't powers of two, but not for 0.
size_t AlignUp(size_t bytes, size_t alignment) { return (bytes + alignment - 1) / alignment * alignment; }

// A mesh stored once per instance slot: a draw of n instances draws the first n copies.
struct GpuMesh {
    GlVertexArray vao;
    GlBuffer vertices{GL_ARRAY_BUFFER};
    GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    GLsizei indexCount = 0;  // of one copy
    size_t copies = 0;       // the most instances one draw of it covers
    bool faceted = false;    // every triangle's last vertex carries the normal of its face
};

struct SlotVertex {
    MeshVertex vertex;
    float slot;  // the copy's instance in its draw
};

// A uniform that a program lacks, such as the light in an unlit one, has location -1 in GL.
struct MeshProgram {
    GlProgram program;
    GLint viewProjection = -1, cameraPosition = -1, fogColor = -1, fog = -1, lightDirection = -1, lightColor = -1,
          ambient = -1;
};

// The queue must stay declared above the two run tables, since their initialisers ask it for the
// number of batches. Both tables share the batches' index.
struct State {
    std::array<GpuMesh, kMeshes> meshes;
    std::array<MeshProgram, kGpuPrograms> programs;
    GlProgram sky;
    GLint skyInverse = -1, skyCamera = -1, skyTop = -1, skyBottom = -1;
    GlVertexArray skyVao;
    DrawLimits limits;
    GlBuffer instances{GL_UNIFORM_BUFFER};
    RenderQueue queue;
    // Where each batch's instances and extras start in the instance buffer this frame.
    std::vector<size_t> instanceRuns = std::vector<size_t>(queue.batches().size());
    std::vector<size_t> extraRuns = std::vector<size_t>(queue.batches().size());
};

std::unique_ptr<State>& state() {
    static std::unique_ptr<State> s;
    return s;
}

std::function<void(int, int)>& overlay() {
    static std::function<void(int, int)> o;
    return o;
}

RenderStats& mutableStats() {
    static RenderStats s;
    return s;
}

// Expands one primitive into numbered copies and records their layout in the vertex array. Needs
// the draw limits, which fix how many copies are of use.
void Upload(GpuMesh& gpu, PrimitiveMesh mesh, const DrawLimits& limits) {
    const MeshData data = BuildPrimitiveMesh(mesh);
    const size_t perCopy = data.vertices.size();
    // As many copies as 16-bit indices reach, a multiple of what keeps every draw's range of
    // instances and of extras on the alignment.
    const size_t step = std::lcm(limits.alignment, sizeof(InstanceExtra)) / sizeof(InstanceExtra);
    // Extras are half the size of instances, so a start aligned for extras is aligned for
    // instances too. At an alignment of 256 the step is 256 / 32 = 8; a mesh of 100 vertices
    // reaches 65536 / 100 = 655 copies, which rounds down to 648.
    const size_t reach = std::min(static_cast<size_t>(limits.instancesPerDraw), 65536 / perCopy);
    // At least one step, because zero copies would keep DrawBatch's loop from moving on.
    gpu.copies = std::max(step, reach - reach % step);
    std::vector<SlotVertex> vertices;
    std::vector<uint16_t> indices;
    vertices.reserve(gpu.copies * perCopy);
    indices.reserve(gpu.copies * data.indices.size());
    for (size_t copy = 0; copy < gpu.copies; ++copy) {
        for (const MeshVertex& v : data.vertices) vertices.push_back({v, static_cast<float>(copy)});
        // Shifts the indices to the copy's own vertices: in copy 2 of a mesh with 8 vertices,
        // index 5 becomes 21.
        for (uint16_t i : data.indices) indices.push_back(static_cast<uint16_t>(copy * perCopy + i));
    }
    // Bound before the uploads, since GL records the element buffer's binding in the vertex array
    // that is current.
    gpu.vao.Bind();
    gpu.vertices.Upload(vertices.data(), vertices.size() * sizeof(SlotVertex), GL_STATIC_DRAW);
    const size_t at = offsetof(SlotVertex, vertex);
    GlVertexArray::Attribute(gpu.vertices, 0, 3, sizeof(SlotVertex), at + offsetof(MeshVertex, position));
    GlVertexArray::Attribute(gpu.vertices, 1, 3, sizeof(SlotVertex), at + offsetof(MeshVertex, normal));
    GlVertexArray::Attribute(gpu.vertices, 2, 2, sizeof(SlotVertex), at + offsetof(MeshVertex, uv));
    GlVertexArray::Attribute(gpu.vertices, kSlotAttribute, 1, sizeof(SlotVertex), offsetof(SlotVertex, slot));
    gpu.indices.Upload(indices.data(), indices.size() * sizeof(uint16_t), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(data.indices.size());
    gpu.faceted = FlatFaced(data);
    // Keeps later buffer bindings from changing this mesh's vertex array.
    GlVertexArray::Unbind();
}

// Puts one program together from shared pieces. Both stages get the same defines so that their
// interfaces agree, and the lighting code goes only into the stage that does the lighting. On
// failure the error comes from Build and no location is looked up.
bool BuildMeshProgram(MeshProgram& p, const ProgramSource& source, const DrawLimits& limits, std::string& error) {
    static constexpr const char* kLightingDefines[] = {"", "#define LIGHT_PER_VERTEX\n", "#define LIGHT_PER_PIXEL\n"};
    const std::string defines = std::string(source.defines) + kLightingDefines[static_cast<int>(source.lighting)];
    // The block length compiled in here must equal the instancesPerDraw that DrawBatch uses to
    // size its ranges.
    const std::string vertex = defines + "#define INSTANCES_PER_DRAW " + std::to_string(limits.instancesPerDraw) +
                               "\n" + (source.lighting == Lighting::PerVertex ? shaders::kLighting : "") +
                               shaders::kMeshVertex;
    const std::string fragment = defines + (source.lighting == Lighting::PerPixel ? shaders::kLighting : "") +
                                 shaders::kFragmentCommon + source.fragment;
    if (!p.program.Build(source.name, vertex, fragment, error)) return false;
    p.program.BindBlock("Instances", kInstancesBinding);
    p.program.BindBlock("Extras", kExtrasBinding);
    p.viewProjection = p.program.Uniform("uViewProjection");
    p.cameraPosition = p.program.Uniform("uCameraPosition");
    p.fogColor = p.program.Uniform("uFogColor");
    p.fog = p.program.Uniform("uFog");
    p.lightDirection = p.program.Uniform("uLightDirection");
    p.lightColor = p.program.Uniform("uLightColor");
    p.ambient = p.program.Uniform("uAmbient");
    return true;
}

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Sends what stays the same for a whole frame. The program is made current first, because GL sets
// uniforms on the current program.
void SetFrameUniforms(const MeshProgram& p, const RenderQueue& queue) {
    p.program.Use();
    GlProgram::Set(p.viewProjection, queue.projection() * queue.view());
    GlProgram::Set(p.cameraPosition, queue.cameraPosition());
    const RenderSettings& look = RenderSettings::Current();
    GlProgram::Set(p.fogColor, look.fogColor.vec());
    // The shader gets the reciprocal of the range: fog from 30 to 90 sends 1 / 60. The floor
    // covers an end that is at or before the start.
    const float fogRange = std::max(look.fogEndDistance - look.fogStartDistance, 1e-3f);
    GlProgram::Set(p.fog, glm::vec3(look.fogStartDistance, 1.f / fogRange, look.fog ? 1.f : 0.f));
    // Without a main light the scene is lit by a white one from above at a slant. This default
    // isn't quite unit length (about 0.99), which the normalisation below evens out.
    glm::vec3 direction{0.3f, -0.8f, 0.5f};
    glm::vec3 light{1.f};
    if (const Light* l = Light::main()) {
        direction = l->object().forward();
        light = Rgb(l->color) * l->intensity;
    }
    GlProgram::Set(p.lightDirection, glm::normalize(direction));
    GlProgram::Set(p.lightColor, light);
    GlProgram::Set(p.ambient, Rgb(look.ambientLight));
}

// After the opaque pass, on the far plane: only the pixels nothing covers are shaded.
void DrawSky(State& s, const RenderQueue& queue) {
    glEnable(GL_DEPTH_TEST);
    // The depth buffer is cleared to the farthest value, which the sky's depth equals, so a strict
    // less-than test would reject it.
    glDepthFunc(GL_LEQUAL);
    // Depth writes stay off after this for the transparent batches, so they are hidden by opaque
    // meshes but don't hide one another. PrepareOverlayState turns them on again.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    s.sky.Use();
    GlProgram::Set(s.skyInverse, glm::inverse(queue.projection() * queue.view()));
    GlProgram::Set(s.skyCamera, queue.cameraPosition());
    GlProgram::Set(s.skyTop, Rgb(RenderSettings::Current().SkyTop()));
    GlProgram::Set(s.skyBottom, Rgb(RenderSettings::Current().SkyBottom()));
    // No attributes are set up in this vertex array; the three vertices come from the shader
    // alone.
    s.skyVao.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Each batch's instances, then its extras, every run starting where a bound range may.
void UploadInstances(State& s) {
    const std::vector<RenderQueue::Batch>& batches = s.queue.batches();
    const size_t alignment = s.limits.alignment;
    // Lays out the runs before writing, as the buffer's size must be known first. With an
    // alignment of 256, 3 instances take 192 bytes, so their extras start at 256; 3 extras take
    // 96, so the next batch starts at 512.
    size_t end = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        s.instanceRuns[i] = end;
        end = AlignUp(end + batches[i].instances.size() * sizeof(InstanceData), alignment);
        s.extraRuns[i] = end;
        end = AlignUp(end + batches[i].extras.size() * sizeof(InstanceExtra), alignment);
    }
    // A draw binds a whole block's length from where its instances start, past the last run too.
    s.instances.Reserve(end + static_cast<size_t>(s.limits.instancesPerDraw) * sizeof(InstanceData));
    for (size_t i = 0; i < batches.size(); ++i) {
        const RenderQueue::Batch& b = batches[i];
        s.instances.Write(s.instanceRuns[i], b.instances.data(), b.instances.size() * sizeof(InstanceData));
        s.instances.Write(s.extraRuns[i], b.extras.data(), b.extras.size() * sizeof(InstanceExtra));
    }
}

// A batch in draw calls of up to its mesh's copies each.
void DrawBatch(const State& s, size_t index, const GpuMesh& mesh, RenderStats& stats) {
    const RenderQueue::Batch& b = s.queue.batches()[index];
    const auto perDraw = static_cast<size_t>(s.limits.instancesPerDraw);
    // Steps by the mesh's copies, a multiple chosen in Upload so that each range starts on the
    // alignment. For 1000 instances and 648 copies it makes two draws, of 648 and 352.
    for (size_t first = 0; first < b.instances.size(); first += mesh.copies) {
        const size_t count = std::min(mesh.copies, b.instances.size() - first);
        // Binds the full block length even when fewer instances are left, since GL wants a range
        // at least as large as the block the shader declares.
        s.instances.BindRange(GL_UNIFORM_BUFFER, kInstancesBinding,
                              s.instanceRuns[index] + first * sizeof(InstanceData), perDraw * sizeof(InstanceData));
        // Programs without extras leave the vector empty, and their extras binding is left
        // untouched.
        if (!b.extras.empty())
            s.instances.BindRange(GL_UNIFORM_BUFFER, kExtrasBinding, s.extraRuns[index] + first * sizeof(InstanceExtra),
                                  perDraw * sizeof(InstanceExtra));
        // Starts at the first index each time: the first count copies have slots 0 to count - 1,
        // which match the instances from the bound start onwards.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count) * mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
        ++stats.drawCalls;
    }
}

// The opaque batches, the sky, then the transparent batches, from one upload of every instance.
void DrawScene(State& s, RenderStats& stats) {
    const RenderQueue& queue = s.queue;
    const int total = queue.instanceCount();
    if (total > 0) UploadInstances(s);

    // Frame uniforms stay with their program, so they are sent once, at its first batch, and later
    // batches only make it current.
    std::array<bool, kGpuPrograms> prepared{};
    bool blending = false;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (size_t index = 0; index < queue.batches().size(); ++index) {
        const RenderQueue::Batch& b = queue.batches()[index];
        // Stands before the check for empty batches, so the sky is drawn even when nothing is
        // transparent or the scene is empty. The queue always holds transparent batches, and they
        // follow all the opaque ones.
        if (b.transparent && !blending) {
            blending = true;
            DrawSky(s, queue);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (b.instances.empty()) continue;
        // Discs show from both sides. Culling is set for every batch because the sky and earlier
        // disc batches leave it off.
        if (b.program == RenderProgram::Disc) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        // The camera's mirrored frame turns outward faces clockwise on screen; a mirrored
        // instance turns them back.
        glFrontFace(b.mirrored ? GL_CCW : GL_CW);
        GpuMesh& mesh = s.meshes[static_cast<size_t>(b.mesh)];
        // The mesh's own faces choose between lighting per vertex and per pixel, so the queue
        // needn't know about the two forms.
        const auto programIndex = static_cast<size_t>(GpuProgramFor(b.program, mesh.faceted));
        const MeshProgram& program = s.programs[programIndex];
        if (!prepared[programIndex]) {
            SetFrameUniforms(program, queue);
            prepared[programIndex] = true;
        } else {
            program.program.Use();
        }
        mesh.vao.Bind();
        DrawBatch(s, index, mesh, stats);
    }
    // Counts what was queued, while drawCalls grows with every draw made.
    stats.instances = total;
}

// What the overlay starts from: no depth, alpha blending, no culling.
void PrepareOverlayState() {
    GlVertexArray::Unbind();
    glDisable(GL_DEPTH_TEST);
    // Restores the depth writes that DrawSky turned off.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Needs a current GL context. Everything is built in a local State and handed over only at the
// end, so a failure leaves ready() false and Init can be tried again. Calling it when ready does
// nothing.
bool Renderer::Init(std::string& error) {
    if (ready()) return true;
    auto s = std::make_unique<State>();
    // Comes first: both the shaders' block length and the number of mesh copies depend on it.
    s->limits = QueryDrawLimits();
    for (size_t i = 0; i < kProgramSources.size(); ++i)
        if (!BuildMeshProgram(s->programs[i], kProgramSources[i], s->limits, error)) return false;
    if (!s->sky.Build("sky shader", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    s->skyInverse = s->sky.Uniform("uInverseViewProjection");
    s->skyCamera = s->sky.Uniform("uCameraPosition");
    s->skyTop = s->sky.Uniform("uSkyTop");
    s->skyBottom = s->sky.Uniform("uSkyBottom");
    for (int i = 0; i < kMeshes; ++i)
        Upload(s->meshes[static_cast<size_t>(i)], static_cast<PrimitiveMesh>(i), s->limits);
    state() = std::move(s);
    return true;
}

// After this Render only resets the statistics, until Init builds a new State. The overlay stays
// set.
void Renderer::Shutdown() { state().reset(); }

bool Renderer::ready() { return state() != nullptr; }

// Kept apart from State, so it can be set before Init and is still there after a Shutdown. An
// empty function removes it.
void Renderer::SetOverlay(std::function<void(int fbWidth, int fbHeight)> o) { overlay() = std::move(o); }

// Refers to the one shared record, which the next Render overwrites; copy it to compare frames.
const RenderStats& Renderer::stats() { return mutableStats(); }

void Renderer::Render() {
    State* s = state().get();
    RenderStats& stats = mutableStats();
    // Reset before the early returns, so a frame that draws nothing doesn't report the last one's
    // numbers.
    stats = {};
    if (!s) return;
    const int width = Screen::width(), height = Screen::height();
    // Also keeps the aspect ratio below from dividing by zero.
    if (width <= 0 || height <= 0) return;

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);  // the overlay may have clipped with it last frame
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    // The colour left on screen when there is no camera or no scene, as the sky is drawn only with
    // both.
    const Color clear = RenderSettings::Current().SkyBottom();
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Camera* camera = Camera::main();
    if (camera && Scene::HasCurrent()) {
        // Must come before DrawScene, which reads the batches, matrices and camera position from
        // the queue.
        s->queue.Build(Scene::Current(), *camera, static_cast<float>(width) / height);
        DrawScene(*s, stats);
        stats.culled = s->queue.culledCount();
    }
    // Done without a scene as well, so that an overlay such as a menu can draw on its own.
    PrepareOverlayState();
    if (overlay()) overlay()(width, height);
}

}  // namespace engine
