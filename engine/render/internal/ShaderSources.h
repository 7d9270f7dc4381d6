#pragma once

namespace engine::shaders {

// GLSL ES 3.00 bodies (GlProgram puts the version and precision in front). The mesh shaders are
// built in variants chosen by defines put first: LIGHT_PER_VERTEX or LIGHT_PER_PIXEL (lit
// programs), FLOW, DISC, and the mesh vertex shader needs INSTANCES_PER_DRAW.
// The directional light and hemisphere ambient: put it before the stage that lights, the vertex
// shader with LIGHT_PER_VERTEX, the fragment shader with LIGHT_PER_PIXEL.
extern const char* const kLighting;
// Meshes stored once per instance slot: attributes 0 position, 1 normal, 2 uv, 3 slot; the
// instances in the uniform blocks "Instances" (InstanceData) and, for FLOW and DISC, "Extras"
// (InstanceExtra).
extern const char* const kMeshVertex;
// Inputs, uniforms, fog and lighting shared by the mesh fragment shaders; put it before each body.
extern const char* const kFragmentCommon;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kFlowFragment;
extern const char* const kDiscFragment;
// A full-screen triangle with the vertical sky gradient.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::shaders
