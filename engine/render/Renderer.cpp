#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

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
constexpr GLuint kInstanceAttribute = 3;  // 3..6 model, 7 colour, 8 colour 2, 9 params

// The GL programs of the batches. The lit ones come in two forms: lighting each vertex for meshes
// whose triangles each have a single normal, each pixel for the curved ones.
enum class GpuProgram : uint8_t { Lit, LitFaceted, Unlit, Flow, FlowFaceted, Disc, Count };
constexpr int kGpuPrograms = static_cast<int>(GpuProgram::Count);

enum class Lighting : uint8_t { None, PerVertex, PerPixel };

struct ProgramSource {
    const char* name;
    const char* defines;
    Lighting lighting;
    const char* fragment;
};

const std::array<ProgramSource, kGpuPrograms> kProgramSources{{
    {"lit shader", "", Lighting::PerPixel, shaders::kLitFragment},
    {"lit shader, flat faces", "", Lighting::PerVertex, shaders::kLitFragment},
    {"unlit shader", "", Lighting::None, shaders::kUnlitFragment},
    {"flow shader", "#define FLOW\n", Lighting::PerPixel, shaders::kFlowFragment},
    {"flow shader, flat faces", "#define FLOW\n", Lighting::PerVertex, shaders::kFlowFragment},
    {"disc shader", "#define DISC\n", Lighting::None, shaders::kDiscFragment},
}};

GpuProgram GpuProgramFor(RenderProgram program, bool faceted) {
    switch (program) {
        case RenderProgram::Lit: return faceted ? GpuProgram::LitFaceted : GpuProgram::Lit;
        case RenderProgram::Flow: return faceted ? GpuProgram::FlowFaceted : GpuProgram::Flow;
        case RenderProgram::Unlit: return GpuProgram::Unlit;
        default: return GpuProgram::Disc;
    }
}

struct GpuMesh {
    GlVertexArray vao;
    GlBuffer vertices{GL_ARRAY_BUFFER};
    GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    GLsizei indexCount = 0;
    bool faceted = false;  // every triangle's last vertex carries the normal of its face
};

struct MeshProgram {
    GlProgram program;
    GLint viewProjection = -1, cameraPosition = -1, fogColor = -1, fog = -1, lightDirection = -1, lightColor = -1,
          ambient = -1;
};

struct State {
    std::array<GpuMesh, kMeshes> meshes;
    std::array<MeshProgram, kGpuPrograms> programs;
    GlProgram sky;
    GLint skyInverse = -1, skyCamera = -1, skyTop = -1, skyBottom = -1;
    GlVertexArray skyVao;
    GlBuffer instances{GL_ARRAY_BUFFER};
    RenderQueue queue;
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

void Upload(GpuMesh& gpu, PrimitiveMesh mesh) {
    const MeshData data = BuildPrimitiveMesh(mesh);
    gpu.vao.Bind();
    gpu.vertices.Upload(data.vertices.data(), data.vertices.size() * sizeof(MeshVertex), GL_STATIC_DRAW);
    GlVertexArray::Attribute(gpu.vertices, 0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    GlVertexArray::Attribute(gpu.vertices, 1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    GlVertexArray::Attribute(gpu.vertices, 2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    gpu.indices.Upload(data.indices.data(), data.indices.size() * sizeof(uint16_t), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(data.indices.size());
    gpu.faceted = FlatFaced(data);
    GlVertexArray::Unbind();
}

bool BuildMeshProgram(MeshProgram& p, const ProgramSource& source, std::string& error) {
    static constexpr const char* kLightingDefines[] = {"", "#define LIGHT_PER_VERTEX\n", "#define LIGHT_PER_PIXEL\n"};
    const std::string defines = std::string(source.defines) + kLightingDefines[static_cast<int>(source.lighting)];
    const std::string vertex =
        defines + (source.lighting == Lighting::PerVertex ? shaders::kLighting : "") + shaders::kMeshVertex;
    const std::string fragment = defines + (source.lighting == Lighting::PerPixel ? shaders::kLighting : "") +
                                 shaders::kFragmentCommon + source.fragment;
    if (!p.program.Build(source.name, vertex, fragment, error)) return false;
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

void SetFrameUniforms(const MeshProgram& p, const RenderQueue& queue) {
    p.program.Use();
    GlProgram::Set(p.viewProjection, queue.projection() * queue.view());
    GlProgram::Set(p.cameraPosition, queue.cameraPosition());
    const RenderSettings& look = RenderSettings::Current();
    GlProgram::Set(p.fogColor, look.fogColor.vec());
    const float fogRange = std::max(look.fogEndDistance - look.fogStartDistance, 1e-3f);
    GlProgram::Set(p.fog, glm::vec3(look.fogStartDistance, 1.f / fogRange, look.fog ? 1.f : 0.f));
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
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    s.sky.Use();
    GlProgram::Set(s.skyInverse, glm::inverse(queue.projection() * queue.view()));
    GlProgram::Set(s.skyCamera, queue.cameraPosition());
    GlProgram::Set(s.skyTop, Rgb(RenderSettings::Current().SkyTop()));
    GlProgram::Set(s.skyBottom, Rgb(RenderSettings::Current().SkyBottom()));
    s.skyVao.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PointInstances(const GlBuffer& buffer, size_t first) {
    const size_t stride = sizeof(InstanceData);
    const size_t base = first * stride;
    for (GLuint column = 0; column < 4; ++column)
        GlVertexArray::Attribute(buffer, kInstanceAttribute + column, 4, stride,
                                 base + offsetof(InstanceData, model) + column * sizeof(glm::vec4), 1);
    GlVertexArray::Attribute(buffer, kInstanceAttribute + 4, 4, stride, base + offsetof(InstanceData, color), 1);
    GlVertexArray::Attribute(buffer, kInstanceAttribute + 5, 4, stride, base + offsetof(InstanceData, color2), 1);
    GlVertexArray::Attribute(buffer, kInstanceAttribute + 6, 4, stride, base + offsetof(InstanceData, params), 1);
}

// Every batch's instances into one buffer, one after the other in batch order.
void UploadInstances(GlBuffer& buffer, const RenderQueue& queue, size_t total) {
    buffer.Reserve(total * sizeof(InstanceData));
    size_t first = 0;
    for (const RenderQueue::Batch& b : queue.batches()) {
        buffer.Write(first * sizeof(InstanceData), b.instances.data(), b.instances.size() * sizeof(InstanceData));
        first += b.instances.size();
    }
}

// The opaque batches, the sky, then the transparent batches, from one upload of every instance.
void DrawScene(State& s, RenderStats& stats) {
    const RenderQueue& queue = s.queue;
    const auto total = static_cast<size_t>(queue.instanceCount());
    if (total > 0) UploadInstances(s.instances, queue, total);

    std::array<bool, kGpuPrograms> prepared{};
    size_t first = 0;
    bool blending = false;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const RenderQueue::Batch& b : queue.batches()) {
        if (b.transparent && !blending) {
            blending = true;
            DrawSky(s, queue);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        const size_t count = b.instances.size();
        if (count == 0) continue;
        if (b.program == RenderProgram::Disc) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        // The camera's mirrored frame turns outward faces clockwise on screen; a mirrored
        // instance turns them back.
        glFrontFace(b.mirrored ? GL_CCW : GL_CW);
        GpuMesh& mesh = s.meshes[static_cast<size_t>(b.mesh)];
        const auto programIndex = static_cast<size_t>(GpuProgramFor(b.program, mesh.faceted));
        const MeshProgram& program = s.programs[programIndex];
        if (!prepared[programIndex]) {
            SetFrameUniforms(program, queue);
            prepared[programIndex] = true;
        } else {
            program.program.Use();
        }
        mesh.vao.Bind();
        PointInstances(s.instances, first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
        ++stats.drawCalls;
        first += count;
    }
    stats.instances = static_cast<int>(total);
}

// What the overlay starts from: no depth, alpha blending, no culling.
void PrepareOverlayState() {
    GlVertexArray::Unbind();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

bool Renderer::Init(std::string& error) {
    if (ready()) return true;
    auto s = std::make_unique<State>();
    for (size_t i = 0; i < kProgramSources.size(); ++i)
        if (!BuildMeshProgram(s->programs[i], kProgramSources[i], error)) return false;
    if (!s->sky.Build("sky shader", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    s->skyInverse = s->sky.Uniform("uInverseViewProjection");
    s->skyCamera = s->sky.Uniform("uCameraPosition");
    s->skyTop = s->sky.Uniform("uSkyTop");
    s->skyBottom = s->sky.Uniform("uSkyBottom");
    for (int i = 0; i < kMeshes; ++i) Upload(s->meshes[static_cast<size_t>(i)], static_cast<PrimitiveMesh>(i));
    state() = std::move(s);
    return true;
}

void Renderer::Shutdown() { state().reset(); }

bool Renderer::ready() { return state() != nullptr; }

void Renderer::SetOverlay(std::function<void(int fbWidth, int fbHeight)> o) { overlay() = std::move(o); }

const RenderStats& Renderer::stats() { return mutableStats(); }

void Renderer::Render() {
    State* s = state().get();
    RenderStats& stats = mutableStats();
    stats = {};
    if (!s) return;
    const int width = Screen::width(), height = Screen::height();
    if (width <= 0 || height <= 0) return;

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);  // the overlay may have clipped with it last frame
    glDepthMask(GL_TRUE);
    const Color clear = RenderSettings::Current().SkyBottom();
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Camera* camera = Camera::main();
    if (camera && Scene::HasCurrent()) {
        s->queue.Build(Scene::Current(), *camera, static_cast<float>(width) / height);
        DrawScene(*s, stats);
        stats.culled = s->queue.culledCount();
    }
    PrepareOverlayState();
    if (overlay()) overlay()(width, height);
}

}  // namespace engine
