/*
 * Draws a UiDrawList with OpenGL in a single indexed call. The program, atlas texture and buffers
 * are made by Prepare on the first Render that has something to draw, then reused until Shutdown
 * deletes them. Each later Render uploads the list's vertices and indices afresh.
 */
#include "engine/ui/internal/UiRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/internal/GlBuffer.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/GlTexture.h"
#include "engine/render/internal/GlVertexArray.h"
#include "engine/ui/internal/Font.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// Maps pixels to clip space with the origin at the bottom left: x 960 in a 1920 wide viewport
// gives 0.5 * 2 - 1 = 0.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas's single channel is coverage that scales alpha; the colour comes from the vertex
// alone.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

struct GlState {
    GlProgram program;
    GlTexture atlas;
    GlBuffer vertices{GL_ARRAY_BUFFER};
    GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    GlVertexArray layout;
    GLint viewport = -1;
    GLint sampler = -1;
    // Set once the shaders fail to build, so the build and its error message are not repeated
    // every frame.
    bool failed = false;
    bool ready = false;
};

GlState* state = nullptr;

bool Prepare(const Font& font) {
    if (!state) state = new GlState();
    if (state->failed) return false;
    if (state->ready) return true;
    std::string error;
    if (!state->program.Build("ui", kVertex, kFragment, error)) {
        Log::Error("UI renderer: " + error + "; the UI is not drawn");
        state->failed = true;
        return false;
    }
    state->viewport = state->program.Uniform("uViewport");
    state->sampler = state->program.Uniform("uAtlas");
    if (font.loaded()) {
        state->atlas.Create(font.atlasWidth(), font.atlasHeight(), GlTexture::Format::R8, font.atlas().data());
    } else {
        // With no font loaded, a fully white texture lets flat shapes draw at full coverage
        // whatever their coordinates.
        const uint8_t white[4] = {255, 255, 255, 255};
        state->atlas.Create(2, 2, GlTexture::Format::R8, white);
    }
    // OpenGL keeps the attribute setup and the element buffer binding in the vertex array, so it
    // is bound before the buffers are set up.
    state->layout.Bind();
    state->vertices.Upload(nullptr, 0);
    GlVertexArray::Attribute(state->vertices, 0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
    GlVertexArray::Attribute(state->vertices, 1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    // Normalised bytes: 255 reaches the shader as 1.0.
    GlVertexArray::Attribute(state->vertices, 2, 4, sizeof(UiVertex), offsetof(UiVertex, color), 0, GL_UNSIGNED_BYTE,
                             true);
    state->indices.Upload(nullptr, 0);
    GlVertexArray::Unbind();
    state->ready = true;
    return true;
}

}  // namespace

void UiRenderer::Render(const UiDrawList& list, const Font& font, int viewportWidth, int viewportHeight) {
    if (list.indices.empty() || viewportWidth <= 0 || viewportHeight <= 0) return;
    if (!Prepare(font)) return;
    glViewport(0, 0, viewportWidth, viewportHeight);
    // List order alone decides what lies on top, and with culling off the winding of a triangle
    // does not matter.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0 leaves 0.5, where
    // GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    state->program.Use();
    GlProgram::Set(state->viewport, glm::vec2(static_cast<float>(viewportWidth), static_cast<float>(viewportHeight)));
    GlProgram::Set(state->sampler, 0);
    state->atlas.Bind(0);
    state->layout.Bind();
    state->vertices.Upload(list.vertices.data(), list.vertices.size() * sizeof(UiVertex));
    state->indices.Upload(list.indices.data(), list.indices.size() * sizeof(uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.indices.size()), GL_UNSIGNED_INT, nullptr);
    GlVertexArray::Unbind();
    // Depth writing and testing are turned back on; blending stays enabled and culling disabled
    // for whatever draws next.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void UiRenderer::Shutdown() {
    delete state;
    // Cleared so that a later Render builds everything anew, even after a failed build.
    state = nullptr;
}

}  // namespace engine
