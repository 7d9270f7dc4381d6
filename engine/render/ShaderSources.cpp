#include "engine/render/internal/ShaderSources.h"

namespace engine::shaders {

// Per-instance values reach the fragments flat, and what is linear across a triangle (the stripe
// coordinate, the disc's position) is computed per vertex: a software rasteriser pays for every
// interpolated float of every pixel. LIGHT_PER_VERTEX is for meshes whose triangles each have one
// normal (boxes, quads), where lighting each vertex gives every pixel what lighting it would;
// LIGHT_PER_PIXEL for the curved ones.
const char* const kLighting = R"(
uniform vec3 uLightDirection; // where the light travels
uniform vec3 uLightColor;     // colour times intensity
uniform vec3 uAmbient;
vec3 lightAt(vec3 n) {
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // Hemisphere ambient: tops catch the sky, undersides less, so box shapes read in shade too.
    float sky = 0.75 + 0.25 * n.y;
    return uAmbient * sky + uLightColor * diffuse;
}
)";

// A draw call covers up to INSTANCES_PER_DRAW instances of a mesh, read from uniform blocks:
// the mesh's vertices are stored once per instance slot, each copy naming its slot in aSlot. A
// software renderer pays for each instanced copy as for a draw call of its own, this way for one
// draw call per batch (or per INSTANCES_PER_DRAW of it).
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aSlot;
struct Instance {
    vec4 row0, row1, row2;  // the model matrix's top three rows
    vec4 color;
};
layout(std140) uniform Instances {
    Instance uInstances[INSTANCES_PER_DRAW];
};
#if defined(FLOW) || defined(DISC)
struct Extra {
    vec4 color2;
    vec4 params;
};
layout(std140) uniform Extras {
    Extra uExtras[INSTANCES_PER_DRAW];
};
#endif
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vFromCamera;
flat out vec4 vColor;
#if defined(LIGHT_PER_VERTEX)
flat out vec3 vLight;
#elif defined(LIGHT_PER_PIXEL)
out vec3 vNormal;
#endif
#ifdef FLOW
flat out vec4 vColor2;
out float vStripe;
#endif
#ifdef DISC
out vec2 vDisc;
flat out float vSoftness;
#endif
void main() {
    int slot = int(aSlot);
    Instance instance = uInstances[slot];
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(instance.row0, local), dot(instance.row1, local), dot(instance.row2, local), 1.0);
    vFromCamera = world.xyz - uCameraPosition;
    vColor = instance.color;
#if defined(LIGHT_PER_VERTEX) || defined(LIGHT_PER_PIXEL)
    // Normals under non-uniform scale: M * (n / s^2) equals the inverse transpose for M = R * S
    // (s^2: the squared lengths of M's columns).
    vec3 scale2 = instance.row0.xyz * instance.row0.xyz + instance.row1.xyz * instance.row1.xyz +
                  instance.row2.xyz * instance.row2.xyz;
    vec3 n = aNormal / max(scale2, vec3(1e-8));
    vec3 normal = vec3(dot(instance.row0.xyz, n), dot(instance.row1.xyz, n), dot(instance.row2.xyz, n));
#endif
#if defined(LIGHT_PER_VERTEX)
    vLight = lightAt(normalize(normal));
#elif defined(LIGHT_PER_PIXEL)
    vNormal = normal;
#endif
#if defined(FLOW) || defined(DISC)
    Extra extra = uExtras[slot];
#endif
#ifdef FLOW
    // Stripes along local y: params.x pans them, params.y is stripes per unit.
    vColor2 = extra.color2;
    vStripe = aPosition.y * extra.params.y - extra.params.x;
#endif
#ifdef DISC
    vDisc = aUv * 2.0 - 1.0;
    vSoftness = extra.params.x;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentCommon = R"(
in vec3 vFromCamera;
flat in vec4 vColor;
#if defined(LIGHT_PER_VERTEX)
flat in vec3 vLight;
#elif defined(LIGHT_PER_PIXEL)
in vec3 vNormal;
#endif
#ifdef FLOW
flat in vec4 vColor2;
in float vStripe;
#endif
#ifdef DISC
in vec2 vDisc;
flat in float vSoftness;
#endif
uniform vec4 uFogColor;
uniform vec3 uFog;  // start, 1 / (end - start), on (1) or off (0)
out vec4 fragColor;
vec3 applyFog(vec3 rgb) {
    float f = clamp((length(vFromCamera) - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    return mix(rgb, uFogColor.rgb, f);
}
#if defined(LIGHT_PER_VERTEX)
vec3 lit(vec3 albedo) { return albedo * vLight; }
#elif defined(LIGHT_PER_PIXEL)
vec3 lit(vec3 albedo) { return albedo * lightAt(normalize(vNormal)); }
#endif
)";

const char* const kLitFragment = R"(
void main() {
    fragColor = vec4(applyFog(lit(vColor.rgb)), vColor.a);
}
)";

const char* const kUnlitFragment = R"(
void main() {
    fragColor = vec4(applyFog(vColor.rgb), vColor.a);
}
)";

const char* const kFlowFragment = R"(
void main() {
    float s = fract(vStripe);
    float band = smoothstep(0.0, 0.08, s) * (1.0 - smoothstep(0.42, 0.5, s));
    vec3 albedo = mix(vColor.rgb, vColor2.rgb, band * vColor2.a);
    fragColor = vec4(applyFog(lit(albedo)), vColor.a);
}
)";

// A round spot on a quad, fading out from the softness fraction of its radius to the edge.
const char* const kDiscFragment = R"(
void main() {
    float r = length(vDisc);
    float a = vColor.a * (1.0 - smoothstep(vSoftness, 1.0, r));
    if (a <= 0.003) discard;
    fragColor = vec4(applyFog(vColor.rgb), a);
}
)";

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float t = smoothstep(-0.35, 0.55, dir.y);
    fragColor = vec4(mix(uSkyBottom, uSkyTop, t), 1.0);
}
)";

}  // namespace engine::shaders
